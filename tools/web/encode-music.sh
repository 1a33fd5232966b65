#!/usr/bin/env bash
# The music for the browser: every WAV of the run-time folder as IMA ADPCM,
# a quarter of its size, under the same name, so that the game asks for the
# same files and the file gate checks them as it checks any sound. Length,
# rate and channels stay; the kit's own loop points and fades work on the
# decoded samples as on the desktop. Short effects stay as they are.
# Usage: encode-music.sh FROM-DIR TO-DIR
set -euo pipefail
from=$1
to=$2
mkdir -p "$to"
for wav in "$from"/*.wav; do
  name=$(basename "$wav")
  if [ "$(stat -c %s "$wav")" -lt 100000 ]; then
    cp "$wav" "$to/$name"
  else
    sox -V1 "$wav" -e ima-adpcm "$to/$name"
  fi
done
