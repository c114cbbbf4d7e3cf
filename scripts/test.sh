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
