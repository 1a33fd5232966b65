#!/usr/bin/env python3
"""Checks the delivered music (encode-music.sh) against its WAV sources: each
encoded file decodes to as many samples as its source, in step with it (the
decoded waveform lines up with the source's at no offset), and a looped
tune's seam passes the rendered music's own seam check (check-music.py) on
the decoded samples, so that the codec's noise adds no click where the tune
jumps back, nor a larger error than the codec makes elsewhere in the tune
(the 99th percentile of its worst error in each 10 ms).

    check-encoded-music.py SOURCE-DIR ENCODED-DIR

Prints the seam and the codec's error of each tune; exits non-zero with one
line per fault.
"""

import importlib.util
import math
import subprocess
import sys
import tempfile
from pathlib import Path

spec = importlib.util.spec_from_file_location(
    "check_music", Path(__file__).resolve().parents[2] / "assets/music/check-music.py")
music = importlib.util.module_from_spec(spec)
sys.path.insert(0, str(Path(spec.origin).parent))
spec.loader.exec_module(music)

LAGS = range(-4, 5)
STEP_WINDOW = music.RATE // 2  # half a second in the middle of the tune


def decoded(path, into):
    subprocess.run(["sox", "-V1", "-t", "ogg", str(path), "-t", "wav", "-e", "signed",
                    "-b", "16", str(into)], check=True)
    return music.read(into)


def misfit(src, dec, lag, first):
    return sum((src[i] - dec[i + lag]) ** 2 for i in range(first, first + STEP_WINDOW))


def rms(values):
    return math.sqrt(sum(v * v for v in values) / max(len(values), 1))


def window_errors(x, y):
    """The worst error of each 10 ms of the tune, smallest first."""
    w = music.NEIGHBOURHOOD
    return sorted(max(abs(a - b) for a, b in zip(x[k:k + w], y[k:k + w]))
                  for k in range(0, len(x) - w, w))


def check_one(name, source, encoded, scratch):
    src = music.read(source)
    dec = decoded(encoded, scratch / f"{name}.wav")
    if len(dec[0]) != len(src[0]) or len(dec) != len(src):
        return [f"{name}: decodes to {len(dec[0])} samples of {len(dec)} channels, "
                f"its source has {len(src[0])} of {len(src)}"]
    faults = []
    middle = len(src[0]) // 2
    fits = {lag: misfit(src[0], dec[0], lag, middle) for lag in LAGS}
    best = min(fits, key=fits.get)
    if best != 0:
        faults.append(f"{name}: the decoded tune is {best} samples out of step with its source")
    noise = rms([s - d for s, d in zip(src[0][::16], dec[0][::16])])
    line = f"{name:9} {len(src[0])} samples, codec error {noise:.0f} RMS"
    loop_ms = music.EXPECTED.get(name, (0, 0, None))[2]
    if loop_ms is not None:
        loop = loop_ms * music.RATE // 1000
        around = music.NEIGHBOURHOOD
        seam_error = max(max(abs(s - d) for s, d in zip(x[-around:] + x[loop:loop + around],
                                                         y[-around:] + y[loop:loop + around]))
                         for x, y in zip(src, dec))
        jump = lambda x: abs(x[loop] - (2 * x[-1] - x[-2]))
        line += (f"; seam jump {max(jump(x) for x in src)} in the source, "
                 f"{max(jump(x) for x in dec)} decoded, codec error there at most {seam_error}")
        faults += music.seam_faults(name, dec, loop)
        elsewhere = max(window_errors(x, y)[-len(x) // around // 100] for x, y in zip(src, dec))
        line += f" (elsewhere {elsewhere})"
        if seam_error > elsewhere:
            faults.append(f"{name}: the codec errs by {seam_error} at the seam, "
                          f"by {elsewhere} elsewhere")
    print(line)
    return faults


def main():
    source_dir, encoded_dir = Path(sys.argv[1]), Path(sys.argv[2])
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for encoded in sorted(encoded_dir.glob("*.wav")):
            if encoded.read_bytes()[:4] == b"OggS":
                faults += check_one(encoded.stem, source_dir / encoded.name, encoded,
                                    Path(scratch))
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
