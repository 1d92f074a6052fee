#!/usr/bin/env bash
# The whole game flown by the test pilot, invincible: stages 1 to 6 each reach their end, the
# story scenes between them are played (the pilot presses SHOT every 40 frames in a scene), the
# staff-roll run follows, its scene ends on the title; the extra stage 7 reaches its end too. Each
# within a frame budget (a stage that stalls, a boss that cannot be beaten, a scene that waits
# forever, fails here). The main game is flown twice: on NORMAL with its story told in English, and
# on EXPERT (the enemies' revenge shots, the harder bosses) told in Japanese. The designed stages
# with their map-placed fights take the invincible pilot about 51800 frames to the staff roll, the
# scenes about 14000 more; stage 7 about 21900.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"

# stages STATS: the stages stage play ran, in order.
stages() { grep -o '"frame": [0-9]*, "stage": [0-9]*' "$1" | awk '{print $4}' | uniq | tr '\n' ' '; }

# The three runs fly at once, each in its own scratch folder; then each is read in turn.
runs=("en 2" "ja 0")
for i in 0 1; do
  read -r language difficulty <<< "${runs[$i]}"
  mkdir -p "$tmp/run$i"
  scratch_data "$data" "$tmp/run$i/d"
  "$bin" --headless --seed 1 --data "$tmp/run$i/d" --start-stage 1 --switch 0 --autopilot --frames 80000 \
    --language "$language" --difficulty "$difficulty" --stats "$tmp/run$i/main.json" > "$tmp/run$i/out" 2>&1 &
done
# The extra stage.
"$bin" --headless --seed 1 --data "$tmp/d" --start-stage 7 --switch 0 --autopilot --frames 30000 \
  --stats "$tmp/extra.json" > "$tmp/extra.out" 2>&1 &
for pid in $(jobs -p); do
  wait "$pid" || { echo "a run failed:"; cat "$tmp"/run*/out "$tmp/extra.out"; exit 1; }
done
cat "$tmp"/run*/out "$tmp/extra.out"

# Stages 1..6: six stage ends (event scene 9, shown: the data folder has no settings, so events
# are on), the staff roll (stage 13), then its scene (7) and the title (1).
for i in 0 1; do
  read -r language difficulty <<< "${runs[$i]}"
  main=$(modes "$tmp/run$i/main.json")
  ran=$(stages "$tmp/run$i/main.json")
  # (After the title comes back its demo flies a stage of its own.)
  case "$ran" in
    "1 2 3 4 5 6 13 "*) ;;
    *) echo "main game ($language, difficulty $difficulty): stage play ran the stages $ran"; exit 1 ;;
  esac
  events=$(echo "$main" | tr ' ' '\n' | grep -c '^9$' || true)
  [ "$events" -ge 6 ] || { echo "main game ($language, difficulty $difficulty): only $events stage ends in 80000 frames: $main"; exit 1; }
  echo "$main" | grep -q ' 7 1 ' || { echo "main game ($language, difficulty $difficulty): the staff-roll run's scene never reached the title: $main"; exit 1; }
  # Each event scene was played, not skipped: it lasted more than 400 frames.
  short=$(grep -o '"frame": [0-9]*, "mode": [0-9]*' "$tmp/run$i/main.json" | awk '{gsub(",", ""); print $2, $4}' |
    awk 'prev == 9 && $1 - start < 400 {print start} {if ($2 == 9) start = $1; prev = $2}')
  [ -z "$short" ] || { echo "main game ($language, difficulty $difficulty): event scenes skipped (began at frames $short): $main"; exit 1; }
  echo "main game ($language, difficulty $difficulty): $main"
done

extra=$(modes "$tmp/extra.json")
echo "$extra" | grep -q ' 9 ' || { echo "stage 7 did not end in 30000 frames: $extra"; exit 1; }
echo "whole game OK: $extra"
