#!/usr/bin/env python3
"""Sets a rendered tune's loudness and writes it as 16-bit WAV.

    level.py IN.wav OUT.wav LUFS [INTRO_END LOOP_START]

The whole file is brought to LUFS integrated (see loudness.py). With
INTRO_END and LOOP_START (sample numbers), the intro [0, INTRO_END) is first
brought to the loudness of the looped section [LOOP_START, end), its gain
easing back to 1 over the last RAMP_S before INTRO_END, so that the samples
from INTRO_END on stay as they were (the loop seam borrows them).
Fails when the result would peak above PEAK_CEILING_DB.
"""

import array
import math
import os
import subprocess
import sys
import tempfile

import loudness

RAMP_S = 1.0
PEAK_CEILING_DB = -1.0


def read_f32(path):
    channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True, text=True,
                                  check=True).stdout)
    data = array.array("f")
    data.frombytes(subprocess.run(["sox", "-V1", path, "-t", "f32", "-"], capture_output=True,
                                  check=True).stdout)
    return data, channels


def write_f32(data, channels, rate, path, gain_db=0.0):
    subprocess.run(["sox", "-V1", "-D", "-t", "f32", "-r", str(rate), "-c", str(channels), "-",
                    "-b", "16", path, "gain", f"{gain_db}"], input=data.tobytes(), check=True)


def level_intro(data, channels, rate, intro_end, loop_start, path):
    intro = loudness.integrated(path, 0.0, intro_end / rate)
    section = loudness.integrated(path, loop_start / rate)
    gain = 10 ** ((section - intro) / 20)
    ramp = min(int(RAMP_S * rate), intro_end)
    for frame in range(intro_end):
        left = intro_end - frame
        g = gain if left > ramp else 1 + (gain - 1) * left / ramp
        for c in range(channels):
            data[frame * channels + c] *= g
    return section - intro


def main(argv):
    if len(argv) not in (4, 6):
        sys.exit(__doc__)
    src, out, target = argv[1], argv[2], float(argv[3])
    rate = int(float(subprocess.run(["sox", "--i", "-r", src], capture_output=True, text=True,
                                    check=True).stdout))
    data, channels = read_f32(src)
    with tempfile.TemporaryDirectory() as work:
        levelled = os.path.join(work, "levelled.wav")
        if len(argv) == 6:
            level_intro(data, channels, rate, int(argv[4]), int(argv[5]), src)
        subprocess.run(["sox", "-V1", "-t", "f32", "-r", str(rate), "-c", str(channels), "-",
                        "-e", "floating-point", "-b", "32", levelled], input=data.tobytes(),
                       check=True)
        gain_db = target - loudness.integrated(levelled)
    peak = max(abs(min(data)), abs(max(data)))
    peak_db = 20 * math.log10(peak) + gain_db if peak > 0 else -math.inf
    if peak_db > PEAK_CEILING_DB:
        sys.exit(f"level.py: {out} would peak at {peak_db:.1f} dBFS at {target} LUFS")
    write_f32(data, channels, rate, out, gain_db)


if __name__ == "__main__":
    main(sys.argv)
