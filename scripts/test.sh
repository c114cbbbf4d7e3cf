#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite
# headless (Qt's offscreen platform; no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j2

# A short run of the parameter-file fuzzer.
bash scripts/fuzz.sh 60

# The same suite once more with address and undefined-behaviour checks, no
# recovery. Leak reports are off: the toolkit keeps caches until exit; the
# memory of a long animation is checked by its own test.
cmake -S . -B build-asan -G Ninja -DLAMBRIKA_SANITIZE=ON -DLAMBRIKA_BUILD_BENCH=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2

# A minute of the monkey on the sanitized build, with a fixed seed: random
# user actions over every window must not crash, hang or break the program.
bash scripts/monkey.sh 60 20240615
