#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite
# headless (Qt's offscreen platform; no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The sources as .clang-format lays them out; then, once the build has made
# the compilation database and the generated files, clang-tidy's checks.
# Either names the files that fail and how to mend them.
bash scripts/check-sources.sh format
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build --preset dev
bash scripts/check-sources.sh tidy build
ctest --preset dev -j2

# A short run of the parameter-file fuzzer.
bash scripts/fuzz.sh 60

# The same suite once more with address and undefined-behaviour checks, no
# recovery. Leak reports are off: the toolkit keeps caches until exit; the
# memory of a long animation is checked by its own test.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j2

# A minute of the monkey on the sanitized build, with a fixed seed: random
# user actions over every window must not crash, hang or break the program.
bash scripts/monkey.sh 60 20240615
