#!/usr/bin/env bash
# The stage replays: the look-ahead pilot's clear of every stage on NORMAL, played back through
# the ordinary frame loop, must end the stage on the same frame, with the same score, no ship
# lost, the same pictures at the middle and on the last frame, the same state and pictures on
# every frame (as digests of the frame log), and the same tunes and effects at the same frames.
# A change meant to alter the game regenerates them with tools/make_stage_replays.sh (--replay
# when only the expected values move, not the recordings).
set -euo pipefail
bin=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
replays=$here/replays
source "$here/scratch.bash"
source "$here/stage_replay_row.bash"
names=(end score losses mid mid_picture last_picture state pictures tunes effects)
fail=0
stages=""
# The stages play at once, one per core, each in its own scratch folder; then their rows are
# compared in order.
jobs=$(nproc)
while read -r stage rest; do
  case $stage in '#'*|'') continue ;; esac
  stages="$stages $stage"
  [ -f "$replays/stage$stage.rec" ] || continue
  want=($rest)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (
    mkdir -p "$tmp/s$stage"
    scratch_data "$data" "$tmp/s$stage/d"
    stage_row "$bin" "$tmp/s$stage/d" "$stage" "$replays/stage$stage.rec" "${want[0]}" "$tmp/s$stage" \
      > "$tmp/s$stage/row"
  ) &
done < "$replays/stages.expected"
wait
while read -r stage rest; do
  case $stage in '#'*|'') continue ;; esac
  want=($rest)
  if [ ! -f "$replays/stage$stage.rec" ]; then
    echo "stage $stage: the recording stage$stage.rec is missing"
    fail=1
    continue
  fi
  got=($(cat "$tmp/s$stage/row" 2>/dev/null || true))
  play="" drawing="" sound=""
  for i in "${!names[@]}"; do
    [ "${want[$i]:-}" = "${got[$i]:-}" ] && continue
    case ${names[$i]} in
      mid_picture|last_picture|pictures) drawing="$drawing ${names[$i]}" ;;
      tunes|effects) sound="$sound ${names[$i]}" ;;
      *) play="$play ${names[$i]}" ;;
    esac
  done
  [ -z "$play$drawing$sound" ] && continue
  fail=1
  echo "stage $stage: expected ${want[*]}"
  echo "stage $stage:      got ${got[*]}"
  if [ -n "$play" ]; then
    echo "stage $stage: the play moved ($play ): the game runs differently"
  elif [ -n "$drawing" ]; then
    echo "stage $stage: only the pictures moved ($drawing ), the play is the same: a drawing change, or a font or library upgrade"
  fi
  [ -z "$sound" ] || echo "stage $stage: the sounds moved ($sound )"
done < "$replays/stages.expected"
[ "$stages" = " 1 2 3 4 5 6 7" ] || { echo "stages.expected holds the stages$stages, not 1 to 7"; fail=1; }
[ "$fail" -eq 0 ] && echo "stage replays OK"
exit "$fail"
