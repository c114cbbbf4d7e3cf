#!/usr/bin/env bash
# A manual page renders without a single warning, through groff and through
# man as users read it.
set -euo pipefail
for tool in groff man; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
page=$1
by_groff=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
by_man=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$by_groff$by_man" ]; then
  printf '%s\n' "$by_groff" "$by_man"
  exit 1
fi
