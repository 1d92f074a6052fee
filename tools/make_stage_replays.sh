#!/usr/bin/env bash
# Regenerates the stage replays: for every stage 1..7 on NORMAL, the look-ahead pilot's clear
# (tests/replays/stageN.rec) and what playing it back must give (tests/replays/stages.expected,
# read by tests/stage_replay_row.bash). Run it when a change is meant to alter the game, and say
# in the commit why the replays moved. With --replay the recordings are kept as they are: each is
# played back and only stages.expected is written again (a change to the pictures or the sounds
# that leaves the play alone). STAGES="3 4" limits the work to those stages; the other stages'
# recordings and rows are kept as they stand.
#   [STAGES="..."] tools/make_stage_replays.sh [--replay] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/scratch_data.bash"
source "$root/tests/stage_replay_row.bash"
replay=0
if [ "${1:-}" = "--replay" ]; then
  replay=1
  shift
fi
build=${1:-$root/build}
bin=$build/orvante
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scratch_data "$build/d" "$tmp/d"
out=$root/tests/replays
expected=$out/stages.expected
{
  echo "# stage end_frame score losses mid_frame mid_picture last_picture state_digest picture_digest tunes effects_digest"
  echo "# made by tools/make_stage_replays.sh with seed 1 on NORMAL; checked by tests/stage_replays_test.sh"
} > "$tmp/expected"
only=" ${STAGES:-1 2 3 4 5 6 7} "
for s in 1 2 3 4 5 6 7; do
  if [[ "$only" != *" $s "* ]]; then
    grep "^$s " "$expected" >> "$tmp/expected"
    continue
  fi
  if [ "$replay" -eq 1 ]; then
    # The end as the recording plays it (a stage clear takes well under 40000 frames).
    "$bin" --headless --data "$tmp/d" --seed 1 --difficulty 2 --start-stage "$s" --input "$out/stage$s.rec" \
      --frames 40000 --stats "$tmp/find$s.json" > /dev/null
    end=$(grep -o '"frame": [0-9]*, "mode": 9}' "$tmp/find$s.json" | grep -o '[0-9][0-9]*' | head -n 1 || true)
    [ -n "$end" ] || { echo "stage $s: its recording no longer reaches the stage's end"; exit 1; }
    note="replayed"
  else
    if ! "$bin" --headless --data "$tmp/d" --seed 1 --difficulty 2 --start-stage "$s" --solve \
        --record "$out/stage$s.rec" --stats "$tmp/solve$s.json" > "$tmp/solve$s.out"; then
      echo "stage $s was not cleared: $(cat "$tmp/solve$s.out")"
      exit 1
    fi
    end=$(grep -o '"frame": [0-9]*, "mode": 9}' "$tmp/solve$s.json" | grep -o '[0-9][0-9]*' | head -n 1)
    note=$(cat "$tmp/solve$s.out")
  fi
  row=$(stage_row "$bin" "$tmp/d" "$s" "$out/stage$s.rec" "$end" "$tmp")
  echo "$s $row" >> "$tmp/expected"
  echo "stage $s: $row; $note"
done
cp "$tmp/expected" "$expected"
