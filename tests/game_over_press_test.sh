#!/usr/bin/env bash
# SHOT held through the loss of the last ship, as a player firing to the end does: the game over
# menu must wait for a fresh press instead of taking the held button as CONTINUE (which would
# erase the score), whether the key went down once or the keyboard repeats it every frame. A
# release and a new press then continue.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"
rm -f "$tmp/d/data.dat"


# held_from STYLE LAST: the key events of SHOT held from frame 2 up to frame LAST: one key-down,
# or a key-down every frame as the keyboard's auto-repeat sends them.
held_from() {
  if [ "$1" = once ]; then echo '2 0 D 90'; else seq 2 "$2" | awk '{print $1 " 0 D 90"}'; fi
}

for style in once repeated; do
  { printf 'ORVANTE-REPLAY 1\nseed 1\n'; held_from $style 6000; } > "$tmp/$style.rec"
  "$bin" --headless --data "$tmp/d" --seed 1 --start-stage 1 --input "$tmp/$style.rec" --frames 6000 \
    --stats "$tmp/$style.json"
  over=$(first_mode "$tmp/$style.json" 4 0)
  [ -n "$over" ] || { echo "$style: the ship never lost its last life: $(modes "$tmp/$style.json")"; exit 1; }
  chosen=$(first_mode "$tmp/$style.json" 2 "$over")
  [ -z "$chosen" ] || { echo "$style: SHOT held from the fight chose CONTINUE at frame $chosen (game over at $over)"; exit 1; }

  # The same, released 100 frames into the menu and pressed again 10 frames later.
  { printf 'ORVANTE-REPLAY 1\nseed 1\n'; held_from $style $((over + 99))
    printf '%d 0 U 90\n%d 0 D 90\n%d 0 U 90\n' $((over + 100)) $((over + 110)) $((over + 113)); } > "$tmp/$style-again.rec"
  "$bin" --headless --data "$tmp/d" --seed 1 --start-stage 1 --input "$tmp/$style-again.rec" \
    --frames $((over + 200)) --stats "$tmp/$style-again.json"
  chosen=$(first_mode "$tmp/$style-again.json" 2 "$over")
  [ -n "$chosen" ] && [ "$chosen" -gt $((over + 110)) ] || {
    echo "$style: a fresh press at $((over + 110)) did not continue: $(modes "$tmp/$style-again.json")"; exit 1; }
  echo "$style: game over at $over waited for the fresh press; CONTINUE from frame $chosen"
done
