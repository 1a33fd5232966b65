#!/usr/bin/env python3
"""Listens to what SDL's disk audio driver wrote: raw S16LE stereo, 44.1 kHz.

  audio.py loud RAW SECONDS             RMS level of the last SECONDS written
  audio.py peak RAW                     the largest sample (dBFS) and how many
                                        samples sit at full scale
  audio.py starts RAW WAV               where (in seconds) WAV's opening is
                                        heard, one line each
  audio.py handover RAW OLD NEW SECONDS exit 0 when OLD was heard from its
                                        last start until NEW began from its
                                        start (with at most a second of silence
                                        between), and then NEW alone for
                                        SECONDS; otherwise prints why not

The mixer copies a lone sound at full volume bit for bit (same rate and
format as the game's mixer), so a sound is found by its exact bytes: any
other sound mixed in, or a sound that went on under another, changes them.
Only the first and last moments of a looping sound differ: the game fades a
loop in over FADE frames where it starts and out over as many where it stops.
"""
import array
import math
import sys
import wave

RATE, FRAME = 44100, 4
OPENING = RATE // 10  # frames of a sound that identify it...
SKIP = RATE // 10  # ...this far after its first sound
GAP = RATE  # frames of silence allowed while the next scene loads
FADE = 220  # frames of a loop's fade in or out (5 ms)


def samples(path):
    w = wave.open(path)
    if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, 2, 2):
        sys.exit("audio.py: %s is not 44.1 kHz 16-bit stereo" % path)
    return w.readframes(w.getnframes())


def starts(raw, sound):
    """Byte offsets in raw where sound begins. It is recognised by a stretch
    a little after its first sound: silence is found everywhere, and the
    tail of a short effect may still ring over its first instants."""
    lead = (len(sound) - len(sound.lstrip(b"\0"))) // FRAME * FRAME + SKIP * FRAME
    pattern = sound[lead:lead + OPENING * FRAME]
    found, at = [], raw.find(pattern)
    while at >= 0:
        if (at - lead) % FRAME == 0 and at >= lead:
            found.append(at - lead)
        at = raw.find(pattern, at + 1)
    return found


def rms(data):
    a = array.array("h")
    a.frombytes(data[:len(data) // 2 * 2])
    return math.sqrt(sum(v * v for v in a) / len(a)) if a else 0.0


def peak(data):
    a = array.array("h")
    a.frombytes(data[:len(data) // 2 * 2])
    if not a:
        return -math.inf, 0
    top = max(max(a), -min(a))
    clipped = sum(1 for v in a if v >= 32767 or v <= -32767)
    return 20 * math.log10(max(top, 1) / 32768), clipped


def handover(raw, old, new, seconds):
    old_starts = starts(raw, old)
    if not old_starts:
        return "the first sound was never heard"
    begin = old_starts[-1]
    after = [s for s in starts(raw, new) if s > begin]
    if not after:
        return "the second sound did not begin after the first"
    switch = after[0]
    # Up to the switch the first sound played on unbroken, but for the
    # silence while the next scene loads its pictures and sounds.
    # Its fade-in aside, and its fade-out when it stopped.
    heard = raw[begin:switch]
    same, step = FADE * FRAME, 1 << 16
    while step:
        if heard[same:same + step] == old[same:same + step] and same + step <= len(heard):
            same += step
        else:
            step //= 2
    gap = heard[same:]
    # (Where the fade begins is found to within a fade's length: its first
    # samples may round to the sound's own.)
    if len(gap) > GAP * FRAME or gap[2 * FADE * FRAME:].strip(b"\0"):
        return "the first sound broke off %.3f s before the switch" % (len(gap) / RATE / FRAME)
    want = seconds * RATE * FRAME
    if len(raw) - switch < want:
        return "only %.2f s written after the switch" % ((len(raw) - switch) / RATE / FRAME)
    # The first sound's fading tail may still sound under the opening.
    if raw[switch + FADE * FRAME:switch + want] != new[FADE * FRAME:want]:
        return "after the switch something else plays under the second sound"
    return None


def main(argv):
    if len(argv) == 4 and argv[1] == "loud":
        raw = open(argv[2], "rb").read()
        print("%.0f" % rms(raw[-int(float(argv[3]) * RATE) * FRAME:]))
    elif len(argv) == 3 and argv[1] == "peak":
        print("%.1f %d" % peak(open(argv[2], "rb").read()))
    elif len(argv) == 4 and argv[1] == "starts":
        raw = open(argv[2], "rb").read()
        for at in starts(raw, samples(argv[3])):
            print("%.3f" % (at / RATE / FRAME))
    elif len(argv) == 6 and argv[1] == "handover":
        why = handover(open(argv[2], "rb").read(), samples(argv[3]), samples(argv[4]),
                       int(argv[5]))
        if why:
            print(why)
            sys.exit(1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
