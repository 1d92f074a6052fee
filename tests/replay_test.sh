#!/usr/bin/env bash
# Whole-game replays on the headless host: the same recording and seed give byte-identical
# screenshots, and the recorded press really reaches the game (SHOT skips the logo).
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"

# Z goes down in frame 20 and up in frame 23.
printf 'ORVANTE-REPLAY 1\nseed 7\n20 0 D 90\n23 0 U 90\n' > "$tmp/skip.rec"
for run in a b; do
  "$bin" --headless --data "$tmp/d" --frames 60 --input "$tmp/skip.rec" \
    --screenshot "15:$tmp/$run-15.png" --screenshot "40:$tmp/$run-40.png" --stats "$tmp/$run.json"
done
cmp "$tmp/a-15.png" "$tmp/b-15.png"
cmp "$tmp/a-40.png" "$tmp/b-40.png"
# Frame times differ between two runs; the modes must not.
modes_a=$(grep -o '"modes": \[[^]]*\]' "$tmp/a.json")
modes_b=$(grep -o '"modes": \[[^]]*\]' "$tmp/b.json")
[ "$modes_a" = "$modes_b" ]
# The press polled in frame 20 ends the logo; the leave step runs in frame 21, the opening from frame 22.
echo "$modes_a" | grep -q '{"frame": 0, "mode": 11}, {"frame": 22, "mode": 5}' || {
  echo "unexpected modes: $modes_a"; exit 1; }

# Without input the logo runs its full 158 frames.
"$bin" --headless --data "$tmp/d" --frames 200 --seed 1 --screenshot "50:$tmp/logo.png" --stats "$tmp/s.json"
grep -q '{"frame": 0, "mode": 11}, {"frame": 158, "mode": 5}' "$tmp/s.json" || {
  echo "unexpected logo length: $(cat "$tmp/s.json")"; exit 1; }
[ -s "$tmp/logo.png" ]
# A recording of another version is refused.
printf 'SOMETHING ELSE\n' > "$tmp/bad.rec"
if "$bin" --headless --data "$tmp/d" --frames 5 --input "$tmp/bad.rec" 2>/dev/null; then
  echo "a foreign recording was accepted"; exit 1
fi
echo "replays OK"

# From the logo through the title into the options: LEVEL one step right (to HARD), then Esc
# quits, and the settings file keeps the new difficulty.
rm -f "$tmp/d/data.dat"
cp "$(cd "$(dirname "$0")" && pwd)/replays/options_hard.rec" "$tmp/options.rec"
"$bin" --headless --data "$tmp/d" --input "$tmp/options.rec" --frames 400 --stats "$tmp/o.json"
grep -q '"mode": 12' "$tmp/o.json" || { echo "the options were not reached: $(cat "$tmp/o.json")"; exit 1; }
level=$(od -An -tu2 -N2 "$tmp/d/data.dat" | tr -d ' ')
[ "$level" = "1" ] || { echo "data.dat holds difficulty $level, not 1 (HARD)"; exit 1; }
echo "options replay OK"

# The weapons replay, in stage 1: eight pauses, each choosing a ship weapon (E with V S F W R B D
# L) and a guarder weapon (N with the same letters); every one of the sixteen is flown after its
# pause, and each change costs a ship.
replays=$(cd "$(dirname "$0")" && pwd)/replays
"$bin" --headless --data "$tmp/d" --start-stage 1 --switch 0 --input "$replays/weapons.rec" --frames 560 \
  --frame-log "$tmp/weapons.log"
ship=$(awk '$2 == 0 {print $9}' "$tmp/weapons.log" | uniq | tr '\n' ' ')
guarder=$(awk '$2 == 0 {print $10}' "$tmp/weapons.log" | uniq | tr '\n' ' ')
[ "$ship" = "0 1 2 3 4 5 6 7 " ] || { echo "ship weapons flown: $ship"; exit 1; }
[ "$guarder" = "1 2 3 4 5 6 7 8 " ] || { echo "guarder weapons flown: $guarder"; exit 1; }
lives=$(tail -n 1 "$tmp/weapons.log" | awk '{print $6}')
[ "$lives" = -14 ] || { echo "16 changes from 2 ships leave $lives"; exit 1; }
echo "weapons replay OK: ship $ship/ guarder $guarder"

# Options meant for one run leave the settings file exactly as it was, whatever the run does.
cp "$tmp/d/data.dat" "$tmp/before.dat"
"$bin" --headless --data "$tmp/d" --seed 2 --difficulty 0 --start-stage 3 --autopilot --frames 900 \
  --stats "$tmp/one.json"
grep -q '"stage": 3' "$tmp/one.json" || { echo "stage 3 was not played: $(cat "$tmp/one.json")"; exit 1; }
cmp "$tmp/before.dat" "$tmp/d/data.dat" || { echo "a run with one-run options changed data.dat"; exit 1; }
"$bin" --headless --data "$tmp/d" --seed 2 --switch 0 --start-stage 1 --frames 300
cmp "$tmp/before.dat" "$tmp/d/data.dat" || { echo "a run with --switch changed data.dat"; exit 1; }
echo "data.dat byte-identical after one-run options: $(od -An -tu2 -v "$tmp/d/data.dat" | tr -s ' \n' ' ')"
