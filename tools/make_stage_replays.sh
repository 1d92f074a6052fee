#!/usr/bin/env bash
# Regenerates the stage replays: for every stage 1..7 on NORMAL, the look-ahead pilot's clear
# (tests/replays/stageN.rec) and what playing it back must give (tests/replays/stages.expected:
# the frame the stage's end first runs, the score, the ships lost, and the picture checksums at
# the middle of the stage and on its last frame). Run it when a change is meant to alter the
# game, and say in the commit why the replays moved.
#   tools/make_stage_replays.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
bin=$build/orvante
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$build/d" "$tmp/d"
out=$root/tests/replays
expected=$out/stages.expected
{
  echo "# stage end_frame score losses mid_frame mid_picture last_picture"
  echo "# made by tools/make_stage_replays.sh with seed 1 on NORMAL; checked by tests/stage_replays_test.sh"
} > "$tmp/expected"
for s in 1 2 3 4 5 6 7; do
  if ! "$bin" --headless --data "$tmp/d" --seed 1 --difficulty 2 --start-stage "$s" --solve \
      --record "$out/stage$s.rec" --stats "$tmp/solve$s.json" > "$tmp/solve$s.out"; then
    echo "stage $s was not cleared: $(cat "$tmp/solve$s.out")"
    exit 1
  fi
  end=$(grep -o '"frame": [0-9]*, "mode": 9' "$tmp/solve$s.json" | grep -o '[0-9][0-9]*' | head -n 1)
  "$bin" --headless --data "$tmp/d" --seed 1 --difficulty 2 --start-stage "$s" --input "$out/stage$s.rec" \
    --frames "$((end + 1))" --frame-log "$tmp/log$s" --stats "$tmp/play$s.json" > /dev/null
  score=$(grep -o '"score": [0-9]*' "$tmp/play$s.json" | grep -o '[0-9]*')
  losses=$(grep -o '"losses": [0-9]*' "$tmp/play$s.json" | grep -o '[0-9]*')
  mid=$((end / 2))
  mid_picture=$(awk -v f="$mid" '$1 == f {print $3}' "$tmp/log$s")
  last_picture=$(awk -v f="$((end - 1))" '$1 == f {print $3}' "$tmp/log$s")
  echo "$s $end $score $losses $mid $mid_picture $last_picture" >> "$tmp/expected"
  echo "stage $s: end $end, score $score, losses $losses; $(cat "$tmp/solve$s.out")"
done
cp "$tmp/expected" "$expected"
