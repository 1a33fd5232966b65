#!/bin/sh
# Synthesises one short battle effect with SoX: effects.sh NAME OUT.wav
# NAME is hold, change, burst or damage. Output: 44.1 kHz, 16-bit, mono.
#
# Each effect is built from layers (bubbles, pops, a thud), each with its own
# envelope, mixed, cleared of DC and faded in and out over a few milliseconds
# so that a start or a cut never clicks.
#
# Levels: the peaks below are set so that the worst case the battle allows
# (all three buffers of every effect starting together over the loudest bar
# of the music) still stays under full scale; check-music.py sums it up. The
# music sits at -23 LUFS, so these peaks keep the effects well under it.
set -eu

name=$1
out=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# layer FILE SECONDS SYNTH-AND-EFFECTS...: one layer as 32-bit float, so that
# the mix keeps its full range until the final level is set. -R seeds the
# noise generator: a rebuild is byte-identical.
layer() {
  file=$1
  shift
  sox -R -n -r 44100 -c 1 -e floating-point -b 32 "$work/$file" synth "$@"
}

# A bubble: a sine whose pitch rises quickly, as a bubble's does when it
# reaches the surface, with a few ms of attack and a decay: DECAY l falls at a
# steady rate in dB (a drop), q holds on longer and then rounds off (a bloop).
# bubble FILE START_S LENGTH_S FROM_HZ TO_HZ LEVEL DECAY
bubble() {
  layer "$1" "$3" sine "$4/$5" fade h 0.002 fade "$7" 0 "$3" "$3" pad "$2" 0 vol "$6"
}

# finish PEAK_DB LENGTH_S LAYERS...: mixes the layers, takes out DC and rumble,
# fades both ends and sets the peak; -D: plain rounding, byte-identical rebuilds.
finish() {
  peak=$1
  length=$2
  shift 2
  if [ $# -gt 1 ]; then
    set -- -m "$@"
  fi
  sox -R -D "$@" -b 16 "$out" vol 0.5 highpass 60 trim 0 "$length" \
    fade h 0.002 "$length" 0.004 gain -n "$peak"
}

case $name in
  hold)
    # Picking up an orb: a round bloop, and a smaller bubble following it.
    bubble big.wav 0 0.1 330 900 1 q
    bubble small.wav 0.035 0.06 900 1700 0.45 l
    finish -23 0.1 "$work/big.wav" "$work/small.wav"
    ;;
  change)
    # Two orbs swapping: a soft pop, a short falling tone over a breath of
    # band-limited noise.
    layer tone.wav 0.05 sine 1100/620 fade h 0.0015 fade q 0 0.05 0.045
    layer air.wav 0.012 whitenoise vol 0.5 highpass 1800 lowpass 5000 fade l 0 0.012 0.012 vol 0.25
    finish -26 0.05 "$work/tone.wav" "$work/air.wav"
    ;;
  burst)
    # One bubble popping. It restarts on every frame of a drop, so nearly all
    # of it lies in its first 15 ms (a light rattle when repeated) and it is
    # silent by the time the next restart may cut it.
    bubble pop.wav 0 0.05 850 2400 1 l
    finish -31 0.05 "$work/pop.wav"
    ;;
  damage)
    # A hit: a soft thud that drops in pitch, a muffled knock of noise, and
    # two bubbles knocked loose.
    layer thud.wav 0.3 sine 150/48 fade h 0.003 fade q 0 0.3 0.27
    layer knock.wav 0.05 brownnoise lowpass 900 fade l 0 0.05 0.05 vol 0.6
    bubble rise1.wav 0.07 0.09 420 1000 0.25 q
    bubble rise2.wav 0.13 0.08 560 1300 0.18 q
    finish -25 0.3 "$work/thud.wav" "$work/knock.wav" "$work/rise1.wav" "$work/rise2.wav"
    ;;
  *)
    echo "effects.sh: unknown effect '$name'" >&2
    exit 1
    ;;
esac
