#!/usr/bin/env bash
# The window under a virtual X display: recorded inputs lead to the title (plain and in test
# mode, where a replayed click on the wait menu opens the input box that closes itself), the
# options, the sound test, the stage select and the game over menu, and each is written as the
# window shows it, menu bar included. Then real mouse clicks on the menu bar: the first start
# picks the largest scale that fits, "拡大" changes it, "全画面" switches to full screen; a scale
# remembered from a bigger desktop is shown at the largest that fits and kept.
# A missing data file shows its message in the window and the game ends instead of hanging.
# ORVANTE_WINDOW_SHOTS=DIR keeps the screenshots there.
set -euo pipefail
bin=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
replays=$here/replays
source "$(dirname "$0")/xvfb.bash"
scratch_data "$data" "$tmp/d"

# A desktop where the window fits twice but not three times (521 x 3 > 1200).
start_display 1600x1200
export SDL_AUDIODRIVER=dummy
# A first start in a Japanese locale: the menu bar speaks Japanese, and the clicks below aim at
# its captions.
export LANG=ja_JP.UTF-8
# Nobody is there to close a box: each closes itself (Cancel for the input box).
export ORVANTE_DIALOG_TIMEOUT_MS=500

# data.dat: 21 little-endian 16-bit slots.
settings() {
  local out=$1; shift
  : > "$out"
  for v in "$@"; do printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))" >> "$out"; done
}
# Frame wait 0 (the run goes flat out), event scenes skipped (the game-over replay presses START
# and then nothing, which would leave it reading the first scene), both clear records NORMAL
# (EXTRA and MUSIC offered), a game saved at stage 3, scale 1.
play_settings() { settings "$tmp/d/data.dat" 2 0 0 0 1 1 1 1 2 0 12 12 1 0 0 3 2 1 2 3 4; }
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

# shoot NAME REPLAY FRAME MODE [options...]: the window after FRAME, to $tmp/NAME.png; the
# replay must have brought the game to MODE by then (1 title, 12 options, 16 sound test,
# 15 stage select, 4 game over), and the window must show what the headless host draws there.
shoot() {
  local name=$1 replay=$2 frame=$3 mode=$4; shift 4
  play_settings
  "$bin" --data "$tmp/d" --input "$replays/$replay" --frames $((frame + 1)) --stats "$tmp/$name.json" \
    --frame-log "$tmp/$name.log" --window-screenshot "$frame:$tmp/$name.png" "$@" 2> "$tmp/$name.err" || {
    echo "$name: the run failed"; cat "$tmp/$name.err"; exit 1; }
  [ -s "$tmp/$name.png" ] || { echo "$name: no screenshot"; exit 1; }
  local reached
  reached=$(grep -o '"mode": [0-9]*' "$tmp/$name.json" | tail -n 1 | grep -o '[0-9]*$')
  [ "$reached" = "$mode" ] || { echo "$name: the replay ended in mode $reached, not $mode"; exit 1; }
  play_settings
  "$bin" --headless --data "$tmp/d" --input "$replays/$replay" --frames $((frame + 1)) \
    --frame-log "$tmp/$name-headless.log" --screenshot "$frame:$tmp/$name-headless.png" "$@" 2>/dev/null
  # The picture's checksum (third column) at the shot's frame.
  local shown drawn
  shown=$(awk -v f="$frame" '$1 == f {print $3}' "$tmp/$name.log")
  drawn=$(awk -v f="$frame" '$1 == f {print $3}' "$tmp/$name-headless.log")
  [ -n "$shown" ] && [ "$shown" = "$drawn" ] || {
    echo "$name: the window showed picture $shown where the headless run drew $drawn"; exit 1; }
  # And the window's picture below its menu bar is, pixel for pixel, the headless screenshot.
  python3 "$here/png_rows.py" "$tmp/$name.png" "$tmp/$name-headless.png" >/dev/null || {
    echo "$name: the window's client rows are not the headless screenshot of frame $frame"; exit 1; }
}

shoot title title.rec 100 1
shoot title-test-mode title_wait_dialog.rec 100 1 --test-mode
shoot options options.rec 150 12
shoot sound-test sound_test.rec 150 16
shoot stage-select stage_select.rec 150 15
# The game over comes when the idle ship has lost every life; the headless run says when.
play_settings
"$bin" --headless --data "$tmp/d" --input "$replays/game_over.rec" --frames 15000 --stats "$tmp/go.json"
over=$(grep -o '{"frame": [0-9]*, "mode": 4}' "$tmp/go.json" | head -n 1 | grep -o '[0-9][0-9]*' | head -n 1 || true)
[ -n "$over" ] || { echo "no game over in 15000 frames: $(cat "$tmp/go.json")"; exit 1; }
shoot game-over game_over.rec $((over + 40)) 4

# The menu bar stands above the 480 x 499 client area; one line of it normally, two with the
# test menus, which do not fit one line.
title=$(png_size "$tmp/title.png")
test_mode=$(png_size "$tmp/title-test-mode.png")
[ "${title%x*}" -eq 480 ] && [ "${title#*x}" -gt 499 ] || { echo "title window is $title"; exit 1; }
[ "${test_mode#*x}" -gt "${title#*x}" ] || { echo "test menus: $test_mode, plain: $title"; exit 1; }
for shot in options sound-test stage-select game-over; do
  [ "$(png_size "$tmp/$shot.png")" = "$title" ] || { echo "$shot is $(png_size "$tmp/$shot.png")"; exit 1; }
