#!/usr/bin/env bash
# Runs every fuzz target of a TW_FUZZ build for a while, starting from the committed seeds.
#   tests/fuzz/run_fuzz.sh <build folder> <seconds per target> [target names...]
# New inputs the fuzzer finds go to <build folder>/fuzz-work/<name>/ (the seeds stay as they
# are); an input that fails is saved as <build folder>/fuzz-artifacts/<name>-crash-... and the
# script ends with status 1 after the remaining targets have run.
set -uo pipefail
cd "$(dirname "$0")/../.."

build=${1:?usage: run_fuzz.sh <build folder> <seconds per target> [targets...]}
seconds=${2:?usage: run_fuzz.sh <build folder> <seconds per target> [targets...]}
shift 2
names=("$@")
if ((${#names[@]} == 0)); then
  for program in "$build"/tests/fuzz/fuzz_*; do names+=("$(basename "$program" | sed 's/^fuzz_//')"); done
fi

failed=()
mkdir -p "$build/fuzz-artifacts"
for name in "${names[@]}"; do
  seeds=tests/fuzz/corpus/$name
  [[ -d "$seeds" ]] || seeds=tests/fuzz/corpus/platform/$name
  work=$build/fuzz-work/$name
  mkdir -p "$work"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=0 -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "$seeds" \
      >"$build/fuzz-artifacts/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$build/fuzz-artifacts/$name.log" | tail -1)"
  else
    echo "fuzz $name: FAILED (log: $build/fuzz-artifacts/$name.log)"
    grep -E 'ERROR|property failed|runtime error|SUMMARY' "$build/fuzz-artifacts/$name.log" | head -5
    failed+=("$name")
  fi
done
((${#failed[@]} == 0)) || { echo "fuzz targets that failed: ${failed[*]}"; exit 1; }
