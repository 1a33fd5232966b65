#!/usr/bin/env bash
# The music for the browser and the Windows zip: every tune and jingle of the
# run-time folder as Ogg Vorbis, under the same name, so that the game asks
# for the same files; the file gate tells the kind by its first bytes and
# checks it as it checks any sound. The mixer decodes a tune whole when it
# is loaded, to the same samples at the same rate, so the kit's own loop
# points and fades work on it as on the desktop. Short effects stay as they
# are: they are small, and played at once.
#
# Quality 4 (about 110 kbit/s for these stereo tunes): one step down, the
# synthesised lines' bright partials begin to smear; one step up costs a
# fifth more bytes that no one hears. Each tune is decoded again afterwards
# and compared with its source (check-encoded-music.py): as many samples,
# in step (a loop point is a time from the start, and a tune that ends early
# or late would jump at its seam), and no click at a seam.
# Usage: encode-music.sh FROM-DIR TO-DIR
set -euo pipefail
from=$1
to=$2
mkdir -p "$to"
for wav in "$from"/*.wav; do
  name=$(basename "$wav")
  if [ "$(stat -c %s "$wav")" -lt 100000 ]; then
    cp "$wav" "$to/$name"
    continue
  fi
  sox -V1 "$wav" -t ogg -C 4 "$to/$name"
done
python3 "$(dirname "$0")/check-encoded-music.py" "$from" "$to"
