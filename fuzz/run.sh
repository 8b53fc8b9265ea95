#!/usr/bin/env bash
# Builds the fuzz targets (clang, the fuzz preset: optimised, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 30), one after the other.
# First checks that the clang build computes exactly what the g++ release build computes, so
# that the fuzzers test the arithmetic that ships.
#
# The seeds in fuzz/corpus/TARGET are read, never written; what the fuzzer learns collects in
# build/fuzz/corpus/TARGET and is reused by the next run. An input that fails a check is left
# in build/fuzz/artifacts/ (replay it: build/fuzz/fuzz/TARGET FILE).
#
# Usage: fuzz/run.sh [SECONDS [TARGET...]]; JOBS, when set, is the number of build jobs (the
# preset's otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
build_jobs=(${JOBS:+-j "$JOBS"})

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz "${build_jobs[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target number_text_samples "${build_jobs[@]}"

# Every target built, unless named: the two whose oracles need the x87 long double are built
# on x86-64 only (fuzz/CMakeLists.txt).
if [ ${#targets[@]} -eq 0 ]; then
  for target in parse_real_text_fuzzer parse_integer_text_fuzzer format_fixed_text_fuzzer \
                calculate_segment_fuzzer route_file_fuzzer; do
    if [ -x "build/fuzz/fuzz/$target" ]; then targets+=("$target"); fi
  done
fi

build/release/fuzz/number_text_samples >build/fuzz/samples-g++.txt
build/fuzz/fuzz/number_text_samples >build/fuzz/samples-clang.txt
if ! cmp -s build/fuzz/samples-g++.txt build/fuzz/samples-clang.txt; then
  echo "The clang build computes differently from the g++ build (first differences):" >&2
  diff build/fuzz/samples-g++.txt build/fuzz/samples-clang.txt | head -20 >&2
  exit 1
fi

# A route file's first line is told up to 4 KiB: its inputs go twice as far.
declare -A max_len=([parse_real_text_fuzzer]=8192 [format_fixed_text_fuzzer]=18
                    [route_file_fuzzer]=8192)
mkdir -p build/fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
  echo "== $target, ${seconds} s"
  mkdir -p "build/fuzz/corpus/$target"
  if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
      -max_len="${max_len[$target]:-4096}" -use_value_profile=1 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/artifacts/$target-" \
      "build/fuzz/corpus/$target" "fuzz/corpus/$target" 2>"build/fuzz/$target.log"; then
    failed+=("$target")
    tail -40 "build/fuzz/$target.log" >&2
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build/fuzz/$target.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]} (logs in build/fuzz/, inputs in build/fuzz/artifacts/)" >&2
  exit 1
fi
