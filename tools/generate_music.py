#!/usr/bin/env python3
"""Makes the game's music and the menus' small sounds: a menu theme, one loop for each of
Floor1 to Floor3 and a boss theme, written as OGG (Vorbis) into content/Music/, and the
button click and the typing tick as WAV into content/Sounds/. Pure Python for the samples;
oggenc (Debian's vorbis-tools) for the encoding.

Every loop is a whole number of bars whose notes all end inside the loop, with a short
crossfade of the tail into the head, so the last sample joins the first without a click.

    python3 tools/generate_music.py
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_art import ROOT, write_wav  # noqa: E402

RATE = 22050
A4 = 440.0


def freq(semitones_from_a4):
    return A4 * 2 ** (semitones_from_a4 / 12)


def note(buf, start, length, f, amp, kind="square", decay=3.0):
    """Adds one note to buf from sample `start`, `length` samples long, ending at silence."""
    attack = int(0.005 * RATE)
    for i in range(length):
        t = i / RATE
        phase = (f * t) % 1.0
        if kind == "square":
            v = 1.0 if phase < 0.5 else -1.0
            v *= 0.35
        elif kind == "tri":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, i / attack) * math.exp(-t * decay)
        # the last 10 ms fade to nothing, so no note is cut off mid-wave
        tail = min(1.0, (length - i) / (0.01 * RATE))
        j = start + i
        if j < len(buf):
            buf[j] += v * amp * env * tail


def drum(buf, start, kind, rnd):
    n = int(0.12 * RATE)
    for i in range(n):
        t = i / RATE
        if kind == "kick":
            v = math.sin(2 * math.pi * (90 - 50 * t / 0.12) * t) * math.exp(-t * 30)
        else:
            v = rnd.uniform(-1, 1) * math.exp(-t * 60) * 0.5
        j = start + i
        if j < len(buf):
            buf[j] += v * 0.35


def song(seed, bpm, bars, scale, progression, lead_kind, bass_kind, drums, lead_density):
    rnd = random.Random(seed)
    beat = int(RATE * 60 / bpm)
    total = beat * 4 * bars
    buf = [0.0] * total
    for bar in range(bars):
        root = progression[bar % len(progression)]
        b0 = bar * 4 * beat
        # bass: root on each beat, the fifth on the off-beats
        for k in range(4):
            f = freq(root - 24 + (7 if k % 2 else 0))
            note(buf, b0 + k * beat, beat - int(0.02 * RATE), f, 0.22, bass_kind, decay=2.0)
        # pad: the chord, held for the bar
        for off in (0, scale[2], scale[4]):
            note(buf, b0, 4 * beat - int(0.02 * RATE), freq(root - 12 + off), 0.05, "sine", decay=0.4)
        # lead: eighth notes picked from the scale
        for k in range(8):
            if rnd.random() > lead_density:
                continue
            step = rnd.choice(scale)
            f = freq(root + step)
            note(buf, b0 + k * beat // 2, beat // 2 - int(0.01 * RATE), f, 0.12, lead_kind, decay=5.0)
        if drums:
            for k in range(4):
                drum(buf, b0 + k * beat, "kick" if k % 2 == 0 else "hat", rnd)
                drum(buf, b0 + k * beat + beat // 2, "hat", rnd)
    return seamless(normalise(buf))


def normalise(buf, peak=0.8):
    top = max(1e-9, max(abs(v) for v in buf))
    return [v * peak / top for v in buf]


def seamless(buf):
    """Crossfades the last 20 ms into the first 20 ms: the loop point is then inaudible."""
    n = int(0.02 * RATE)
    head, tail = buf[:n], buf[-n:]
    out = buf[n:]
    for i in range(n):
        k = i / n
        out[-n + i] = tail[i] * (1 - k) + head[i] * k
    return out


def check_loop(name, samples):
    """The step from the last sample back to the first is no bigger than the loop's own steps."""
    steepest = max(abs(b - a) for a, b in zip(samples, samples[1:]))
    join = abs(samples[0] - samples[-1])
    if join > steepest:
        sys.exit("%s: the loop jumps by %.3f where it joins (its steepest step is %.3f)" % (name, join, steepest))


def write_ogg(name, samples):
    check_loop(name, samples)
    path = os.path.join(ROOT, "Music", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    encoder = shutil.which("oggenc")
    if not encoder:
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "in.wav")
        with wave.open(raw, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))
        subprocess.run([encoder, "-Q", "-q", "3", "--serial", "1", "-o", path, raw], check=True)


MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]


def main():
    write_ogg("menu_theme.ogg", song(1, 84, 8, MINOR, [-9, -4, -7, -2], "tri", "sine", False, 0.45))
    write_ogg("floor1_theme.ogg", song(2, 112, 8, DORIAN, [-5, -5, -2, 0], "square", "tri", True, 0.6))
    write_ogg("floor2_theme.ogg", song(3, 100, 8, MINOR, [-7, -3, -5, -10], "square", "tri", True, 0.5))
    write_ogg("floor3_theme.ogg", song(4, 120, 8, DORIAN, [-2, -7, -4, -9], "tri", "square", True, 0.65))
    write_ogg("boss_theme.ogg", song(5, 148, 8, PHRYGIAN, [-8, -7, -8, -4], "square", "square", True, 0.8))
    # the menus: a short click and a soft tick for typed text
    click = [0.5 * math.sin(2 * math.pi * 1200 * i / RATE) * math.exp(-i / 200) for i in range(int(RATE * 0.05))]
    write_wav("click.wav", click)
    tick = [0.25 * math.sin(2 * math.pi * 2400 * i / RATE) * math.exp(-i / 80) for i in range(int(RATE * 0.02))]
    write_wav("type.wav", tick)


if __name__ == "__main__":
    main()
