#!/usr/bin/env bash
# A game played from the title to its game over, kept: END, the name entered with the buttons,
# the entry found in the score table, and its replay watched back to the same score and frame,
# from the command line and from the RECORDS screen. Replays of other data, another format, cut
# short or noise are refused with their reason and play nothing.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"
rm -f "$tmp/d/data.dat"

press() { printf '%d 0 D %d\n%d 0 U %d\n' "$1" "$2" $(($1 + 3)) "$2"; }

# The story scenes switched off from the menu, SHOT past the logo, the opening and START, then held
# to fire at whatever comes until the end.
head_rec() { printf 'ORVANTE-REPLAY 1\nseed 3\n10 0 M 131\n'; press 20 90; press 40 90; press 60 90; echo '200 0 D 90'; }
head_rec > "$tmp/probe.rec"
"$bin" --headless --data "$tmp/d" --input "$tmp/probe.rec" --frames 20000 --stats "$tmp/probe.json" >/dev/null
over=$(first_mode "$tmp/probe.json" 4 0)
[ -n "$over" ] || { echo "no game over: $(modes "$tmp/probe.json")"; exit 1; }

# Released on the game over menu, down twice to END, SHOT; then the name: up (B), SHOT, down (.),
# SHOT, SHOT.
{ head_rec; printf '%d 0 U 90\n' $((over + 20)); press $((over + 30)) 40; press $((over + 40)) 40
  press $((over + 50)) 90
  e=$((over + 120)); press $e 38; press $((e + 10)) 90; press $((e + 20)) 40; press $((e + 30)) 90
  press $((e + 40)) 90; } > "$tmp/game.rec"
"$bin" --headless --data "$tmp/d" --input "$tmp/game.rec" --frames $((over + 400)) --stats "$tmp/game.json" \
  --screenshot "$((over + 125)):$tmp/name-entry.png" > "$tmp/game.out"
entry_mode=$(first_mode "$tmp/game.json" 33 "$over")
[ -n "$entry_mode" ] || { echo "no name entry after END: $(modes "$tmp/game.json")"; exit 1; }
[ -n "$(first_mode "$tmp/game.json" 1 "$entry_mode")" ] || { echo "the title did not follow the name"; exit 1; }
ended=$(grep -o 'the game ends at frame [0-9]* with score [0-9]*' "$tmp/game.out") || {
  echo "the game's end was not told: $(cat "$tmp/game.out")"; exit 1; }
score=${ended##* }
[ "$score" -gt 0 ] || { echo "the game scored nothing; it cannot enter the table"; exit 1; }
line=$(grep "^entry 2 0 B.A $score " "$tmp/d/records.txt") || {
  echo "no entry for B.A with $score: $(cat "$tmp/d/records.txt")"; exit 1; }
grep -q '^name B.A$' "$tmp/d/records.txt" || { echo "the name is not remembered"; exit 1; }
replay=$tmp/d/replays/${line##* }
[ -s "$replay" ] && [ -s "$tmp/d/replays/last.ozr" ] || { echo "replays missing: $(ls "$tmp/d/replays")"; exit 1; }
echo "kept: $line"

# Watched back headless: the same end.
cp "$tmp/d/records.txt" "$tmp/records.before"
"$bin" --headless --data "$tmp/d" --watch "$replay" --frames 100000 > "$tmp/watch.out"
watched=$(grep -o 'the replay ends at frame [0-9]* with score [0-9]*' "$tmp/watch.out") || {
  echo "the watch did not end: $(cat "$tmp/watch.out")"; exit 1; }
[ "${watched#the replay }" = "${ended#the game }" ] || { echo "recorded: $ended; watched: $watched"; exit 1; }
cmp "$tmp/records.before" "$tmp/d/records.txt"
echo "watched: $watched"

# From the title's RECORDS button: the first entry of NORMAL, SHOT, watched to its end and back
# to the RECORDS screen.
{ printf 'ORVANTE-REPLAY 1\nseed 3\n'; press 20 90; press 40 90; press 60 88; press 80 90; } > "$tmp/front.rec"
"$bin" --headless --data "$tmp/d" --input "$tmp/front.rec" --frames $((over + 600)) --stats "$tmp/front.json" \
  --screenshot "75:$tmp/records.png" --screenshot "400:$tmp/watching.png" > "$tmp/front.out"
[ -n "$(first_mode "$tmp/front.json" 34 0)" ] || { echo "RECORDS not reached: $(modes "$tmp/front.json")"; exit 1; }
grep -q "$watched" "$tmp/front.out" || { echo "the replay from RECORDS did not end as recorded: $(cat "$tmp/front.out")"; exit 1; }
back=$(grep -o '"mode": [0-9]*' "$tmp/front.json" | tail -n 1)
[ "$back" = '"mode": 34' ] || { echo "after the replay: $(modes "$tmp/front.json")"; exit 1; }
echo "RECORDS replay OK"
if [ -n "${ORVANTE_RECORDS_SHOTS:-}" ]; then mkdir -p "$ORVANTE_RECORDS_SHOTS"; cp "$tmp"/*.png "$ORVANTE_RECORDS_SHOTS"; fi

# Refusals: each with its reason, status 2, nothing written.
cp -r "$tmp/d" "$tmp/other"
printf '\n' >> "$tmp/other/story.txt"
head -c $(($(stat -c %s "$replay") - 7)) "$replay" > "$tmp/short.ozr"
{ head -c 8 "$replay"; printf '\x07\x00'; tail -c +11 "$replay"; } > "$tmp/format.ozr"
head -c 4000 /dev/urandom > "$tmp/noise.ozr"
ls -lR "$tmp/d" > "$tmp/listing.before"
for c in "other:$replay:other game data" "d:$tmp/short.ozr:truncated" "d:$tmp/format.ozr:format version 7" \
         "d:$tmp/noise.ozr:not an ORVANTE ZURAR replay"; do
  folder=${c%%:*}; rest=${c#*:}; file=${rest%%:*}; says=${rest#*:}
  status=0
  "$bin" --headless --data "$tmp/$folder" --watch "$file" --frames 10 > /dev/null 2> "$tmp/refused.err" || status=$?
  [ "$status" -eq 2 ] && grep -q "$says" "$tmp/refused.err" || {
    echo "$file ($folder): status $status, said: $(cat "$tmp/refused.err")"; exit 1; }
  echo "refused: $(cat "$tmp/refused.err")"
done
ls -lR "$tmp/d" > "$tmp/listing.after"
cmp "$tmp/listing.before" "$tmp/listing.after" || { echo "a refused replay wrote something"; exit 1; }
