#!/usr/bin/env bash
# Cuts Noto Sans CJK JP (Debian's fonts-noto-cjk) down to the characters the
# game writes, plus ASCII, kana and Japanese punctuation, for the browser
# build, which has no system fonts. Usage: subset-font.sh SOURCE-ROOT OUT-DIR
set -euo pipefail
# Debian's python3 has fonttools (python3-fonttools); another on PATH may not.
src=$1
out=$2
mkdir -p "$out"
chars=$out/characters.txt
# Every character of the game's own sources (its texts are string literals
# there), and the ranges a line might use beyond them.
python3 - "$src" "$chars" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
seen = set()
for folder in ("app", "menu", "battle", "story", "result", "scene", "game", "input"):
    for f in (root / folder).rglob("*"):
        if f.suffix in (".cpp", ".h"):
            seen.update(f.read_text(encoding="utf-8"))
ranges = [(0x20, 0x7E), (0x3000, 0x303F), (0x3040, 0x309F), (0x30A0, 0x30FF), (0xFF01, 0xFF5E)]
for a, b in ranges:
    seen.update(chr(c) for c in range(a, b + 1))
seen = {c for c in seen if ord(c) >= 0x20}
pathlib.Path(sys.argv[2]).write_text("".join(sorted(seen)), encoding="utf-8")
PY
for weight in Regular Bold; do
  /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" --font-number=0 \
    --text-file="$chars" --layout-features='*' \
    --output-file="$out/NotoSansCJKjp-$weight.otf"
done
cp /usr/share/doc/fonts-noto-cjk/copyright "$out/LICENSE-NotoSansCJK.txt"
