#!/usr/bin/env bash
# The running game's cost, as a player's machine would see it: the window under a virtual X
# display, stage 1 flown by the test pilot for 20 s at the default frame wait, sound through
# SDL's dummy device (music synthesized, nothing played). Prints CPU share and peak resident
# memory from /usr/bin/time.
#   tools/measure_run.sh build/orvante build/d [more game options...]
# SDL_AUDIODRIVER=none in the environment runs it with no sound device at all.
set -euo pipefail
bin=$1
data=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/xvfb.bash"
start_display 1280x1024
scratch_data "$data" "$tmp/d"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# 20 s at 30 ms a frame.
/usr/bin/time -f "cpu %P  elapsed %e s  user %U s  system %S s  max_rss %M KB" \
  "$bin" --data "$tmp/d" --start-stage 1 --switch 0 --autopilot --frames 667 "$@" 2>&1 >/dev/null |
  tail -n 1
