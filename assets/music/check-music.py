#!/usr/bin/env python3
"""Checks the rendered music folder: format, length, levels, DC, clean ends and
loop seams, and that the loudest mix a battle can make stays under full scale.

    check-music.py MUSIC_DIR

Music and jingles sit at one loudness (loudness.py, EBU R 128 integrated), the
boss tune's intro as loud as its looped section. The effects play well under
the music. A battle plays its music (or, at its end, a jingle) and may start
every effect on all of its buffers at once: even with every peak landing on
the same sample that sum stays under full scale. One-shots start and end at
silence, so that neither a start nor a cut clicks (loops open in the middle of
their sound: the game fades them in and out); no file carries a DC offset.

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

import loudness

RATE = 44100
FULL_SCALE = 32767
LOUDNESS = -23.0  # LUFS, as render-abc.sh sets it
LOUDNESS_TOLERANCE = 0.5
INTRO_TOLERANCE = 1.0  # LU between the boss intro and its looped section
EFFECTS_UNDER = 5.0  # LU at least between the music and one play of an effect
BURST_UNDER = 15.0  # the burst repeats every frame, so it is softer still
# The battle loads every sound with this many buffers (battle_scene.cpp).
BATTLE_BUFFERS = 3
BATTLE_MUSIC = ("battle", "boss", "clear", "gameover")
EFFECTS = ("hold", "change", "burst", "damage")
EDGE = 10  # the first and last ten samples (a quarter of a millisecond)...
EDGE_DB = -50.0  # ...stay below this
DC_DB = {"effect": -70.0, "one-shot": -60.0, "music": -60.0}
FRAME_S = 1 / 60
BURST_FRAME_DROP = 20.0  # dB the burst has fallen by when the next frame restarts it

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


def db(value):
    return 20 * math.log10(max(value, 1) / 32768)


def kind(name):
    if name in EFFECTS:
        return "effect"
    return "music" if EXPECTED[name][2] is not None else "one-shot"


def level_faults(name, path, channels):
    """Loudness, DC and clean ends of one file."""
    faults = []
    k = kind(name)
    lufs = loudness.integrated(str(path))
    if k == "effect":
        most = LOUDNESS - (BURST_UNDER if name == "burst" else EFFECTS_UNDER)
        if lufs > most:
            faults.append(f"{name}: {lufs:.1f} LUFS, want at most {most:.1f}")
    elif abs(lufs - LOUDNESS) > LOUDNESS_TOLERANCE:
        faults.append(f"{name}: {lufs:.1f} LUFS, want {LOUDNESS:.1f}")
    loop_ms = EXPECTED[name][2]
    if loop_ms:
        intro = loudness.integrated(str(path), 0, loop_ms / 1000)
        section = loudness.integrated(str(path), loop_ms / 1000)
        if abs(intro - section) > INTRO_TOLERANCE:
            faults.append(f"{name}: intro {intro:.1f} LUFS, looped section {section:.1f}")
    for c, x in enumerate(channels):
        dc = abs(sum(x) / len(x))
        if db(dc) > DC_DB[k]:
            faults.append(f"{name}: DC offset {db(dc):.1f} dBFS on channel {c}")
        if k != "music":
            for where, part in (("starts", x[:EDGE]), ("ends", x[-EDGE:])):
                edge = max(abs(v) for v in part)
                if db(edge) > EDGE_DB:
                    faults.append(f"{name}: {where} at {db(edge):.1f} dBFS, not at silence")
    if name == "burst":
        peak = max(abs(v) for v in channels[0])
        later = max(abs(v) for v in channels[0][int(FRAME_S * RATE):])
        if db(peak) - db(later) < BURST_FRAME_DROP:
            faults.append(f"burst: only {db(peak) - db(later):.1f} dB down after one frame")
    return faults, lufs


def worst_battle_mix(peaks):
    """Faults when the loudest battle mix, all peaks on one sample, reaches full scale."""
    effects = BATTLE_BUFFERS * sum(peaks[e] for e in EFFECTS)
    music = max(peaks[m] for m in BATTLE_MUSIC)
    total = music + effects
    print(f"worst battle mix: music {db(music):.1f} + effects {db(effects):.1f} "
          f"= {db(total):.1f} dBFS")
    if total >= FULL_SCALE:
        return [f"worst battle mix reaches {total} of {FULL_SCALE}"]
    return []


def check(folder):
    faults = []
    peaks = {}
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
        peaks[name] = peak
        if loop_ms is not None:
            faults += seam_faults(name, channels, loop_ms * RATE // 1000)
        level, lufs = level_faults(name, path, channels)
        faults += level
        print(f"{name:9} {seconds:7.3f} s  peak {db(peak):5.1f} dBFS  {lufs:6.1f} LUFS")
    if len(peaks) == len(EXPECTED):
        faults += worst_battle_mix(peaks)
    return faults


def main():
    faults = check(Path(sys.argv[1]))
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
