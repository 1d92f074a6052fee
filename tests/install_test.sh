#!/usr/bin/env bash
# The installed game: `cmake --install` into a scratch prefix lays out the program, its data, the
# desktop entry, the icons and valid AppStream metadata; the installed program finds its data
# under the prefix, and with the data folder read-only it keeps data.dat in the user's data
# folder, starting from the defaults (a data.dat in the read-only folder is not carried over).
set -euo pipefail
bin=$1
data=$2
build=$(dirname "$data")
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.orvantezurar.Orvante
for f in bin/orvante share/orvante/d/bg.map share/orvante/d/stx.map share/orvante/d/b01.mid \
         share/orvante/d/s24.wav share/orvante/d/gfx/PL.png share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/48x48/apps/orvante.png \
         share/icons/hicolor/128x128/apps/orvante.png share/icons/hicolor/256x256/apps/orvante.png; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# Nobody's settings and no review sheets go into the package.
if [ -e "$prefix/share/orvante/d/data.dat" ] || ls "$prefix/share/orvante/d/gfx" | grep -q '^contact'; then
  echo "the installed data holds data.dat or contact sheets"; exit 1
fi
# Each icon is the size its folder says.
for s in 48 128 256; do
  size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${s}x$s/apps/orvante.png" |
         awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = "${s}x$s" ] || { echo "icon $s is $size"; exit 1; }
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Exec=orvante %f$' "$prefix/share/applications/$id.desktop"
grep -q '^MimeType=application/x-orvante-replay;$' "$prefix/share/applications/$id.desktop"
grep -q '<glob pattern="\*.ozr"/>' "$prefix/share/mime/packages/$id.xml"
if command -v xmllint >/dev/null; then xmllint --noout "$prefix/share/mime/packages/$id.xml"; fi
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/$id.desktop"; fi
"$prefix/bin/orvante" --version | grep -q '^orvante [0-9]'
"$prefix/bin/orvante" --help | grep -q -- '--headless'

# A data.dat left in the data folder (difficulty EXPERT) is not read once the folder is read-only.
printf '\x00\x00\x1e\x00' > "$prefix/share/orvante/d/data.dat"
chmod -R a-w "$prefix/share/orvante"
home=$tmp/home
mkdir -p "$home"
# Root may write anywhere whatever the permission bits say: run the game as an ordinary user.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
run() { env -u XDG_DATA_HOME HOME="$home" "$@"; }

# From anywhere, with no --data: the data under the prefix; the settings under ~/.local/share.
(cd / && run "${as_user[@]}" "$prefix/bin/orvante" --headless --seed 1 --frames 30 2> "$tmp/first.err")
saved=$home/.local/share/orvante/data.dat
[ "$(stat -c %s "$saved" 2>/dev/null)" = 42 ] || { echo "no settings in $saved"; cat "$tmp/first.err"; exit 1; }
grep -q 'read-only' "$tmp/first.err" || { echo "nothing said about the data folder's data.dat"; exit 1; }
difficulty=$(od -An -tu2 -N2 "$saved" | tr -d ' ')
[ "$difficulty" = 2 ] || { echo "the first run did not start from the defaults (difficulty $difficulty)"; exit 1; }
[ "$(od -An -tx1 "$prefix/share/orvante/d/data.dat" | tr -d ' ')" = 00001e00 ] || {
  echo "the data folder's data.dat changed"; exit 1; }

# XDG_DATA_HOME chooses the folder; play through the options (LEVEL to HARD, then Esc) is kept there.
xdg=$tmp/xdg
mkdir -p "$xdg"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$xdg"
cp "$(cd "$(dirname "$0")" && pwd)/replays/options_hard.rec" "$tmp/options.rec"
chmod 644 "$tmp/options.rec"
run XDG_DATA_HOME="$xdg" "${as_user[@]}" "$prefix/bin/orvante" --headless --input "$tmp/options.rec" --frames 400
difficulty=$(od -An -tu2 -N2 "$xdg/orvante/data.dat" | tr -d ' ')
[ "$difficulty" = 1 ] || { echo "the options did not reach $xdg/orvante/data.dat ($difficulty)"; exit 1; }

echo "installed to $prefix; with the data folder read-only, data.dat went to:"
(cd "$tmp" && find . -name data.dat -printf '  %p (%s bytes)\n' | sort)
echo "install OK"
