#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in DIR and runs each for SECONDS over its
# seeds and past crash inputs, as many at a time as there are cores. A crash (or a leak, or a
# sanitizer report) fails the run and leaves the input in DIR/crashes/. Usage: tools/fuzz.sh DIR SECONDS DATA (DATA: a generated data folder).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
seconds=$2
data=$(cd "$3" && pwd)
# The targets CMake lists.
targets=($(sed -n 's/^set(FUZZ_TARGETS \(.*\))$/\1/p' CMakeLists.txt))

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTE_FUZZ=ON \
  -DORVANTE_FUZZ_DATA="$data" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$dir/crashes"
rm -f "$dir"/fuzz_*.verdict
# fuzz_one TARGET: runs one target for SECONDS and writes its verdict to DIR/fuzz_TARGET.verdict.
fuzz_one() {
  local t=$1 work log status runs cover
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  work="$dir/corpus/$t"
  mkdir -p "$work"
  log="$dir/fuzz_$t.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
    -artifact_prefix="$dir/crashes/$t-" -print_final_stats=1 \
    "$work" "tests/fuzz/seeds/$t" $( [ -d "tests/fuzz/regressions/$t" ] && echo "tests/fuzz/regressions/$t") \
    > "$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cover=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
  if [ "$status" -ne 0 ]; then
    { echo "fuzz $t: FAILED after ${runs:-?} runs"
      grep -A30 -m1 'ERROR\|==ERROR\|runtime error\|deadly signal' "$log" || tail -n 40 "$log"
    } > "$dir/fuzz_$t.verdict"
  else
    echo "fuzz $t: ${runs:-?} runs in ${seconds}s, ${cover:-cov ?}, no crash" > "$dir/fuzz_$t.verdict"
  fi
}

# Each target is one process on one core: as many at a time as there are cores.
jobs=$(nproc)
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait
failed=0
for t in "${targets[@]}"; do
  if [ ! -f "$dir/fuzz_$t.verdict" ]; then
    echo "fuzz $t: FAILED, no verdict (see $dir/fuzz_$t.log)"
    failed=1
    continue
  fi
  cat "$dir/fuzz_$t.verdict"
  if grep -q FAILED "$dir/fuzz_$t.verdict"; then failed=1; fi
done
exit $failed
