#!/usr/bin/env python3
"""Loudness of a WAV file after ITU-R BS.1770 (the meter of EBU R 128).

    loudness.py FILE [FROM_S [TO_S]]   prints the integrated loudness in LUFS

SoX applies the two K-weighting filters (a high shelf and a high pass, their
coefficients worked out for the file's rate); this script gates and averages.
A mono file counts as the same signal on two loudspeakers, the way the game
plays it, which reads 3 dB louder than one channel alone.
A passage shorter than one 400 ms gating block has no integrated loudness; it
is measured as one block over its whole length instead.
"""

import array
import math
import subprocess
import sys

BLOCK_S, STEP_S = 0.4, 0.1
ABSOLUTE_GATE, RELATIVE_GATE = -70.0, -10.0
# Room below full scale for the shelf's +4 dB, given back in the sums.
HEADROOM = 0.25


def k_filters(rate):
    """SoX biquad arguments (b0 b1 b2 a0 a1 a2) of the two K-weighting stages."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_pass = [1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return shelf, high_pass


def weighted(path, start=0.0, end=None):
    """K-weighted samples per channel and the rate."""
    info = subprocess.run(["sox", "--i", "-r", path], capture_output=True, text=True, check=True)
    rate = int(float(info.stdout))
    channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True, text=True,
                                  check=True).stdout)
    trim = ["trim", f"{start}"] + ([f"={end}"] if end is not None else [])
    shelf, high_pass = k_filters(rate)
    out = subprocess.run(["sox", "-V1", path, "-t", "f32", "-"] + trim + ["vol", str(HEADROOM)] +
                         ["biquad"] + [repr(v) for v in shelf] + ["biquad"] +
                         [repr(v) for v in high_pass], capture_output=True, check=True).stdout
    data = array.array("f")
    data.frombytes(out)
    return [data[c::channels] for c in range(channels)], rate


def _power(channels, first, last):
    """Summed mean square of the channels over samples [first, last)."""
    n = max(last - first, 1)
    total = sum(math.fsum(v * v for v in x[first:last]) / n for x in channels)
    return total * (2 if len(channels) == 1 else 1) / (HEADROOM * HEADROOM)


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf


def integrated(path, start=0.0, end=None):
    """Gated integrated loudness in LUFS of the file, or of [start, end) seconds."""
    channels, rate = weighted(path, start, end)
    length = len(channels[0])
    block, step = int(BLOCK_S * rate), int(STEP_S * rate)
    if length < block:
        return _lufs(_power(channels, 0, length))
    # Mean squares of 100 ms steps, summed four at a time into 400 ms blocks.
    steps = [_power(channels, i, i + step) for i in range(0, length - step + 1, step)]
    blocks = [sum(steps[i:i + 4]) / 4 for i in range(len(steps) - 3)]
    kept = [p for p in blocks if _lufs(p) > ABSOLUTE_GATE]
    if not kept:
        return -math.inf
    gate = _lufs(sum(kept) / len(kept)) + RELATIVE_GATE
    kept = [p for p in kept if _lufs(p) > gate]
    return _lufs(sum(kept) / len(kept))


def main(argv):
    if len(argv) not in (2, 3, 4):
        sys.exit(__doc__)
    start = float(argv[2]) if len(argv) > 2 else 0.0
    end = float(argv[3]) if len(argv) > 3 else None
    print(f"{integrated(argv[1], start, end):.2f}")


if __name__ == "__main__":
    main(sys.argv)
