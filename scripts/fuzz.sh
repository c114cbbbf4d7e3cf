#!/usr/bin/env bash
# Fuzzes the parameter-file reader that "Открыть" runs with libFuzzer for
# the given number of seconds (default 60). Needs clang with its fuzzer
# runtime.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
  tests/io/fuzz_parameter_reader.cpp io/number_text.cpp io/parameter_reader.cpp io/parameter_open.cpp \
  io/parameter_writer.cpp core/errors.cpp core/numbers.cpp core/fp_check.cpp -o "$out/fuzz_parameter_reader"
"$out/fuzz_parameter_reader" -max_total_time="$seconds" -max_len=512 \
  -dict=tests/data/io/parameter_file.dict "$out/corpus" tests/data/io/corpus 2>&1 | tail -n 5
echo "fuzzing finished without a finding"
