#!/usr/bin/env python3
"""Synthesises ORVANT's own chime and alarm sounds into data/sounds/.

Each sound is a few struck bells: a sum of the inharmonic partials a bell rings with, each
dying away at its own rate. The output is the same on every run, so the committed files change
only when this script does. Needs nothing beyond Python's standard library.

    scripts/make-sounds.py            # rewrites data/sounds/*.wav
"""

import array
import math
import pathlib
import wave

RATE = 22050
PEAK = 0.55  # of full scale: pleasant, not startling

# A bell's partials relative to its strike note: (frequency ratio, loudness, seconds to fall
# to 1/e). The low hum rings longest, the high partials fade first.
PARTIALS = [
    (0.50, 0.35, 1.60),
    (1.00, 1.00, 1.00),
    (1.19, 0.45, 0.70),
    (1.50, 0.30, 0.60),
    (2.00, 0.50, 0.45),
    (2.51, 0.20, 0.30),
    (3.01, 0.15, 0.22),
    (4.16, 0.08, 0.15),
]


def bell(samples, start, note_hz, loudness, length):
    """Adds one strike of a bell at `start` seconds."""
    first = int(start * RATE)
    attack = int(0.004 * RATE)  # a soft edge instead of a click
    for i in range(int(length * RATE)):
        t = i / RATE
        value = 0.0
        for ratio, level, decay in PARTIALS:
            value += level * math.exp(-t / decay) * math.sin(2 * math.pi * note_hz * ratio * t)
        if i < attack:
            value *= i / attack
        at = first + i
        if at < len(samples):
            samples[at] += loudness * value


def render(name, seconds, strikes):
    samples = [0.0] * int(seconds * RATE)
    for start, note_hz, loudness in strikes:
        bell(samples, start, note_hz, loudness, seconds - start)
    fade = int(0.25 * RATE)  # ends in silence, whatever still rings
    for i in range(fade):
        samples[-fade + i] *= 1 - i / fade
    scale = PEAK * 32767 / max(abs(s) for s in samples)
    pcm = array.array("h", (int(round(s * scale)) for s in samples))
    if pcm.itemsize != 2:
        raise SystemExit("16-bit samples needed")
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "sounds" / name
    out.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        if array.array("h", [1]).tobytes()[0] != 1:
            pcm.byteswap()  # wave files are little-endian
        w.writeframes(pcm.tobytes())
    print(f"{out.name}: {seconds:.1f} s")


# On the hour: two bells, high then low.
render("hour.wav", 2.6, [(0.0, 659.3, 1.0), (0.55, 523.3, 1.0)])
# The quarter and half hours: one lighter bell.
render("quarter.wav", 1.5, [(0.0, 784.0, 1.0)])
# An alarm: three quick bright strikes rising, then a fourth, repeated by the alarm window.
render("alarm.wav", 1.8, [(0.0, 880.0, 0.9), (0.18, 1108.7, 0.9), (0.36, 1318.5, 1.0),
                          (0.72, 1318.5, 0.8)])
