#!/bin/sh
# Renders an ABC tune to a 44.1 kHz, 16-bit WAV through abc2midi, FluidSynth and SoX.
#
#   render-abc.sh loop   IN.abc OUT.wav BPM LOOP_BEATS [INTRO_BEATS LOOP_BACK_MS]
#   render-abc.sh jingle IN.abc OUT.wav SECONDS
#
# loop: the tune plays its looped section twice (|: ... :| in every voice), after an
#   optional intro. The output holds the intro and one pass of the section, and its
#   last moments are cross-faded into the audio that precedes the loop-back point, so
#   jumping from the end back to that point continues the waveform without a click
#   even where notes and reverb ring across the seam. Without an intro the whole file
#   loops and the second pass is kept, whose opening already carries the tails of the
#   pass before it. With an intro, silence is put in front so that the section starts
#   exactly at the sample the game jumps back to (LOOP_BACK_MS, rounded down).
# jingle: one shot, cut to SECONDS with a short fade-out.
#
# Every output is brought to LOUDNESS (-23 LUFS integrated, the EBU R 128 target) by
# level.py, which with an intro first brings the intro to the loudness of the looped
# section. SOUNDFONT overrides the General MIDI bank.
set -eu

SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
LOUDNESS=-23
LEVEL="python3 $(dirname "$0")/level.py"
RATE=44100
# 2048 samples (46 ms): long enough to hide the seam, short enough that the
# end of the section and the bar before the loop point sound alike throughout.
XFADE=2048

mode=$1
in=$2
out=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# abc2midi reports most faults on stdout and still exits 0. A bar of the wrong
# length only shows in its checking pass (-c); it would slide one voice against
# the others and the loop against its bar lines, so it fails the render too.
abc2midi "$in" -c >"$work/abc.log" 2>&1 || true
abc2midi "$in" -o "$work/tune.mid" >>"$work/abc.log" 2>&1 || {
  cat "$work/abc.log" >&2
  exit 1
}
if grep -qi "error\|time units" "$work/abc.log"; then
  cat "$work/abc.log" >&2
  exit 1
fi

# Float output keeps the full mix before normalising; chorus off because its
# free-running sweep would differ on the two sides of a loop seam.
fluidsynth -ni -q -F "$work/raw.wav" -T wav -O float -r $RATE -g 0.6 -C 0 -R 1 \
  "$SOUNDFONT" "$work/tune.mid" >"$work/fs.log" 2>&1 || {
  cat "$work/fs.log" >&2
  exit 1
}

# finish IN [INTRO_END LOOP_START]: the levelled 16-bit output (plain rounding, so
# that a rebuild is byte-identical).
finish() {
  $LEVEL "$1" "$out" $LOUDNESS ${2:+"$2" "$3"}
}

case $mode in
  loop)
    bpm=$1
    loop_beats=$2
    intro_beats=${3:-0}
    loop_ms=${4:-0}
    beat_samples() { echo $(($1 * RATE * 60 / bpm)); }
    len=$(beat_samples "$loop_beats")
    intro=$(beat_samples "$intro_beats")
    if [ "$intro_beats" -eq 0 ]; then
      from=$len # keep the second pass only
      start=$len
      pad=0
    else
      from=0
      start=$intro
      pad=$((loop_ms * RATE / 1000 - intro))
      if [ $pad -lt 0 ]; then
        echo "render-abc.sh: the loop-back point falls inside the intro" >&2
        exit 1
      fi
    fi
    end=$((start + len))
    # A tune that stops early (a stray blank line ends an ABC tune) must not
    # turn into a short file of silence.
    have=$(sox --i -s "$work/raw.wav" 2>/dev/null)
    if [ "$have" -lt $((end - RATE / 10)) ]; then
      echo "render-abc.sh: $in renders $have samples, the loop needs $end" >&2
      exit 1
    fi
    # The render can stop right at the last note-off; pad so every trim is in range.
    # The high pass takes out the synthesiser's DC before the cuts, so both sides of
    # the seam come from one filtered stream.
    sox -V1 "$work/raw.wav" "$work/long.wav" highpass 10 pad 0 1
    sox -V1 "$work/long.wav" "$work/body.wav" trim "${from}s" =$((end - XFADE))s
    sox -V1 "$work/long.wav" "$work/tail.wav" trim $((end - XFADE))s =${end}s fade t 0 ${XFADE}s ${XFADE}s
    sox -V1 "$work/long.wav" "$work/lead.wav" trim $((start - XFADE))s ="${start}s" fade t ${XFADE}s
    sox -V1 -m -v 1 "$work/tail.wav" -v 1 "$work/lead.wav" "$work/seam.wav"
    sox -V1 "$work/body.wav" "$work/seam.wav" "$work/joined.wav" pad ${pad}s 0
    if [ "$intro_beats" -eq 0 ]; then
      finish "$work/joined.wav"
    else
      # The seam borrows the XFADE samples before the loop point: they keep their level.
      finish "$work/joined.wav" $((pad + start - XFADE)) $((pad + start))
    fi
    ;;
  jingle)
    seconds=$1
    sox -V1 "$work/raw.wav" "$work/cut.wav" highpass 10 trim 0 "$seconds" fade t 0.003 0 0.4
    finish "$work/cut.wav"
    ;;
  *)
    echo "render-abc.sh: unknown mode '$mode'" >&2
    exit 1
    ;;
esac
