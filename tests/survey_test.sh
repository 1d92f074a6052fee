#!/usr/bin/env bash
# The persona survey: the same seeds give the same table byte for byte (the trials run in
# processes of their own, in whatever order they finish); every trial is counted, every loss
# carries its place and cause; and a survey leaves the settings file alone.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"

rm -f "$tmp/d/data.dat"
for run in a b; do
  "$bin" --survey --data "$tmp/d" --seed 4 --start-stage 1:0 --trials 2 --personas novice --jobs 2 \
    --survey-out "$tmp/$run.json" 2>"$tmp/$run.log"
done
cmp "$tmp/a.json" "$tmp/b.json"
grep -q '"stage": 1, "section": 0, "persona": "novice", "difficulty": 2, "trials": 2' "$tmp/a.json" || {
  echo "unexpected table: $(cat "$tmp/a.json")"; exit 1; }
# Every loss says where and by what.
if grep -o '{"trial"[^}]*}' "$tmp/a.json" | grep -v '"cause": "\(enemy shot\|enemy\|terrain\)"'; then
  echo "a loss without its cause"; exit 1
fi
[ ! -e "$tmp/d/data.dat" ] || { echo "the survey wrote the settings file"; exit 1; }
# Nothing of the trials is left beside the table.
[ -z "$(ls "$tmp" | grep trial)" ] || { echo "trial results left behind: $(ls "$tmp")"; exit 1; }

# Every trial that loses a ship is written as an ordinary recording; played back with the
# ordinary options it loses the same ships at the same clocks and ends in the same state.
"$bin" --survey --data "$tmp/d" --seed 1 --start-stage 6 --difficulty 0 --trials 1 --personas novice \
  --jobs 2 --survey-record "$tmp/rec" --survey-out "$tmp/r.json" 2>"$tmp/r.log"
lines=$(grep -vc '^#' "$tmp/rec/recordings.txt" || true)
[ "$lines" -ge 1 ] || { echo "no trial lost a ship, nothing was recorded: $(cat "$tmp/r.json")"; exit 1; }
clocks=0
while read -r name start difficulty persona trial seed frames checksum lost; do
  case $name in '#'*) continue ;; esac
  "$bin" --headless --data "$tmp/d" --start-stage "$start" --difficulty "$difficulty" \
    --input "$tmp/rec/$name" --frames "$frames" --stats "$tmp/replay.json" >/dev/null
  got=$(grep -o '"clock": [0-9]*' <(grep '"lost_ships"' "$tmp/replay.json") | grep -o '[0-9]*' | paste -sd' ' -)
  [ "$got" = "$lost" ] || { echo "$name: lost ships at clocks '$got' played back, '$lost' in the trial"; exit 1; }
  grep -q "\"play_checksum\": \"$checksum\"" "$tmp/replay.json" || {
    echo "$name: played back it ends elsewhere: $(grep play_checksum "$tmp/replay.json"), the trial $checksum"; exit 1; }
  clocks=$((clocks + $(wc -w <<<"$lost")))
done <"$tmp/rec/recordings.txt"
[ "$clocks" -eq "$(grep -o '{"trial"' "$tmp/r.json" | wc -l)" ] || { echo "not every loss has its recording"; exit 1; }

# A persona the survey does not know is refused.
if "$bin" --survey --personas nobody --survey-out "$tmp/x.json" 2>/dev/null; then
  echo "an unknown persona was accepted"; exit 1
fi
echo "survey OK"
