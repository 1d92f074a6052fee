#!/usr/bin/env bash
# Writes the frame-by-frame record of a fixed set of runs (the whole game, every replay, the
# first 3000 frames of each stage) into OUT, so that two builds can be compared with
#   tools/frame_series.sh build/orvante build/d /tmp/before
#   tools/frame_series.sh build/orvante build/d /tmp/after
#   diff -r /tmp/before /tmp/after && echo identical
# Frame times are left out of the stats; everything else must match.
set -euo pipefail
bin=$1
data=$2
out=$3
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/scratch_data.bash"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() {
  local name=$1
  shift
  mkdir -p "$tmp/$name"
  scratch_data "$data" "$tmp/$name/d"
  "$bin" --headless --data "$tmp/$name/d" --frame-log "$out/$name.log" --stats "$tmp/$name/s.json" \
    "$@" >/dev/null 2>&1 || true
  grep -v '"frame_ms"' "$tmp/$name/s.json" > "$out/$name.json"
}

run whole --seed 1 --start-stage 1 --switch 0 --autopilot --frames 50000 &
run extra --seed 1 --start-stage 7 --switch 0 --autopilot --frames 26000 &
wait
for rec in "$root"/tests/replays/*.rec; do
  run "replay-$(basename "$rec" .rec)" --input "$rec" --frames 3000
done
for s in 1 2 3 4 5 6 7; do
  run "stage$s" --seed 1 --start-stage "$s" --switch 0 --autopilot --frames 3000
done
