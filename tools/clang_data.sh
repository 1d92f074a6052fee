#!/usr/bin/env bash
# Builds the content generator with clang in DIR and checks that it writes, byte for byte, the
# data folder DATA that the default compiler's generator wrote: the pictures, maps, tunes and
# words must not depend on the compiler. Usage: tools/clang_data.sh DIR DATA
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
data=$(cd "$2" && pwd)

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)" --target assetgen >/dev/null
out="$dir/d-check"
rm -rf "$out"
"$dir/assetgen" --out "$out" --music tools/assetgen/music --story tools/assetgen/story \
  --maps tools/assetgen/maps >/dev/null
# Only what the generator wrote: a data folder the game has run on also holds its settings.
different=0
files=0
while IFS= read -r -d '' f; do
  files=$((files + 1))
  if ! cmp -s "$out/$f" "$data/$f"; then
    echo "clang's generator writes a different $f"
    different=$((different + 1))
  fi
done < <(cd "$out" && find . -type f -printf '%P\0')
if [ "$different" -ne 0 ]; then
  echo "data from clang: $different of $files files differ"
  exit 1
fi
echo "data from clang: all $files files the same"
