#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a single remark.
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed"; exit 77; }
out=$(desktop-file-validate "$1" 2>&1)
if [ -n "$out" ]; then
  echo "$out"
  exit 1
fi
