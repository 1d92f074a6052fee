#!/usr/bin/env bash
# The whole game flown by the test pilot, invincible: stages 1 to 6 each reach their end, the
# staff-roll run follows and ends in its scene; the extra stage 7 reaches its end too. Each within
# a frame budget (a stage that stalls, a boss that cannot be beaten, fails here). The designed
# stages with their map-placed fights take the invincible pilot about 51800 frames to the staff
# roll and 21900 through stage 7.
set -euo pipefail
bin=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$data" "$tmp/d"

modes() { grep -o '"modes": \[[^]]*\]' "$1" | grep -o '"mode": [0-9]*' | awk '{print $2}' | tr '\n' ' '; }

# Stages 1..6: six stage ends (event scene 9), the staff roll, then its scene (7).
"$bin" --headless --seed 1 --data "$tmp/d" --start-stage 1 --switch 0 --autopilot --frames 62000 \
  --stats "$tmp/main.json"
main=$(modes "$tmp/main.json")
events=$(echo "$main" | tr ' ' '\n' | grep -c '^9$' || true)
[ "$events" -ge 6 ] || { echo "main game: only $events stage ends in 62000 frames: $main"; exit 1; }
echo "$main" | grep -q ' 7 ' || { echo "main game: the staff-roll run never ended in its scene: $main"; exit 1; }

# The extra stage.
"$bin" --headless --seed 1 --data "$tmp/d" --start-stage 7 --switch 0 --autopilot --frames 30000 \
  --stats "$tmp/extra.json"
extra=$(modes "$tmp/extra.json")
echo "$extra" | grep -q ' 9 ' || { echo "stage 7 did not end in 30000 frames: $extra"; exit 1; }
echo "whole game OK: $main / $extra"
