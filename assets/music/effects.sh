#!/bin/sh
# Synthesises one short battle effect with SoX: effects.sh NAME OUT.wav
# NAME is hold, change, burst or damage. Output: 44.1 kHz, 16-bit, mono.
#
# hold and change peak at -3 dBFS like the music. burst restarts on every frame
# of a drop and damage may start several times in one frame, so both sit lower
# to leave room when copies pile up.
set -eu

name=$1
out=$2

# -R seeds the noise generator and -D skips dither: a rebuild is byte-identical.
synth() {
  sox -R -D -n -r 44100 -b 16 -c 1 "$out" "$@"
}

case $name in
  hold)
    # A rounded "bloop" that rises as the orb leaves the board.
    synth synth 0.1 sine 520/1040 synth 0.1 sine amod 34 60 \
      lowpass 4000 fade h 0.004 0.1 0.05 gain -n -3
    ;;
  change)
    # A dry wooden tick with a falling edge. Linear sweeps: an exponential sweep
    # of a triangle wave leaves a large DC offset in this SoX.
    synth synth 0.05 triangle 1400:900 synth 0.05 sine mix 700:500 \
      lowpass 3500 fade q 0.002 0.05 0.035 gain -n -3
    ;;
  burst)
    # A soft bubble pop: a quick upward chirp with a gentle start, no noise.
    synth synth 0.05 sine 380/1500 lowpass 2500 fade h 0.004 0.05 0.03 gain -n -8
    ;;
  damage)
    # A thump that drops in pitch, struck by a short crack of noise: the two need
    # their own envelopes, so they are made apart and mixed.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT INT TERM
    sox -R -n -r 44100 -c 1 "$work/thump.wav" synth 0.3 sine 190/45 fade q 0.002 0.3 0.26
    sox -R -n -r 44100 -c 1 "$work/crack.wav" synth 0.3 brownnoise \
      lowpass 2500 fade q 0.001 0.09 0.08 pad 0 0.21 gain -6
    sox -R -D -m -v 0.5 "$work/thump.wav" -v 0.5 "$work/crack.wav" -b 16 "$out" \
      trim 0 0.3 gain -n -6
    ;;
  *)
    echo "effects.sh: unknown effect '$name'" >&2
    exit 1
    ;;
esac
