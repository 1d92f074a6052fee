#!/usr/bin/env bash
# The stage replays: the look-ahead pilot's clear of every stage on NORMAL, played back through
# the ordinary frame loop, must end the stage on the same frame, with the same score, no ship
# lost, and the same pictures at the middle and on the last frame. A change meant to alter the
# game regenerates them with tools/make_stage_replays.sh.
set -euo pipefail
bin=$1
data=$2
replays=$(cd "$(dirname "$0")" && pwd)/replays
source "$(dirname "$0")/scratch.bash"
fail=0
while read -r stage end score losses mid mid_picture last_picture; do
  case $stage in '#'*|'') continue ;; esac
  "$bin" --headless --data "$tmp/d" --seed 1 --difficulty 2 --start-stage "$stage" \
    --input "$replays/stage$stage.rec" --frames "$((end + 1))" --frame-log "$tmp/log" \
    --stats "$tmp/s.json" > /dev/null
  got_end=$(grep -o '"frame": [0-9]*, "mode": 9' "$tmp/s.json" | grep -o '[0-9][0-9]*' | head -n 1 || true)
  got_score=$(grep -o '"score": [0-9]*' "$tmp/s.json" | grep -o '[0-9]*')
  got_losses=$(grep -o '"losses": [0-9]*' "$tmp/s.json" | grep -o '[0-9]*')
  got_mid=$(awk -v f="$mid" '$1 == f {print $3}' "$tmp/log")
  got_last=$(awk -v f="$((end - 1))" '$1 == f {print $3}' "$tmp/log")
  want="end $end score $score losses $losses mid $mid_picture last $last_picture"
  got="end ${got_end:-none} score $got_score losses $got_losses mid $got_mid last $got_last"
  if [ "$want" != "$got" ]; then
    echo "stage $stage: expected $want"
    echo "stage $stage:      got $got"
    fail=1
  fi
done < "$replays/stages.expected"
[ "$fail" -eq 0 ] && echo "stage replays OK"
exit "$fail"
