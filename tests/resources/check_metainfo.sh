#!/usr/bin/env bash
# The AppStream metadata validates offline, pedantic remarks included.
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed"; exit 77; }
status=0
out=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || status=$?
echo "$out"
[ "$status" -eq 0 ] || exit 1
if grep -qE '^[EWIP]: ' <<<"$out"; then exit 1; fi
