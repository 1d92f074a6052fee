# Shared by the window tests (sourced): a scratch copy of the data folder and a virtual X display
# of its own, both removed when the test ends. Xvfb picks a free display number itself, so tests
# running side by side never share one.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb and xdotool are needed (./test installs them)"; exit 1
fi
source "$(dirname "${BASH_SOURCE[0]}")/../tools/scratch_data.bash"
tmp=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# A command that fails outside a message of the test's own still says where it stopped.
trap 'echo "$0: stopped at line $LINENO: $BASH_COMMAND"' ERR

# start_display WIDTHxHEIGHT: starts Xvfb on a free display and points DISPLAY at it.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$tmp/display")"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  unset SDL_VIDEODRIVER
}
