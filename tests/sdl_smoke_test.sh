#!/usr/bin/env bash
# The real SDL host under a virtual X display: the game starts, draws the logo, takes real key
# presses (Z skips the logo, Esc quits), writes its settings, and its recording replays
# headless to the very same picture.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/xvfb.bash"
scratch_data "$data" "$tmp/d"

start_display 1024x768

SDL_AUDIODRIVER=dummy "$bin" --data "$tmp/d" --seed 3 --record "$tmp/run.rec" \
  --screenshot "30:$tmp/logo.png" --screenshot "150:$tmp/later.png" --stats "$tmp/s.json" &
game=$!

wait_for() { for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done; echo "no $1"; exit 1; }
wait_for "$tmp/logo.png"
win=$(timeout 30 xdotool search --sync --name '^ORVANTE ZURAR$' | head -n 1 || true)
[ -n "$win" ] || { echo "no game window in 30 s"; exit 1; }
timeout 10 xdotool windowfocus --sync "$win" || { echo "the window did not take the focus"; exit 1; }
# Keys are held for a moment as a hand would: a press and release inside one frame is never
# seen by the game (it reads held keys once a frame).
press() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }
press z
wait_for "$tmp/later.png"
press Escape
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { echo "Esc did not end the game"; exit 1; }
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }

# Settings written on the way out: 42 bytes.
[ "$(stat -c %s "$tmp/d/data.dat")" -eq 42 ] || { echo "data.dat not written"; exit 1; }
# The logo flight was drawn, and Z reached the game through the real keyboard.
grep -q '"mode": 5' "$tmp/s.json" || { echo "Z did not skip the logo: $(cat "$tmp/s.json")"; exit 1; }
grep -q ' D 90' "$tmp/run.rec" || { echo "the key press was not recorded"; exit 1; }
# The recording played back headless draws the same pictures.
"$bin" --headless --data "$tmp/d" --frames 151 --input "$tmp/run.rec" \
  --screenshot "30:$tmp/logo-replayed.png" --screenshot "150:$tmp/later-replayed.png"
cmp "$tmp/logo.png" "$tmp/logo-replayed.png"
cmp "$tmp/later.png" "$tmp/later-replayed.png"
echo "SDL host OK"
