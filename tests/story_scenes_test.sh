#!/usr/bin/env bash
# Every story scene played as the event select plays it, in English and in Japanese, with SHOT
# pressed every 40 frames (the test pilot's reading pace): each must end and return to the event
# select within its frame budget, and not before it has been read. A recorded new game from the
# title reads the first scene through to the stage. Then the start-up refuses a missing,
# cut-short or broken story file, and a translation whose page overfills the window, whose line
# is too wide or that lacks a scene, naming the file and the line; a missing translation falls
# back to English with one line.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"
# The frame on which the event select (mode 25) came back.
back_at() { grep -o '"frame": [0-9]*, "mode": 25' "$1" | head -1 | grep -o '[0-9]*' | head -1; }

budget=4000
report=""
play() {  # scene difficulty language
  "$bin" --headless --seed 1 --data "$tmp/d" --start-event "$1" --difficulty "$2" --language "$3" \
    --autopilot --frames $budget --stats "$tmp/s.json" 2>"$tmp/err"
  local at
  at=$(back_at "$tmp/s.json")
  [ -n "$at" ] || { echo "scene $1 (difficulty $2, $3) did not end in $budget frames: $(modes "$tmp/s.json")"; exit 1; }
  # Every scene has pages to read at the pilot's pace (the shortest takes about 450 frames): one
  # that ends at once, or skips its words, fails here.
  [ "$at" -ge 200 ] || { echo "scene $1 (difficulty $2, $3) ended after only $at frames"; exit 1; }
  [ ! -s "$tmp/err" ] || { echo "scene $1 (difficulty $2, $3) complained: $(cat "$tmp/err")"; exit 1; }
  report="$report $3:scene$1/d$2:$at"
}
for language in en ja; do
  for scene in 0 1 2 3 4 5 6 7; do play $scene 2 $language; done
  # The extra stage's scene and the departure have their own words on the harder difficulties.
  play 7 0 $language
  for difficulty in 2 1 0; do play 8 $difficulty $language; done
done
echo "scenes end (frames):$report"

# From the logo and the title, START: the first scene (mode 9) is read, page by page, to the
# stage start banner (2) and the stage (0); nobody flies it after that.
replays=$(cd "$(dirname "$0")" && pwd)/replays
"$bin" --headless --data "$tmp/d" --input "$replays/story_start.rec" --frames 2600 --stats "$tmp/s.json"
started=$(modes "$tmp/s.json")
[ "${started:0:12}" = "11 5 1 9 2 0" ] || { echo "a new game did not read its way to the stage: $started"; exit 1; }
read_from=$(grep -o '"frame": [0-9]*, "mode": 9' "$tmp/s.json" | grep -o '[0-9]*' | head -1)
read_to=$(grep -o '"frame": [0-9]*, "mode": 2' "$tmp/s.json" | grep -o '[0-9]*' | head -1)
[ $((read_to - read_from)) -gt 1000 ] || { echo "the first scene lasted only $((read_to - read_from)) frames"; exit 1; }
echo "a new game reads scene 0 in $((read_to - read_from)) frames"

# The start-up's story file: missing, cut short, broken. Each ends the program with status 1 and
# a message that names the file (and the line, when there is one).
expect_refusal() {  # what pattern [options]
  set +e
  "$bin" --headless --data "$tmp/d" --frames 10 "${@:3}" 2>"$tmp/err" >/dev/null
  local status=$?
  set -e
  [ $status -eq 1 ] || { echo "$1: exit status $status, wanted 1"; exit 1; }
  grep -q "$2" "$tmp/err" || { echo "$1: the message does not say \"$2\": $(cat "$tmp/err")"; exit 1; }
}
cp "$tmp/d/story.txt" "$tmp/story.good"
rm "$tmp/d/story.txt"
expect_refusal "missing story" "story.txt"
head -c $(( $(wc -c <"$tmp/story.good") / 2 )) "$tmp/story.good" >"$tmp/d/story.txt"
expect_refusal "cut-short story" "story.txt line [0-9]*: .*cut short"
sed '0,/^{M00 J1 G00 K}$/s//{M0 J1}/' "$tmp/story.good" >"$tmp/d/story.txt"
line=$(grep -n '^{M0 J1}$' "$tmp/d/story.txt" | cut -d: -f1)
expect_refusal "broken story" "story.txt line $line: the code M takes 2 digits"
cp "$tmp/story.good" "$tmp/d/story.txt"

# A translation edited by hand: the first page (its speaker at line $page) given more lines than
# the window holds, its first line made wider than the window, or a scene left out.
ja="$tmp/d/story-ja.txt"
cp "$ja" "$tmp/ja.good"
page=$(grep -n '^[^#|{ ].*:$' "$tmp/ja.good" | head -1 | cut -d: -f1)
sed "$((page + 1))a | 一行。\n| 二行。\n| 三行。" "$tmp/ja.good" >"$ja"
expect_refusal "overfull page" "story-ja.txt line $page: .*page does not fit the window: the page has [4-9] lines" --language ja
sed "$((page + 1))s/.*/| あいうえおかきくけこさしすせそたちつてとなにぬねの/" "$tmp/ja.good" >"$ja"
expect_refusal "too wide a line" "story-ja.txt line $((page + 1)): the line .* reaches the margin" --language ja
sed '/^scene 4$/,/^scene 5$/{/^scene 5$/!d}' "$tmp/ja.good" >"$ja"
end=$(grep -n '^end$' "$ja" | cut -d: -f1)
expect_refusal "missing scene" "story-ja.txt line $end: scene 4 has no words for step 201" --language ja
# The English file still starts the same way.
"$bin" --headless --data "$tmp/d" --frames 10 2>"$tmp/err" >/dev/null
echo "story file refusals OK"

# Without the translation the story is told in English, and one line says so.
rm "$ja"
"$bin" --headless --data "$tmp/d" --frames 10 --language ja 2>"$tmp/err" >/dev/null
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q "story-ja.txt.*English" "$tmp/err" ||
  { echo "a missing translation: wanted one line naming it, got: $(cat "$tmp/err")"; exit 1; }
echo "a missing translation falls back to English"
