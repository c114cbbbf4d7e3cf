#!/usr/bin/env bash
# Every option that `lambrika-solve --help` lists is described in its manual
# page. Arguments: the program, the page.
set -euo pipefail
solve=$1
page=$2
options=$("$solve" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "no options in --help"; exit 1; }
# The tags of the page's tagged paragraphs: the line after each .TP.
tags=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$page")
missing=0
for option in $options; do
  # roff writes each hyphen of an option as \-.
  if ! grep -qE -- "(^|[ \"])${option//-/\\\\-}([ \"]|$)" <<<"$tags"; then
    echo "$option is not described in $page"
    missing=1
  fi
done
exit $missing
