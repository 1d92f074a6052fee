#!/usr/bin/env bash
# The whole game flown by the test pilot, invincible: stages 1 to 6 each reach their end, the
# story scenes between them are played (the pilot presses SHOT every 40 frames in a scene), the
# staff-roll run follows, its scene ends on the title; the extra stage 7 reaches its end too. Each
# within a frame budget (a stage that stalls, a boss that cannot be beaten, a scene that waits
# forever, fails here). The main game is flown twice, its story told in English and in Japanese. The designed stages with their map-placed fights take the invincible
# pilot about 51800 frames to the staff roll, the scenes about 14000 more; stage 7 about 21900.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"

# Stages 1..6: six stage ends (event scene 9, shown: the data folder has no settings, so events
# are on), the staff roll, then its scene (7) and the title (1). Told in English, then in Japanese.
for language in en ja; do
  "$bin" --headless --seed 1 --data "$tmp/d" --start-stage 1 --switch 0 --autopilot --frames 80000 \
    --language $language --stats "$tmp/main.json"
  main=$(modes "$tmp/main.json")
  events=$(echo "$main" | tr ' ' '\n' | grep -c '^9$' || true)
  [ "$events" -ge 6 ] || { echo "main game ($language): only $events stage ends in 80000 frames: $main"; exit 1; }
  echo "$main" | grep -q ' 7 1 ' || { echo "main game ($language): the staff-roll run's scene never reached the title: $main"; exit 1; }
  # Each event scene was played, not skipped: it lasted more than 400 frames.
  short=$(grep -o '"frame": [0-9]*, "mode": [0-9]*' "$tmp/main.json" | awk '{gsub(",", ""); print $2, $4}' |
    awk 'prev == 9 && $1 - start < 400 {print start} {if ($2 == 9) start = $1; prev = $2}')
  [ -z "$short" ] || { echo "main game ($language): event scenes skipped (began at frames $short): $main"; exit 1; }
  echo "main game ($language): $main"
done

# The extra stage.
"$bin" --headless --seed 1 --data "$tmp/d" --start-stage 7 --switch 0 --autopilot --frames 30000 \
  --stats "$tmp/extra.json"
extra=$(modes "$tmp/extra.json")
echo "$extra" | grep -q ' 9 ' || { echo "stage 7 did not end in 30000 frames: $extra"; exit 1; }
echo "whole game OK: $extra"
