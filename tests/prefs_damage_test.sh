#!/usr/bin/env bash
# A damaged prefs.ini (noise, a bad value, a file that cannot be read) never stops the game: it
# starts, plays, says on stderr what it repaired, leaves the file as it was and data.dat byte for
# byte as it was. A run that changes a setting on the SETTINGS screen writes prefs.ini.
set -euo pipefail
bin=$1
data=$2
source "$(dirname "$0")/scratch.bash"
export LANG=C

# data.dat: 21 little-endian 16-bit slots (frame wait 0: the runs go flat out).
: > "$tmp/d/data.dat"
for v in 2 0 0 0 1 1 1 1 2 0 0 0 1 0 0 0 2 1 2 3 4; do
  printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))" >> "$tmp/d/data.dat"
done
cp "$tmp/d/data.dat" "$tmp/data.dat.before"

# run NAME: the title and a little of the options, from the recorded input.
run() {
  "$bin" --headless --data "$tmp/d" --input "$(dirname "$0")/replays/options.rec" --frames 200 \
    --stats "$tmp/$1.json" 2> "$tmp/$1.err" || { echo "$1: the game did not run"; cat "$tmp/$1.err"; exit 1; }
  grep -q '"mode": 12' "$tmp/$1.json" || { echo "$1: the option screen was not reached"; exit 1; }
  cmp "$tmp/d/data.dat" "$tmp/data.dat.before" || { echo "$1: data.dat changed"; exit 1; }
}

# Noise, then a good line and a bad one.
head -c 2000 /dev/urandom | tr -d '=:[;#\000' > "$tmp/d/prefs.ini"
printf '\n[sound]\nmusic = 3\neffects = eleven\n' >> "$tmp/d/prefs.ini"
cp "$tmp/d/prefs.ini" "$tmp/prefs.before"
run noise
grep -q 'sound.effects = "eleven"' "$tmp/noise.err" || { echo "noise: no word on the bad value"; cat "$tmp/noise.err"; exit 1; }
cmp "$tmp/d/prefs.ini" "$tmp/prefs.before" || { echo "noise: prefs.ini was rewritten"; exit 1; }

# A key no button may take.
printf '[keys]\nshot = Esc\n' > "$tmp/d/prefs.ini"
run command-key
grep -q 'keys.shot = "Esc"' "$tmp/command-key.err" || { echo "command key: no word"; cat "$tmp/command-key.err"; exit 1; }

# Unreadable: a folder where the file should be.
rm "$tmp/d/prefs.ini"
mkdir "$tmp/d/prefs.ini"
run unreadable
grep -q 'prefs.ini cannot be read' "$tmp/unreadable.err" || { echo "unreadable: no word"; exit 1; }
[ -d "$tmp/d/prefs.ini" ] || { echo "unreadable: replaced"; exit 1; }
rmdir "$tmp/d/prefs.ini"

# The options, GUARDER to the SETTINGS screen, down to the music volume (row 10), left twice,
# then Esc: prefs.ini holds the new volume and data.dat is as it was.
rec="$tmp/volume.rec"
{ head -n 16 "$(dirname "$0")/replays/options.rec"
  printf '100 0 D 88\n103 0 U 88\n'
  f=120
  for i in 1 2 3 4 5 6 7 8 9 10; do printf '%d 0 D 40\n%d 0 U 40\n' $f $((f + 3)); f=$((f + 6)); done
  printf '%d 0 D 37\n%d 0 U 37\n%d 0 D 37\n%d 0 U 37\n' $f $((f + 3)) $((f + 6)) $((f + 9))
  printf '%d 0 D 27\n' $((f + 20))
} > "$rec"
"$bin" --headless --data "$tmp/d" --input "$rec" --frames 400 --stats "$tmp/volume.json" 2> "$tmp/volume.err"
grep -q '"mode": 32' "$tmp/volume.json" || { echo "volume: no SETTINGS screen"; cat "$tmp/volume.json"; exit 1; }
grep -qx 'music = 8' "$tmp/d/prefs.ini" || { echo "volume: prefs.ini says"; cat "$tmp/d/prefs.ini"; exit 1; }
cmp "$tmp/d/data.dat" "$tmp/data.dat.before" || { echo "volume: data.dat changed"; exit 1; }

# A scratch copy of a played folder, as every script test makes of build/d, leaves the player's
# settings and records behind (they would change what the run does) and links the soundfont.
mkdir -p "$tmp/d/replays"
: > "$tmp/d/replays/last.ozr"
: > "$tmp/d/records.txt"
scratch_data "$tmp/d" "$tmp/copy"
for f in data.dat prefs.ini records.txt replays; do
  [ ! -e "$tmp/copy/$f" ] || { echo "scratch copy: the player's $f was carried over"; exit 1; }
done
[ -L "$tmp/copy/orvante.sf2" ] || { echo "scratch copy: the soundfont was copied, not linked"; exit 1; }
cmp -s "$tmp/copy/st1.map" "$data/st1.map" || { echo "scratch copy: st1.map is missing"; exit 1; }
echo "prefs OK"
