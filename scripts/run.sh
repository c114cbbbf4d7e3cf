#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLAMBRIKA_BUILD_TESTS=OFF -DLAMBRIKA_BUILD_BENCH=OFF
cmake --build build --target lambrika
exec ./build/app/lambrika
