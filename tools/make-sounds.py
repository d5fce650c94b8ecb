#!/usr/bin/env python3
"""Synthesises the installation module's two answer sounds into data/program/Son/.

SonMM.wav   full marks: two rising bell-like tones, short and bright.
SonMCM.wav  nothing earned: a soft, low buzz that slides down.

Both are 16-bit PCM mono at 22050 Hz, well under a second, with short fades at both ends so that
cutting one off with the next (the module plays them asynchronously) never clicks. The output is
deterministic: running the tool again rewrites identical files.

Usage: tools/make-sounds.py [output folder]   (default: data/program/Son beside this tool)
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.70  # of full scale: loud enough to hear, far from clipping


def envelope(i, n, attack, release):
    """Raised-cosine fade-in and fade-out, in samples."""
    g = 1.0
    if i < attack:
        g *= 0.5 - 0.5 * math.cos(math.pi * i / attack)
    if i >= n - release:
        g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / release)
    return g


def chime(freq, seconds, decay):
    """A bell-ish tone: fundamental plus two soft partials, dying away exponentially."""
    n = int(RATE * seconds)
    partials = ((1.0, 1.0), (2.0, 0.35), (3.01, 0.12))
    norm = sum(a for _, a in partials)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials) / norm
        out.append(s * math.exp(-t / decay) * envelope(i, n, int(0.004 * RATE), int(0.03 * RATE)))
    return out


def full_marks():
    """Two rising tones a fourth apart, E6 then A6: a cheerful "ding-dong" going up."""
    first = chime(1318.5, 0.30, 0.12)
    second = chime(1760.0, 0.45, 0.16)
    gap = int(0.10 * RATE)  # the second tone starts while the first still rings
    total = [0.0] * (gap + len(second))
    for i, s in enumerate(first):
        total[i] += s * 0.8
    for i, s in enumerate(second):
        total[gap + i] += s
    return total


def nothing_earned():
    """A low buzz gliding from 196 Hz down to 131 Hz; odd harmonics only, rounded off."""
    seconds = 0.45
    n = int(RATE * seconds)
    f0, f1 = 196.0, 130.8
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / seconds)
        phase += 2 * math.pi * f / RATE
        # First three odd harmonics of a square wave, the upper ones tamed: a buzz, not a rasp.
        s = math.sin(phase) + math.sin(3 * phase) / 4.5 + math.sin(5 * phase) / 12.0
        s /= 1.3
        out.append(s * envelope(i, n, int(0.015 * RATE), int(0.12 * RATE)))
    return out


def write(path, samples):
    peak = max(abs(s) for s in samples)
    scale = PEAK * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    seconds = len(samples) / RATE
    if seconds >= 1.0:
        sys.exit(f"{path.name}: {seconds:.2f} s, an answer sound must stay under a second")
    print(f"{path}: {seconds:.3f} s")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data/program/Son"
    out.mkdir(parents=True, exist_ok=True)
    write(out / "SonMM.wav", full_marks())
    write(out / "SonMCM.wav", nothing_earned())


if __name__ == "__main__":
    main()
