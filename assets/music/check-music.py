#!/usr/bin/env python3
"""Checks the rendered music folder: format, length, peak level and loop seams.

    check-music.py MUSIC_DIR

A seam clicks when the sample after the jump is not where the waveform was
heading. The check extrapolates the last two samples before the end of the file
and compares the sample at the loop point with that guess; the error must stay
within twice what the music does from one sample to the next in the 10 ms on
either side of the seam, or the seam stands out as a click.
Exits non-zero with one line per fault.
"""

import array
import math
import sys
import wave
from pathlib import Path

RATE = 44100

# name: (min seconds, max seconds, loop-back ms or None for one-shots)
EXPECTED = {
    "mode": (30, 60, 0),
    "setumei": (30, 60, 0),
    "battle": (30, 60, 0),
    "boss": (30, 60, 10667),
    "hold": (0.05, 0.2, None),
    "change": (0.02, 0.1, None),
    "burst": (0.02, 0.1, None),
    "damage": (0.15, 0.5, None),
    "clear": (2, 4, None),
    "gameover": (2, 4, None),
}


def read(path):
    with wave.open(str(path), "rb") as w:
        if w.getframerate() != RATE or w.getsampwidth() != 2:
            raise ValueError(f"{path.name}: want 44100 Hz 16-bit, got "
                             f"{w.getframerate()} Hz {8 * w.getsampwidth()}-bit")
        channels = w.getnchannels()
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    return [data[c::channels] for c in range(channels)]


NEIGHBOURHOOD = RATE // 100


def prediction_errors(x, first, last):
    return [abs(x[i] - (2 * x[i - 1] - x[i - 2])) for i in range(max(first, 2), last)]


def seam_faults(name, channels, loop_sample):
    faults = []
    for c, x in enumerate(channels):
        guess = 2 * x[-1] - x[-2]
        error = abs(x[loop_sample] - guess)
        around = prediction_errors(x, len(x) - NEIGHBOURHOOD, len(x)) + prediction_errors(
            x, loop_sample + 2, loop_sample + NEIGHBOURHOOD)
        typical = max(around)
        if error > max(2 * typical, 64):
            faults.append(f"{name}: seam jumps by {error} on channel {c} "
                          f"(the music itself stays within {typical})")
    return faults


def check(folder):
    faults = []
    for name, (low, high, loop_ms) in EXPECTED.items():
        path = folder / f"{name}.wav"
        if not path.exists():
            faults.append(f"{name}: missing")
            continue
        try:
            channels = read(path)
        except ValueError as e:
            faults.append(str(e))
            continue
        seconds = len(channels[0]) / RATE
        if not low <= seconds <= high:
            faults.append(f"{name}: {seconds:.3f} s, want {low}-{high} s")
        peak = max(max(abs(v) for v in x) for x in channels)
        peak_db = 20 * math.log10(max(peak, 1) / 32768)
        if not -12 <= peak_db <= -2.5:
            faults.append(f"{name}: peak {peak_db:.1f} dBFS")
        if loop_ms is not None:
            faults += seam_faults(name, channels, loop_ms * RATE // 1000)
        print(f"{name:9} {seconds:7.3f} s  peak {peak_db:5.1f} dBFS")
    return faults


def main():
    faults = check(Path(sys.argv[1]))
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