done
# The replayed click on the wait menu opened the input box, and the box closed itself.
grep -q 'ウェイト設定' "$tmp/title-test-mode.err" && grep -q 'closed itself' "$tmp/title-test-mode.err" || {
  echo "the wait dialog did not open and close: $(cat "$tmp/title-test-mode.err")"; exit 1; }
if [ -n "${ORVANTE_WINDOW_SHOTS:-}" ]; then mkdir -p "$ORVANTE_WINDOW_SHOTS"; cp "$tmp"/*.png "$ORVANTE_WINDOW_SHOTS"; fi

# --- real clicks on the menu bar ---
# First start (slot 12 = 0): the window comes up at the largest scale that fits, 2.
settings "$tmp/d/data.dat" 2 30 0 0 0 1 1 1 2 0 0 0 0 0 0 0 2 1 2 3 4
"$bin" --data "$tmp/d" --record "$tmp/clicks.rec" --screenshot "20:$tmp/running.png" 2> "$tmp/clicks.err" &
game=$!
win=$(timeout 30 xdotool search --sync --name '^ORVANTE ZURAR$' | head -n 1 || true)
[ -n "$win" ] || { echo "no game window in 30 s: $(cat "$tmp/clicks.err")"; exit 1; }
# The menu bar answers clicks once the frame loop runs: wait for its twentieth frame.
for _ in $(seq 100); do [ -e "$tmp/running.png" ] && break; sleep 0.1; done
geometry() { xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p'; }
expect_geometry() {
  for _ in $(seq 50); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.1; done
  echo "$2: the window is $(geometry), not $1"; exit 1
}
expect_geometry 960x1042 "first start"
# "拡大" is the second menu: a click there at scale 2 goes on to 1 (3 does not fit). The window
# can be mapped before the game has put up its menu bar: a click that found no menu is repeated.
for _ in $(seq 20); do
  xdotool mousemove --window "$win" 190 22 click 1
  for _ in $(seq 10); do grep -q ' M 206$' "$tmp/clicks.rec" 2>/dev/null && break 2; sleep 0.1; done
done
expect_geometry 480x521 "after 拡大"
# "全画面" is the first. Without a window manager X cannot show full screen, so the game's own
# record of it tells: the screen slot is 0 when the game ends.
xdotool mousemove --window "$win" 20 10 click 1
for _ in $(seq 50); do grep -q ' M 202$' "$tmp/clicks.rec" && break; sleep 0.1; done
timeout 10 xdotool windowfocus --sync "$win" || true
xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { echo "Esc did not end the game"; exit 1; }
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || { echo "exit status $status: $(cat "$tmp/clicks.err")"; exit 1; }
grep -q ' M 206$' "$tmp/clicks.rec" && grep -q ' M 202$' "$tmp/clicks.rec" || {
  echo "the menu clicks were not recorded: $(cat "$tmp/clicks.rec")"; exit 1; }
slot() { od -An -tu2 -j$(($1 * 2)) -N2 "$tmp/d/data.dat" | tr -d ' '; }
# Full screen chosen, and the scale chosen last remembered in slot 12.
[ "$(slot 6)" = 0 ] || { echo "screen slot is $(slot 6) after 全画面"; exit 1; }
[ "$(slot 12)" = 1 ] || { echo "scale slot is $(slot 12) after 拡大"; exit 1; }

# --- a scale remembered from a bigger desktop: 3 does not fit here, so the window comes up at
# 2, on the desktop; slot 12 still holds 3 for a desktop where it fits ---
settings "$tmp/d/data.dat" 2 30 0 0 0 1 1 1 2 0 0 0 3 0 0 0 2 1 2 3 4
"$bin" --data "$tmp/d" --screenshot "20:$tmp/remembered.png" 2> "$tmp/remembered.err" &
game=$!
win=$(timeout 30 xdotool search --sync --name '^ORVANTE ZURAR$' | head -n 1)
[ -n "$win" ] || { echo "no window with remembered scale 3: $(cat "$tmp/remembered.err")"; exit 1; }
expect_geometry 960x1042 "remembered scale 3 on a desktop that fits 2"
for _ in $(seq 100); do [ -e "$tmp/remembered.png" ] && break; sleep 0.1; done
timeout 10 xdotool windowfocus --sync "$win" || true
xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
kill -0 "$game" 2>/dev/null && { echo "Esc did not end the game"; exit 1; }
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || { echo "exit status $status: $(cat "$tmp/remembered.err")"; exit 1; }
[ "$(slot 12)" = 3 ] || { echo "scale slot is $(slot 12), not the remembered 3"; exit 1; }

# --- a missing data file: the message in the window, then the game ends (status 1) ---
rm "$tmp/d/bg.map"
status=0
timeout 60 "$bin" --data "$tmp/d" 2> "$tmp/missing.err" || status=$?
[ "$status" -eq 1 ] || { echo "missing bg.map: status $status"; cat "$tmp/missing.err"; exit 1; }
grep -q 'bg.map' "$tmp/missing.err" && grep -q 'closed itself' "$tmp/missing.err" || {
  echo "no message for the missing file: $(cat "$tmp/missing.err")"; exit 1; }
echo "window OK"
