#!/usr/bin/env bash
# The monkey: bash scripts/monkey.sh SECONDS [SEED]
# Builds the program with address and undefined-behaviour sanitizers (no
# recovery) in build-asan if that is not built yet, then lets a seeded
# random user work every window for SECONDS (offscreen, no display needed).
# The last line is "N events, no fault"; a fault stops the run with the
# seed, the action index and the last 20 actions, and the same SEED replays
# them. Without a SEED one is drawn and printed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash scripts/monkey.sh SECONDS [SEED]" >&2
  exit 2
fi
bash scripts/install-deps.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake --preset asan
fi
cmake --build build-asan --target lambrika-monkey
# Leak reports are off, as for the sanitized suite: the toolkit keeps caches
# until exit.
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ./build-asan/tests/monkey/lambrika-monkey "$@"
