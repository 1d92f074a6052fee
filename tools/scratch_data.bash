# Sourced by the test scripts and tools. scratch_data FROM TO: a copy of the data folder FROM in TO
# for one run. A player's settings, prefs.ini and kept records are left out (./play saves them in
# build/d, and they would change what a run does); the big files the game only reads (the
# soundfont, the review sheets) are linked instead of copied.
scratch_data() {
  local from to f
  from=$(cd "$1" && pwd)
  to=$2
  mkdir -p "$to"
  while IFS= read -r -d '' f; do
    case $f in
      data.dat|data.dat.*|prefs.ini|prefs.ini.*|records.*|replays|replays/*) continue ;;
    esac
    if [ -d "$from/$f" ]; then
      mkdir -p "$to/$f"
    elif [ "$(stat -L -c %s "$from/$f")" -gt 1000000 ]; then
      ln -s "$from/$f" "$to/$f"
    else
      cp "$from/$f" "$to/$f"
    fi
  done < <(cd "$from" && find . -mindepth 1 -printf '%P\0' | sort -z)
}
