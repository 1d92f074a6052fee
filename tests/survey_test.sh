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

# A persona the survey does not know is refused.
if "$bin" --survey --personas nobody --survey-out "$tmp/x.json" 2>/dev/null; then
  echo "an unknown persona was accepted"; exit 1
fi
echo "survey OK"
