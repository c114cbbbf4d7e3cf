#!/usr/bin/env bash
# The MIME definition is well-formed and, compiled by update-mime-database
# as the package's installation does, maps *.lmb to application/x-lambrika
# with its Russian comment.
set -euo pipefail
for tool in xmllint update-mime-database; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
xmllint --noout "$1"
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir "$db/packages"
cp "$1" "$db/packages/lambrika.xml"
# It reports a file it cannot parse but exits with 0.
update-mime-database "$db" >/dev/null 2>&1
grep -qx 'application/x-lambrika:\*\.lmb' <(cut -d: -f2- "$db/globs2") \
  || { echo "*.lmb is not mapped to application/x-lambrika"; exit 1; }
grep -q '<comment xml:lang="ru">Параметры Ламбрики</comment>' "$db/application/x-lambrika.xml" \
  || { echo "no Russian comment in the compiled type"; exit 1; }
grep -qx 'application/x-lambrika text/plain' "$db/subclasses" \
  || { echo "application/x-lambrika is not text"; exit 1; }
