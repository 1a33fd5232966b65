#!/usr/bin/env bash
# The browser's data from the run-time folder the build made:
#   OUT/root/{img,ShaderFiles,music,fonts}  packed into shionagi.data (no 3x pictures)
#   OUT/favicon.png, OUT/icon-{192,512}.png, OUT/LICENSE-NotoSansCJK.txt  served beside the page
# Usage: web-data.sh SOURCE-ROOT GAME-DIR OUT
set -euo pipefail
src=$1
game=$2
out=$3
rm -rf "$out/root"
mkdir -p "$out/root"
cp -r "$game/img" "$game/ShaderFiles" "$out/root/"
# No 3x pictures in the browser: its renderer reads up to 2x files
# (kDensities in platform/sdl/picture_density.h stops at 2x there).
rm -f "$out/root/img/"*@3x.png
bash "$src/tools/web/encode-music.sh" "$game/music" "$out/root/music"
bash "$src/tools/web/subset-font.sh" "$src" "$out/fonts"
mkdir -p "$out/root/fonts"
cp "$out/fonts/"*.otf "$out/fonts/LICENSE-NotoSansCJK.txt" "$out/root/fonts/"
cp "$out/fonts/LICENSE-NotoSansCJK.txt" "$out/"
rsvg-convert -w 64 -h 64 -o "$out/favicon.png" "$src/assets/icon/org.shionagi.Shionagi.svg"
# The sizes a browser asks for to install the page (manifest.webmanifest).
for size in 192 512; do
  rsvg-convert -w $size -h $size -o "$out/icon-$size.png" "$src/assets/icon/org.shionagi.Shionagi.svg"
done
