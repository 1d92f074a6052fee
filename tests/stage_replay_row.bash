# Sourced by tests/stage_replays_test.sh and tools/make_stage_replays.sh, so that what is pinned
# and what is checked are read the same way.

digest() { md5sum | cut -c1-16; }

# stage_row BIN DATA STAGE REC END WORK: plays the recording REC on STAGE (seed 1, NORMAL) for END + 1
# frames and prints one row of stages.expected after its stage number: the frame the stage's end
# first runs, the score, the ships lost, the middle frame (END / 2) and the pictures there and on
# the last frame; a digest of the frame log's state columns (frame, mode, clock, score, lives, the
# ship's place, the weapons) over the whole run and one of its picture column; the tunes started
# (TUNE@FRAME, 0 = stopped) and a digest of the effects played with their frames.
stage_row() {
  local bin=$1 data=$2 stage=$3 rec=$4 end=$5 work=$6 mid
  "$bin" --headless --data "$data" --seed 1 --difficulty 2 --start-stage "$stage" --input "$rec" \
    --frames "$((end + 1))" --frame-log "$work/log" --stats "$work/s.json" > /dev/null
  mid=$((end / 2))
  local got_end score losses state picture tunes effects
  got_end=$(grep -o '"frame": [0-9]*, "mode": 9}' "$work/s.json" | grep -o '[0-9][0-9]*' | head -n 1 || true)
  score=$(grep -o '"score": [0-9]*' "$work/s.json" | grep -o '[0-9]*')
  losses=$(grep -o '"losses": [0-9]*' "$work/s.json" | grep -o '[0-9]*')
  state=$(awk '{print $1, $2, $4, $5, $6, $7, $8, $9, $10}' "$work/log" | digest)
  picture=$(awk '{print $3}' "$work/log" | digest)
  tunes=$(grep -o '"frame": [0-9]*, "tune": [0-9]*' "$work/s.json" | awk '{gsub(",", ""); print $4 "@" $2}' |
    paste -sd, -)
  effects=$(grep -o '"frame": [0-9]*, "effect": [0-9]*' "$work/s.json" | digest)
  echo "${got_end:-none} $score $losses $mid $(awk -v f="$mid" '$1 == f {print $3}' "$work/log")" \
    "$(awk -v f="$((end - 1))" '$1 == f {print $3}' "$work/log") $state $picture ${tunes:--} $effects"
}
