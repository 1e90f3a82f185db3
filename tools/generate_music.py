#!/usr/bin/python3
"""Makes the game's music: a loop for each chapter of the tower, the main theme (the menu and
the closing message) and the boss theme, as stereo 44.1 kHz OGG (Vorbis) in Music/, and the
menus' button click and typing tick as WAV in Sounds/.

    /usr/bin/python3 tools/generate_music.py [--out DIR]

Each track is a small score (key, tempo, chords, a melody, bass, accompaniment and drums) played
by additive instruments. Every sound is written into the loop modulo its length, reverb and
echoes included, so what rings past the end comes back at the start: the loop is one period
of a periodic signal and joins without a click. The tracks are rendered in parallel processes
and levelled to the same RMS. Seeded random sources, fixed Ogg serial numbers and no dates
in the files: the same bytes on every run. Needs numpy (python3-numpy) and oggenc
(vorbis-tools).
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
import zlib
from multiprocessing import Pool

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402

RATE = 44100
MIN_SECONDS = 62.0     # every loop is at least this long (a minute, with room to spare)
TARGET_RMS = 0.11      # about -19 dBFS: the effects then sit several dB above the music
OGG_QUALITY = "3"
# The loop starts this long before its first downbeat, so its two ends meet between the tails
# of held notes rather than on the attack of a drum.
LEAD_IN = 0.03


# ---------------------------------------------------------------- pitches and chords

def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
        "G": 7, "G#": 8, "Ab": 8, "A": 9, "Bb": 10, "B": 11}
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
LYDIAN = [0, 2, 4, 6, 7, 9, 11]
NUMERALS = {"I": 0, "II": 2, "III": 4, "IV": 5, "V": 7, "VI": 9, "VII": 11}


def chord(symbol):
    """Semitones above the key's tonic of a chord written as a numeral: upper case major,
    lower case minor, 'b' before it lowers the root, 'o' after it diminished, '7' adds the
    seventh (minor seventh, major on a major chord written 'M7')."""
    s = symbol
    flat = s.startswith("b")
    s = s[1:] if flat else s
    seventh = None
    if s.endswith("M7"):
        seventh, s = 11, s[:-2]
    elif s.endswith("7"):
        seventh, s = 10, s[:-1]
    dim = s.endswith("o")
    s = s[:-1] if dim else s
    root = NUMERALS[s.upper()] - (1 if flat else 0)
    third = 4 if s.isupper() else 3
    fifth = 6 if dim else 7
    tones = [root, root + third, root + fifth]
    if seventh is not None:
        tones.append(root + seventh)
    return tones


def bar_scale(mode, tones):
    """The mode's pitch classes with any note a semitone off a chord tone bent onto it, so a
    melody over V in minor takes the raised seventh."""
    classes = {t % 12 for t in tones}
    out = set()
    for p in mode:
        near = [c for c in classes if min((p - c) % 12, (c - p) % 12) == 1 and c not in mode]
        out.add(near[0] if near else p)
    return sorted(out | classes)


# ---------------------------------------------------------------- instruments

_PHASES = np.random.default_rng(7).uniform(0, 2 * math.pi, 64)


def _env(n, attack, release):
    """Linear attack, held level, linear release over the last `release` seconds."""
    e = np.ones(n)
    a = min(n, max(1, int(attack * RATE)))
    e[:a] = np.linspace(0, 1, a, endpoint=False)
    r = max(1, min(n, int(release * RATE)))
    e[-r:] *= np.linspace(1, 0, r)
    return e


def _phase(f, t, vib_rate=0.0, vib_depth=0.0, vib_delay=0.0):
    ph = 2 * math.pi * f * t
    if vib_depth:
        ramp = np.clip((t - vib_delay) / 0.3, 0, 1)
        ph = ph + ramp * (vib_depth * f / vib_rate) * np.sin(2 * math.pi * vib_rate * t)
    return ph


def _harmonics(f, t, weights, decays=None, **vib):
    ph = _phase(f, t, **vib)
    out = np.zeros_like(t)
    for k, w in enumerate(weights, start=1):
        if w == 0 or f * k > 15000:
            continue
        s = np.sin(k * ph + _PHASES[k])
        if decays is not None:
            s *= np.exp(-decays[k - 1] * t)
        out += w * s
    return out


def _noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def _lowpass(x, a):
    """A one-pole low-pass run in blocks by an exponential kernel (a near 1: darker)."""
    k = int(min(len(x), max(8, 6 / (1 - a))))
    kernel = (1 - a) * a ** np.arange(k)
    return np.convolve(x, kernel)[: len(x)]


def inst_pluck(f, dur, bright=1.0):
    n = int((dur + 0.6) * RATE)
    t = np.arange(n) / RATE
    w = [1 / k ** (1.2 / bright) for k in range(1, 13)]
    d = [2.5 + 1.6 * k for k in range(1, 13)]
    x = _harmonics(f, t, w, d)
    return x * _env(n, 0.002, 0.05)


def inst_harp(f, dur):
    n = int((dur + 1.5) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0.45, 0.25, 0.12, 0.06, 0.03], [1.2 + 0.9 * k for k in range(1, 7)])
    return x * _env(n, 0.003, 0.2)


def inst_bell(f, dur):
    n = int((dur + 1.8) * RATE)
    t = np.arange(n) / RATE
    x = np.zeros(n)
    for ratio, w, dec in ((1, 1, 1.6), (2.0, 0.5, 2.4), (2.76, 0.35, 3.5), (5.4, 0.2, 6), (8.93, 0.1, 9)):
        x += w * np.sin(2 * math.pi * f * ratio * t + _PHASES[int(ratio * 3)]) * np.exp(-dec * t)
    return x * _env(n, 0.001, 0.1) * 0.7


def inst_mallet(f, dur):
    n = int((dur + 0.8) * RATE)
    t = np.arange(n) / RATE
    x = np.sin(2 * math.pi * f * t) * np.exp(-3.5 * t) + 0.25 * np.sin(2 * math.pi * f * 4 * t) * np.exp(-12 * t)
    return x * _env(n, 0.001, 0.08)


def inst_flute(f, dur):
    n = int((dur + 0.15) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0.28, 0.1, 0.04], vib_rate=5.0, vib_depth=0.006, vib_delay=0.25)
    breath = _lowpass(_noise(n, 11), 0.9) * 0.15
    return (x + breath) * _env(n, 0.07, 0.12)


def inst_reed(f, dur):
    n = int((dur + 0.1) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0.05, 0.45, 0.04, 0.25, 0.03, 0.12], vib_rate=5.5, vib_depth=0.004, vib_delay=0.2)
    return x * _env(n, 0.03, 0.08) * 0.8


def inst_brass(f, dur):
    n = int((dur + 0.12) * RATE)
    t = np.arange(n) / RATE
    env = _env(n, 0.05, 0.1)
    ph = _phase(f, t, vib_rate=5.0, vib_depth=0.004, vib_delay=0.3)
    # the swell opens the tone: upper harmonics grow with the envelope
    x = np.zeros(n)
    for k in range(1, 11):
        if f * k > 15000:
            break
        x += (1 / k) * np.sin(k * ph + _PHASES[k]) * env ** (1 + 0.35 * k)
    return x * 0.9


def inst_strings(f, dur):
    n = int((dur + 0.45) * RATE)
    t = np.arange(n) / RATE
    x = np.zeros(n)
    for cents in (-7, 0, 6):
        x += _harmonics(f * 2 ** (cents / 1200), t, [1 / k for k in range(1, 11)], vib_rate=4.8, vib_depth=0.003)
    return x * _env(n, 0.35, 0.45) / 3


def inst_choir(f, dur):
    n = int((dur + 0.6) * RATE)
    t = np.arange(n) / RATE
    # an open "ah": harmonics weighted by three formants
    w = []
    for k in range(1, 25):
        h = f * k
        w.append(sum(a / (1 + ((h - c) / bw) ** 2) for c, bw, a in ((750, 130, 1), (1200, 160, 0.6), (2600, 260, 0.25))))
    top = max(w)
    w = [v / top for v in w]
    x = np.zeros(n)
    for cents, rate in ((-9, 4.6), (0, 5.1), (8, 5.5)):
        x += _harmonics(f * 2 ** (cents / 1200), t, w, vib_rate=rate, vib_depth=0.005)
    return x * _env(n, 0.5, 0.6) / 3


def inst_organ(f, dur):
    n = int((dur + 0.08) * RATE)
    t = np.arange(n) / RATE
    x = np.zeros(n)
    for ratio, w in ((0.5, 0.6), (1, 1), (2, 0.7), (3, 0.35), (4, 0.4), (6, 0.15), (8, 0.2)):
        if f * ratio < 12000:
            x += w * np.sin(2 * math.pi * f * ratio * t + _PHASES[int(ratio * 2)])
    return x * _env(n, 0.015, 0.07) * 0.45


def inst_drone(f, dur):
    n = int((dur + 1.0) * RATE)
    t = np.arange(n) / RATE
    x = np.zeros(n)
    for cents in (-5, 4):
        x += _harmonics(f * 2 ** (cents / 1200), t, [1, 0.5, 0.3, 0.15, 0.08, 0.04])
    wobble = 1 + 0.15 * np.sin(2 * math.pi * 0.13 * t)
    return x * wobble * _env(n, 1.2, 1.0) / 2


def inst_bass(f, dur):
    n = int((dur + 0.1) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0.5, 0.22, 0.1], [0.6, 1.5, 2.5, 3.5])
    return x * _env(n, 0.006, 0.06)


def inst_synth_bass(f, dur):
    n = int((dur + 0.05) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1 / k for k in range(1, 9)], [1 + 3 * k for k in range(8)])
    return np.tanh(1.5 * x) * _env(n, 0.004, 0.04)


def inst_lead(f, dur):
    n = int((dur + 0.08) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7, 0, 1 / 9], vib_rate=6.0, vib_depth=0.006, vib_delay=0.15)
    return x * _env(n, 0.01, 0.06) * 0.8


def inst_pizz(f, dur):
    n = int((0.35 + min(dur, 0.3)) * RATE)
    t = np.arange(n) / RATE
    x = _harmonics(f, t, [1, 0.4, 0.2, 0.1], [9, 14, 20, 26])
    return x * _env(n, 0.002, 0.05)


# drums: one fixed hit each, cached, made louder or softer by the velocity
def drum_kick(_):
    n = int(0.35 * RATE)
    t = np.arange(n) / RATE
    f = 45 + 85 * np.exp(-t * 28)
    return np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.exp(-t * 9) * _env(n, 0.001, 0.03)


def drum_snare(_):
    n = int(0.25 * RATE)
    t = np.arange(n) / RATE
    noise = _noise(n, 21)
    noise = noise - _lowpass(noise, 0.8)
    tone = np.sin(2 * math.pi * 190 * t) * np.exp(-t * 25)
    return (0.8 * noise * np.exp(-t * 18) + 0.6 * tone) * _env(n, 0.001, 0.02)


def drum_hat(_):
    n = int(0.08 * RATE)
    t = np.arange(n) / RATE
    noise = _noise(n, 31)
    noise = noise - _lowpass(noise, 0.5)
    return noise * np.exp(-t * 60) * 0.45


def drum_shaker(_):
    n = int(0.09 * RATE)
    t = np.arange(n) / RATE
    noise = _noise(n, 33)
    noise = noise - _lowpass(noise, 0.6)
    return noise * np.sin(math.pi * np.clip(t / 0.09, 0, 1)) * 0.35


def drum_tom(_):
    n = int(0.6 * RATE)
    t = np.arange(n) / RATE
    f = 70 + 40 * np.exp(-t * 12)
    body = np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.exp(-t * 5)
    skin = _lowpass(_noise(n, 41), 0.7) * np.exp(-t * 30) * 0.5
    return (body + skin) * _env(n, 0.001, 0.05)


def drum_timpani(_):
    n = int(1.2 * RATE)
    t = np.arange(n) / RATE
    x = sum(w * np.sin(2 * math.pi * 73.4 * r * t) * np.exp(-d * t)
            for r, w, d in ((1, 1, 2.5), (1.5, 0.5, 3.5), (1.98, 0.3, 4.5)))
    return (x + _lowpass(_noise(n, 45), 0.8) * np.exp(-t * 25)) * _env(n, 0.002, 0.1) * 0.8


def drum_tick(_):
    n = int(0.05 * RATE)
    t = np.arange(n) / RATE
    return (np.sin(2 * math.pi * 2100 * t) + 0.6 * np.sin(2 * math.pi * 3300 * t)) * np.exp(-t * 160) * 0.55


def drum_tock(_):
    n = int(0.07 * RATE)
    t = np.arange(n) / RATE
    return (np.sin(2 * math.pi * 1150 * t) + 0.5 * np.sin(2 * math.pi * 1800 * t)) * np.exp(-t * 110) * 0.6


def drum_drip(_):
    n = int(0.12 * RATE)
    t = np.arange(n) / RATE
    f = 900 + 1400 * (1 - np.exp(-t * 40))
    return np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.exp(-t * 45) * 0.6


def drum_crash(_):
    n = int(1.6 * RATE)
    t = np.arange(n) / RATE
    noise = _noise(n, 51)
    noise = noise - _lowpass(noise, 0.3)
    return noise * np.exp(-t * 2.8) * _env(n, 0.002, 0.2) * 0.35


def drum_frame(_):
    n = int(0.3 * RATE)
    t = np.arange(n) / RATE
    f = 110 + 30 * np.exp(-t * 20)
    return (np.sin(2 * math.pi * np.cumsum(f) / RATE) * np.exp(-t * 12)
            + 0.3 * _lowpass(_noise(n, 61), 0.6) * np.exp(-t * 40)) * 0.9


INSTRUMENTS = {
    "pluck": inst_pluck, "harp": inst_harp, "bell": inst_bell, "mallet": inst_mallet, "flute": inst_flute,
    "reed": inst_reed, "brass": inst_brass, "strings": inst_strings, "choir": inst_choir, "organ": inst_organ,
    "drone": inst_drone, "bass": inst_bass, "synth_bass": inst_synth_bass, "lead": inst_lead, "pizz": inst_pizz,
    "kick": drum_kick, "snare": drum_snare, "hat": drum_hat, "shaker": drum_shaker, "tom": drum_tom,
    "timpani": drum_timpani, "tick": drum_tick, "tock": drum_tock, "drip": drum_drip, "crash": drum_crash,
    "frame": drum_frame,
}
DRUMS = {"kick", "snare", "hat", "shaker", "tom", "timpani", "tick", "tock", "drip", "crash", "frame"}


# ---------------------------------------------------------------- the score

class Score:
    """Notes in beats, rendered into a loop of `bars` bars."""

    def __init__(self, name, bpm, beats_per_bar, bars_wanted=None, unit=4):
        self.name = name
        self.bpm = bpm
        self.beats = beats_per_bar
        bar_s = beats_per_bar * 60 / bpm
        # whole forms of `unit` bars, so the music's sections come round with the loop
        bars = bars_wanted or unit * math.ceil(MIN_SECONDS / bar_s / unit)
        self.bars = bars
        self.length = int(round(bars * bar_s * RATE))
        self.notes = []  # (instrument, midi, start beat, length in beats, velocity, pan, reverb send)
        self.rng = np.random.default_rng(zlib.crc32(name.encode()))
        self.reverb = (1.6, 0.25)   # seconds to fade, wet level
        self.echo = None            # (seconds, feedback, level)

    def add(self, inst, midi, beat, length, vel=1.0, pan=0.0, send=1.0, human=True):
        if human and inst not in ("tick", "tock"):
            beat += float(self.rng.normal(0, 0.006))
            vel *= float(1 + self.rng.normal(0, 0.06))
        self.notes.append((inst, midi, beat, length, vel, pan, send))

    def drums(self, patterns, bars, vel=1.0, pan=None, send=0.4):
        """patterns: {drum: "x..o...."} one bar each, 'x' full, 'o' soft; over the given bars."""
        pans = pan or {}
        for bar in bars:
            for drum, pat in patterns.items():
                step = self.beats / len(pat)
                for i, c in enumerate(pat):
                    if c in "xo":
                        self.add(drum, 0, bar * self.beats + i * step, step, vel * (1.0 if c == "x" else 0.55),
                                 pans.get(drum, 0.0), send)

    def render(self):
        n = self.length
        beat_s = 60 / self.bpm
        cache = {}
        dry = np.zeros((2, n))
        send = np.zeros(n)
        for inst, midi, beat, length, vel, pan, amount in self.notes:
            key = (inst, midi if inst not in DRUMS else 0, round(length * beat_s, 2))
            if key not in cache:
                fn = INSTRUMENTS[inst]
                cache[key] = fn(hz(midi)) if inst in DRUMS else fn(hz(midi), max(0.05, key[2] - 0.02))
            x = cache[key] * vel
            start = int(round((beat * beat_s + LEAD_IN) * RATE)) % n
            angle = (pan + 1) * math.pi / 4
            for ch, g in enumerate((math.cos(angle), math.sin(angle))):
                _wrap_add(dry[ch], start, x * g)
            if amount:
                _wrap_add(send, start, x * amount)
        wet = self._reverb(send)
        out = dry + wet
        if self.echo:
            delay, feedback, level = self.echo
            d = int(delay * RATE)
            echoes = np.zeros_like(out)
            g = level
            for k in range(1, 6):
                # the echoes swap sides as they fade
                echoes += g * np.roll(out[::-1] if k % 2 else out, k * d, axis=1)
                g *= feedback
            out = out + echoes
        return master(out)

    def _reverb(self, send):
        seconds, level = self.reverb
        n = len(send)
        m = min(n, int(seconds * 1.5 * RATE))
        t = np.arange(m) / RATE
        size = 1 << (n + m - 1).bit_length()  # a fast transform's length
        spectrum = np.fft.rfft(send, size)
        freqs = np.fft.rfftfreq(size, 1 / RATE)
        damp = 1 / (1 + (freqs / 5000) ** 2)
        out = []
        for seed in (101, 202):
            ir = _noise(m, seed) * np.exp(-6.9 * t / seconds)
            ir[: int(0.015 * RATE)] = 0  # the first reflections come a little late
            ir *= level / math.sqrt(np.sum(ir ** 2))
            wet = np.fft.irfft(spectrum * np.fft.rfft(ir, size) * damp, size)
            # what rings past the loop's end sounds again at its start
            wet[:m] += wet[n:n + m]
            out.append(wet[:n])
        return np.array(out)


def _wrap_add(buf, start, x):
    n = len(buf)
    while len(x):
        take = min(len(x), n - start)
        buf[start:start + take] += x[:take]
        x = x[take:]
        start = 0


def master(x):
    """Levels to the target RMS, rounding the rare peaks off with a soft knee."""
    for _ in range(3):
        x = x * (TARGET_RMS / math.sqrt(np.mean(x ** 2)))
        knee = 0.75
        a = np.abs(x)
        over = a > knee
        x = np.where(over, np.sign(x) * (knee + (1 - knee) * np.tanh((a - knee) / (1 - knee))), x)
    return np.clip(x * (TARGET_RMS / math.sqrt(np.mean(x ** 2))), -0.999, 0.999)


# ---------------------------------------------------------------- writing melodies

CALM_44 = [[2, 2], [3, 1], [1, 1, 2], [1.5, 0.5, 2], [2, 1, 1], [4]]
BUSY_44 = [[1, 1, 1, 1], [0.5, 0.5, 1, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 0.5, 0.5, 1, 1],
           [1, 1, 0.5, 0.5, 1]]
WALTZ = [[2, 1], [1, 1, 1], [3], [1.5, 0.5, 1], [1, 2]]
JIG = [[3, 3], [2, 1, 2, 1], [1, 1, 1, 3], [2, 1, 3], [1, 1, 1, 1, 1, 1], [3, 1, 1, 1]]


class Phrase:
    """Four bars of melody over four chords: a two-bar idea, its answer, a cadence."""

    def __init__(self, rng, chords, mode, rhythms, lo, hi, beats, rest=0.0, end_on_tonic=True):
        self.notes = []  # (beat within the phrase, length, semitones over the tonic, or None for a rest)
        prev = (lo + hi) // 2
        direction = 1
        idea = [list(rhythms[int(rng.integers(len(rhythms)))]) for _ in range(2)]
        bars = [idea[0], idea[1], idea[0], [beats] if beats != 6 else [3, 3]]
        if beats == 4:
            bars[3] = [2, 2] if rng.random() < 0.5 else [3, 1]
        for b, rhythm in enumerate(bars):
            tones = chord(chords[b])
            scale = bar_scale(mode, tones)
            cands = [p for p in range(lo, hi + 1) if p % 12 in scale]
            chord_cands = [p for p in cands if p % 12 in {t % 12 for t in tones}]
            at = 0.0
            for i, length in enumerate(rhythm):
                strong = at == 0 or (beats == 4 and at == 2) or (beats == 6 and at == 3)
                last = b == 3 and i == len(rhythm) - 1
                if last and end_on_tonic:
                    pool = [p for p in cands if p % 12 == 0] or chord_cands
                    p = min(pool, key=lambda q: abs(q - prev))
                elif strong:
                    near = sorted(chord_cands, key=lambda q: (abs(q - prev), q))[:3]
                    p = near[int(rng.integers(len(near)))]
                else:
                    if rng.random() < 0.25:
                        direction = -direction
                    idx = min(range(len(cands)), key=lambda k: abs(cands[k] - prev))
                    idx += direction * (1 if rng.random() < 0.7 else 2)
                    if idx < 0 or idx >= len(cands):
                        direction = -direction
                        idx = max(0, min(len(cands) - 1, idx + 2 * direction))
                    p = cands[idx]
                silent = (not strong) and rest and rng.random() < rest
                self.notes.append((b * beats + at, length, None if silent else p))
                if not silent:
                    prev = p
                at += length


def play_phrase(score, phrase, bar, inst, tonic, vel=0.8, pan=0.0, octave=0, send=1.0, legato=0.95):
    for beat, length, p in phrase.notes:
        if p is not None:
            score.add(inst, tonic + p + 12 * octave, bar * score.beats + beat, length * legato, vel, pan, send)


def play_written(score, bars_of_notes, bar, inst, tonic, mode, chords, vel=0.8, pan=0.0, octave=0, send=1.0,
                 legato=0.95):
    """A written melody: per bar, (scale degree, beats) pairs; degree 7 is the octave. Notes
    take the bar's chord's bent scale (the raised seventh over V)."""
    for k, notes in enumerate(bars_of_notes):
        scale = bar_scale(mode, chord(chords[k % len(chords)]))
        at = 0.0
        for degree, length in notes:
            if degree is not None:
                octave_shift, step = divmod(degree, 7)
                base = mode[step]
                bent = [s for s in scale if abs(s - base) == 1 and s not in mode]
                semis = (bent[0] if bent else base) + 12 * octave_shift
                score.add(inst, tonic + semis + 12 * octave, (bar + k) * score.beats + at, length * legato, vel, pan,
                          send)
            at += length


def play_chords(score, chords, bar, inst, tonic, vel=0.35, pan_spread=0.6, octave=0, length=None, send=1.0,
                beats=None):
    """Each chord held for its bar (or `length` beats), its notes spread across the stereo field."""
    for k, c in enumerate(chords):
        tones = chord(c)
        for i, t in enumerate(tones[:4]):
            pan = -pan_spread + 2 * pan_spread * i / max(1, len(tones[:4]) - 1)
            midi = tonic + (t % 12) + 12 * octave
            for start in (beats or [0]):
                score.add(inst, midi, (bar + k) * score.beats + start, length or score.beats, vel, pan, send,
                          human=False)


def play_bass(score, chords, bar, inst, tonic, pattern, vel=0.8, octave=-2):
    """pattern: (beat, beats long, 'r' root, '5' fifth, '8' octave) per bar."""
    for k, c in enumerate(chords):
        root = chord(c)[0] % 12
        root -= 12 if root > 6 else 0  # the bass stays near the tonic, below it or above
        for beat, length, which in pattern:
            off = {"r": 0, "5": 7, "8": 12, "3": chord(c)[1] - chord(c)[0]}[which]
            score.add(inst, tonic + root + off + 12 * octave, (bar + k) * score.beats + beat, length, vel, 0.0, 0.3)


def play_arpeggio(score, chords, bar, inst, tonic, order, step, vel=0.4, pan=0.3, octave=0, send=1.0, length=None):
    """Chord tones in the given order (indexes, 3 is the octave of the root) every `step` beats."""
    for k, c in enumerate(chords):
        tones = chord(c)
        tones = tones[:3] + [tones[0] + 12, tones[1] + 12, tones[2] + 12]
        count = int(round(score.beats / step))
        for i in range(count):
            t = tones[order[i % len(order)]]
            score.add(inst, tonic + (tones[0] % 12) - tones[0] + t + 12 * octave,
                      (bar + k) * score.beats + i * step, length or step * 1.5, vel, pan, send)


# ---------------------------------------------------------------- the main theme

# Sixteen bars in E minor's degrees (0 the tonic, 7 its octave), over THEME_CHORDS.
THEME = [
    [(0, 1), (4, 1.5), (3, 0.5), (2, 1)], [(5, 2), (4, 1), (3, 1)], [(4, 1.5), (6, 0.5), (4, 1), (2, 1)],
    [(3, 3), (1, 1)], [(0, 1), (4, 1.5), (3, 0.5), (2, 1)], [(5, 1), (7, 1.5), (5, 0.5), (3, 1)],
    [(4, 1.5), (3, 0.5), (2, 1), (1, 1)], [(0, 3), (-3, 1)],
    [(6, 1.5), (4, 0.5), (2, 1), (4, 1)], [(3, 2), (1, 1), (3, 1)], [(5, 1), (7, 1), (6, 1), (5, 1)],
    [(4, 3), (6, 1)], [(7, 1.5), (6, 0.5), (5, 1), (4, 1)], [(3, 1.5), (1, 0.5), (3, 1), (4, 1)],
    [(2, 1.5), (1, 0.5), (-1, 1), (1, 1)], [(0, 4)],
]
THEME_CHORDS = ["i", "bVI", "bIII", "bVII", "i", "iv", "V", "i", "bIII", "bVII", "iv", "V", "bVI", "bVII", "V", "i"]


# ---------------------------------------------------------------- the tracks

def cursed_forest():
    """Slow, minor, sparse: a lone flute over a drone, wisps of bells in the dark."""
    s = Score("cursed_forest", 64, 4)
    s.reverb = (3.2, 0.45)
    tonic, mode = NOTE["D"] + 60, MINOR
    prog = ["i", "bVI", "iv", "i", "i", "bVII", "bVI", "v"]
    a = Phrase(s.rng, prog[:4], mode, CALM_44, 0, 15, 4, rest=0.35)
    b = Phrase(s.rng, prog[4:], mode, CALM_44, 2, 17, 4, rest=0.35)
    for bar in range(s.bars):
        s.add("drone", tonic - 24, bar * 4, 4.6, 0.5, -0.3, 0.8, human=False)
        s.add("drone", tonic - 17, bar * 4, 4.6, 0.3, 0.3, 0.8, human=False)
    play_chords(s, (prog * s.bars)[: s.bars], 0, "strings", tonic - 12, vel=0.12)
    for bar in range(0, s.bars, 4):
        play_phrase(s, a if bar % 8 == 0 else b, bar, "flute", tonic, vel=0.55, pan=-0.15)
    for bar in range(1, s.bars, 2):  # will-o'-wisps
        pc = chord(prog[bar % 8])
        s.add("bell", tonic + 24 + pc[int(s.rng.integers(3))] % 12, bar * 4 + 2.5, 1, 0.4, 0.7, 1.5)
    return s


def village():
    """A folk dance in A minor, in six-eight: plucked strings, a frame drum, a shaker."""
    s = Score("village", 312, 6, unit=16)  # eighth notes: a dotted quarter at 104
    s.reverb = (1.0, 0.18)
    tonic, mode = NOTE["A"] + 60, DORIAN
    prog_a = ["i", "bVII", "i", "V"]
    prog_b = ["bIII", "bVII", "iv", "V"]
    a = Phrase(s.rng, prog_a, mode, JIG, 0, 14, 6)
    b = Phrase(s.rng, prog_b, mode, JIG, 3, 17, 6)
    form = "AABA"
    for bar in range(0, s.bars, 4):
        letter = form[(bar // 4) % len(form)]
        prog, ph = (prog_a, a) if letter == "A" else (prog_b, b)
        play_phrase(s, ph, bar, "pluck", tonic, vel=0.7, pan=-0.25, legato=0.9)
        if (bar // 16) % 2 == 1:  # the second time round a harp doubles the tune an octave down
            play_phrase(s, ph, bar, "harp", tonic - 12, vel=0.3, pan=0.4)
        play_bass(s, prog, bar, "bass", tonic, [(0, 2.5, "r"), (3, 2.5, "5")], vel=0.75)
        play_chords(s, prog, bar, "pluck", tonic - 12, vel=0.16, pan_spread=0.5, length=1, beats=[1, 2, 4, 5])
    s.drums({"frame": "x..o..", "shaker": "oxooxo"}, range(s.bars),
            pan={"shaker": 0.5, "frame": -0.1})
    return s


def clock_tower():
    """A ticking ostinato in G minor, quick: tick and tock, a music-box figure, pizzicato."""
    s = Score("clock_tower", 138, 4, unit=8)
    s.reverb = (1.4, 0.22)
    tonic, mode = NOTE["G"] + 60, MINOR
    prog_a = ["i", "iv", "bVII", "bIII"]
    prog_b = ["bVI", "iv", "V", "V"]
    a = Phrase(s.rng, prog_a, mode, BUSY_44, 2, 16, 4)
    b = Phrase(s.rng, prog_b, mode, BUSY_44, 4, 19, 4, end_on_tonic=False)
    for bar in range(0, s.bars, 4):
        second = (bar // 4) % 4 == 2
        prog, ph = (prog_b, b) if second else (prog_a, a)
        if bar >= 4:
            play_phrase(s, ph, bar, "reed", tonic, vel=0.55, pan=-0.2)
        play_arpeggio(s, prog, bar, "bell", tonic + 12, [0, 2, 1, 3, 2, 1, 0, 2], 0.5, vel=0.22, pan=0.45)
        play_bass(s, prog, bar, "pizz", tonic, [(0, 1, "r"), (1, 1, "5"), (2, 1, "8"), (3, 1, "5")], vel=0.75)
        play_chords(s, prog, bar, "strings", tonic - 12, vel=0.1)
    s.drums({"tick": "x.x.x.x.", "tock": ".x.x.x.x"}, range(s.bars), vel=1.8, pan={"tick": -0.4, "tock": 0.4},
            send=0.2)
    s.drums({"kick": "x.......x......."}, range(4, s.bars), vel=0.6)
    s.drums({"hat": "..x...x...x...x."}, range(4, s.bars), vel=1.2, pan={"hat": 0.3})
    return s


def bridge():
    """Broad and heroic in E flat major: horns, strings, timpani and driving drums."""
    s = Score("bridge", 120, 4, unit=16)
    s.reverb = (1.8, 0.25)
    tonic, mode = NOTE["Eb"] + 60, MAJOR
    prog_a = ["I", "V", "vi", "IV"]
    prog_b = ["I", "bVII", "IV", "V"]
    a = Phrase(s.rng, prog_a, mode, CALM_44 + [[1.5, 0.5, 1, 1]], -3, 12, 4)
    b = Phrase(s.rng, prog_b, mode, CALM_44 + [[1.5, 0.5, 1, 1]], 0, 14, 4)
    for bar in range(0, s.bars, 4):
        letter = "AABA"[(bar // 4) % 4]
        prog, ph = (prog_a, a) if letter == "A" else (prog_b, b)
        play_phrase(s, ph, bar, "brass", tonic, vel=0.8, pan=-0.1)
        if (bar // 16) % 2:
            play_phrase(s, ph, bar, "strings", tonic + 12, vel=0.35, pan=0.3)
        play_chords(s, prog, bar, "strings", tonic - 12, vel=0.2)
        play_bass(s, prog, bar, "bass", tonic, [(0, 1.5, "r"), (1.5, 0.5, "r"), (2, 1.5, "5"), (3.5, 0.5, "r")])
        s.add("timpani", 0, bar * 4, 1, 0.55, 0.0, 0.6)
    s.drums({"tom": "x.ox..o.x.ox.ooo", "kick": "x.....x.x......."}, range(s.bars), pan={"tom": -0.3})
    s.drums({"snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.o."}, range(s.bars), vel=1.7, pan={"hat": 0.4})
    for bar in range(0, s.bars, 8):
        s.add("crash", 0, bar * 4, 2, 0.7, 0.3, 0.5)
    return s


def cave():
    """Echoing, percussive and low in F sharp minor: toms and drips, a mallet in the dark."""
    s = Score("cave", 88, 4, unit=8)
    s.reverb = (3.5, 0.4)
    s.echo = (60 / 88 * 0.75, 0.5, 0.35)
    tonic, mode = NOTE["F#"] + 48, MINOR
    prog = ["i", "i", "bVI", "bVII", "i", "iv", "bVI", "V"]
    a = Phrase(s.rng, prog[:4], mode, CALM_44, 7, 22, 4, rest=0.3)
    b = Phrase(s.rng, prog[4:], mode, CALM_44, 7, 22, 4, rest=0.3)
    for bar in range(0, s.bars, 8):
        play_phrase(s, a, bar, "mallet", tonic, vel=1.0, pan=-0.3, send=1.2)
        play_phrase(s, b, bar + 4, "mallet", tonic, vel=1.0, pan=-0.3, send=1.2)
        play_bass(s, prog, bar, "bass", tonic, [(0, 1.5, "r"), (1.5, 1, "r"), (3, 1, "5")], vel=0.6, octave=-1)
        for k, c in enumerate(prog):
            s.add("drone", tonic - 12 + chord(c)[0] % 12, (bar + k) * 4, 4.2, 0.25, 0.0, 0.7, human=False)
    s.drums({"tom": "x.....o...x..o..", "frame": "....x.......x..o"}, range(s.bars), pan={"frame": 0.35})
    for bar in range(s.bars):
        for _ in range(2):
            at = bar * 4 + float(s.rng.integers(0, 16)) / 4
            s.add("drip", 0, at, 0.3, 0.6 + 0.3 * float(s.rng.random()), float(s.rng.uniform(-0.8, 0.8)), 1.5)
    return s


def mountains():
    """Wide and airy in F major with the lydian fourth: a choir, a flute, a harp."""
    s = Score("mountains", 72, 4, unit=8)
    s.reverb = (3.0, 0.38)
    tonic, mode = NOTE["F"] + 60, LYDIAN
    prog = ["I", "II", "vi", "IV", "I", "iii", "IV", "V"]
    a = Phrase(s.rng, prog[:4], mode, CALM_44, 0, 16, 4)
    b = Phrase(s.rng, prog[4:], mode, CALM_44, 2, 19, 4, end_on_tonic=False)
    for bar in range(0, s.bars, 8):
        play_phrase(s, a, bar, "flute", tonic, vel=0.6, pan=0.15)
        play_phrase(s, b, bar + 4, "flute", tonic, vel=0.6, pan=0.15)
        for k, c in enumerate(prog):
            tones = chord(c)
            for i, t in enumerate(tones):
                for side in (-0.8, 0.8):
                    s.add("choir", tonic - 12 + t % 12 + (12 if i == 2 else 0), (bar + k) * 4, 4.3, 0.22, side * (1 - i * 0.2),
                          1.0, human=False)
        play_arpeggio(s, prog, bar, "harp", tonic, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, vel=0.2, pan=-0.5)
        play_bass(s, prog, bar, "bass", tonic, [(0, 3.5, "r")], vel=0.35)
    for bar in range(0, s.bars, 4):
        s.add("timpani", 0, bar * 4, 1, 0.25, 0.0, 1.0)
    return s


def castle_entrance():
    """A march in C minor for brass: snare rolls, a steady bass drum, horns over strings."""
    s = Score("castle_entrance", 108, 4, unit=16)
    s.reverb = (1.6, 0.22)
    tonic, mode = NOTE["C"] + 60, MINOR
    prog_a = ["i", "iv", "V", "i"]
    prog_b = ["bVI", "bIII", "iv", "V"]
    rhythms = [[1.5, 0.5, 1, 1], [1, 1, 2], [0.75, 0.25, 1, 0.75, 0.25, 1], [2, 1, 1], [1, 1, 1, 1]]
    a = Phrase(s.rng, prog_a, mode, rhythms, -5, 12, 4)
    b = Phrase(s.rng, prog_b, mode, rhythms, 0, 15, 4, end_on_tonic=False)
    for bar in range(0, s.bars, 4):
        letter = "AABA"[(bar // 4) % 4]
        prog, ph = (prog_a, a) if letter == "A" else (prog_b, b)
        play_phrase(s, ph, bar, "brass", tonic, vel=0.8, pan=-0.15, legato=0.85)
        play_phrase(s, ph, bar, "brass", tonic - 12, vel=0.35, pan=0.25, legato=0.85)
        play_chords(s, prog, bar, "strings", tonic - 12, vel=0.14)
        play_bass(s, prog, bar, "bass", tonic, [(0, 0.9, "r"), (1, 0.9, "5"), (2, 0.9, "r"), (3, 0.9, "5")])
    s.drums({"kick": "x...x...x...x...", "crash": "x" + "." * 15}, range(0, s.bars, 8))
    s.drums({"kick": "x...x...x...x..."}, [b for b in range(s.bars) if b % 8])
    s.drums({"snare": "x..ox.o.x..ox.oo"}, range(0, s.bars, 8), vel=1.6, pan={"snare": 0.2})
    s.drums({"snare": "x..ox.o.x..ox.o."}, [b for b in range(s.bars) if b % 8], vel=1.6, pan={"snare": 0.2})
    return s


def main_tower():
    """An organ in B flat minor, grand: pedal notes, chords and a line over them."""
    s = Score("main_tower", 80, 4, unit=8)
    s.reverb = (3.4, 0.42)
    tonic, mode = NOTE["Bb"] + 48, MINOR
    prog_a = ["i", "iv", "bVII", "bIII"]
    prog_b = ["bVI", "iio", "V", "i"]
    a = Phrase(s.rng, prog_a, mode, BUSY_44, 12, 27, 4)
    b = Phrase(s.rng, prog_b, mode, BUSY_44, 12, 27, 4)
    for bar in range(0, s.bars, 4):
        letter = "ABAB"[(bar // 4) % 4]
        prog, ph = (prog_a, a) if letter == "A" else (prog_b, b)
        play_phrase(s, ph, bar, "organ", tonic, vel=0.7, pan=0.1, legato=0.92)
        play_chords(s, prog, bar, "organ", tonic, vel=0.3, pan_spread=0.5)
        play_bass(s, prog, bar, "organ", tonic, [(0, 2, "r"), (2, 2, "r")], vel=0.7, octave=-1)
        if (bar // 8) % 2:
            play_arpeggio(s, prog, bar, "organ", tonic + 12, [0, 1, 2, 3, 2, 1], 2 / 3, vel=0.18, pan=-0.4)
        s.add("choir", tonic + chord(prog[0])[0] % 12, bar * 4, 16, 0.3 if (bar // 8) % 2 else 0.15, 0.0, 1.0,
              human=False)
    return s


def big_room():
    """A waltz in B minor turned sinister: a pizzicato oom-pah-pah, a music-box tune, low bells."""
    s = Score("big_room", 156, 3, unit=32)
    s.reverb = (2.4, 0.32)
    tonic, mode = NOTE["B"] + 60, MINOR
    prog_a = ["i", "iv", "V7", "i", "bVI", "iio", "V", "V"]
    prog_b = ["bII", "i", "iv", "V", "bVI", "iv", "V", "i"]
    a1 = Phrase(s.rng, prog_a[:4], mode, WALTZ, 0, 15, 3)
    a2 = Phrase(s.rng, prog_a[4:], mode, WALTZ, 0, 15, 3, end_on_tonic=False)
    b1 = Phrase(s.rng, prog_b[:4], mode + [1], WALTZ, 1, 17, 3)
    b2 = Phrase(s.rng, prog_b[4:], mode, WALTZ, 0, 15, 3)
    sections = [(prog_a, a1, a2), (prog_a, a1, a2), (prog_b, b1, b2), (prog_a, a1, a2)]
    for k, bar in enumerate(range(0, s.bars, 8)):
        prog, p1, p2 = sections[k % 4]
        inst = "bell" if k % 2 else "reed"
        play_phrase(s, p1, bar, inst, tonic, vel=0.45 if inst == "bell" else 0.55, pan=-0.2)
        play_phrase(s, p2, bar + 4, inst, tonic, vel=0.45 if inst == "bell" else 0.55, pan=-0.2)
        play_bass(s, prog, bar, "pizz", tonic, [(0, 1, "r")], vel=0.9)
        play_chords(s, prog, bar, "pizz", tonic - 12, vel=0.22, beats=[1, 2], length=0.8)
        play_chords(s, prog, bar, "strings", tonic - 12, vel=0.12)
        for j in range(8):  # a tolling low bell at the start of every other bar
            if j % 2 == 0:
                s.add("bell", tonic - 24 + chord(prog[j])[0] % 12, (bar + j) * 3, 2, 0.2, 0.5, 1.2)
    s.drums({"hat": ".oo"}, range(s.bars), vel=0.5, pan={"hat": 0.4})
    return s


def beast_tower():
    """The main theme's last form: fast and fierce in G sharp minor, choir and brass over
    driving drums and a sixteenth-note bass."""
    s = Score("beast_tower", 168, 4, bars_wanted=48)
    s.reverb = (1.6, 0.22)
    tonic, mode = NOTE["G#"] + 60, MINOR
    pattern = [(i * 0.5, 0.45, "r" if i % 4 != 3 else "8") for i in range(8)]
    bars_a, bars_b = THEME[:8], THEME[8:]
    chords_a, chords_b = THEME_CHORDS[:8], THEME_CHORDS[8:]
    riff = ["i", "i", "bVI", "bVII"]
    chords_c = ["i", "bVI", "bVII", "i", "iv", "bVI", "V", "V"]
    c1 = Phrase(s.rng, chords_c[:4], mode, BUSY_44, 0, 15, 4)
    c2 = Phrase(s.rng, chords_c[4:], mode, BUSY_44, 0, 15, 4, end_on_tonic=False)
    sections = [("intro", 0, 4), ("A", 4, 8), ("B", 12, 8), ("C", 20, 8), ("A2", 28, 8), ("B2", 36, 8),
                ("outro", 44, 4)]
    for name, start, length in sections:
        if name in ("intro", "outro"):
            chords = riff
        elif name.startswith("A"):
            chords = chords_a
        elif name.startswith("B"):
            chords = chords_b
        else:
            chords = chords_c
        play_bass(s, chords, start, "synth_bass", tonic, pattern, vel=0.6)
        play_chords(s, chords, start, "strings", tonic - 12, vel=0.16, beats=[0, 2], length=1.8)
        if name.startswith("A"):
            play_written(s, bars_a, start, "brass", tonic, mode, chords_a, vel=0.8, legato=0.9)
            play_written(s, bars_a, start, "lead", tonic + 12, mode, chords_a, vel=0.22, pan=0.3, legato=0.9)
        elif name.startswith("B"):
            play_written(s, bars_b, start, "brass", tonic, mode, chords_b, vel=0.8, legato=0.9)
            play_chords(s, chords_b, start, "choir", tonic, vel=0.25 if name == "B2" else 0.15)
        elif name == "C":
            play_phrase(s, c1, start, "lead", tonic + 12, vel=0.45, pan=-0.2)
            play_phrase(s, c2, start + 4, "lead", tonic + 12, vel=0.45, pan=-0.2)
            play_chords(s, chords, start, "choir", tonic, vel=0.2)
        s.add("crash", 0, start * 4, 2, 0.8, 0.3, 0.5)
    s.drums({"kick": "x..x..x.x..x..x.", "snare": "....x.......x...", "hat": "xoxoxoxoxoxoxoxo",
             "tom": "..............xo"}, range(s.bars), pan={"hat": 0.35, "tom": -0.3})
    return s


def menu_theme():
    """The main theme in E minor, unhurried: a flute then strings over a harp and a soft pad."""
    s = Score("menu_theme", 76, 4, bars_wanted=24)
    s.reverb = (2.6, 0.34)
    tonic, mode = NOTE["E"] + 60, MINOR
    layout = [(0, THEME[:8], THEME_CHORDS[:8], "flute", 0), (8, THEME[8:], THEME_CHORDS[8:], "flute", 0),
              (16, THEME[:8], THEME_CHORDS[:8], "strings", 0)]
    for start, bars, chords, inst, octave in layout:
        play_written(s, bars, start, inst, tonic, mode, chords, vel=0.6 if inst == "flute" else 0.45, pan=-0.1,
                     octave=octave)
        play_arpeggio(s, chords, start, "harp", tonic - 12, [0, 1, 2, 3, 2, 1, 0, 1], 0.5, vel=0.22, pan=0.35)
        play_chords(s, chords, start, "strings", tonic - 12, vel=0.1)
        play_bass(s, chords, start, "bass", tonic, [(0, 2, "r"), (2, 2, "5")], vel=0.5)
    play_written(s, THEME[:8], 16, "harp", tonic + 12, mode, THEME_CHORDS[:8], vel=0.2, pan=0.5)
    return s


def boss_theme():
    """The bosses' fight in C sharp minor: a hammering bass, brass stabs, a lead over snares."""
    s = Score("boss_theme", 150, 4, bars_wanted=40)
    s.reverb = (1.3, 0.2)
    tonic, mode = NOTE["C#"] + 60, MINOR
    prog_a = ["i", "i", "bVI", "bVII"]
    prog_b = ["iv", "bVI", "V", "V"]
    a = Phrase(s.rng, prog_a, mode, BUSY_44, 0, 15, 4)
    b = Phrase(s.rng, prog_b, mode, BUSY_44, 3, 17, 4, end_on_tonic=False)
    riff = [(i * 0.5, 0.4, "r" if i not in (3, 6) else ("8" if i == 3 else "5")) for i in range(8)]
    for bar in range(0, s.bars, 4):
        part = (bar // 4) % 5
        prog = prog_b if part in (2, 3) else prog_a
        play_bass(s, prog, bar, "synth_bass", tonic, riff, vel=0.6)
        play_chords(s, prog, bar, "brass", tonic - 12, vel=0.3, beats=[0, 1.5, 3], length=0.4)
        if part in (1, 2):
            play_phrase(s, a if part == 1 else b, bar, "lead", tonic + 12, vel=0.45, pan=-0.15)
        elif part in (3, 4):
            play_phrase(s, b if part == 3 else a, bar, "brass", tonic, vel=0.7, pan=-0.15)
            play_chords(s, prog, bar, "strings", tonic, vel=0.14)
        s.add("timpani", 0, bar * 4, 1, 0.6, 0.0, 0.5)
    s.drums({"kick": "x.x...x.x.x...x.", "snare": "....x.......x..o", "hat": "x.x.x.x.x.x.x.x."}, range(s.bars),
            pan={"hat": 0.35})
    for bar in range(0, s.bars, 8):
        s.add("crash", 0, bar * 4, 2, 0.7, -0.3, 0.5)
    return s


TRACKS = {f.__name__: f for f in (cursed_forest, village, clock_tower, bridge, cave, mountains, castle_entrance,
                                  main_tower, big_room, beast_tower, menu_theme, boss_theme)}


# ---------------------------------------------------------------- writing files

def encode(name, samples, path):
    """Writes the stereo samples (2 × n, -1..1) as Ogg Vorbis; the serial number is fixed per
    track, and oggenc writes no date, so the file's bytes follow from the samples alone."""
    encoder = shutil.which("oggenc")
    if not encoder:
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    pcm = np.round(samples.T * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, name + ".wav")
        with wave.open(raw, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
        subprocess.run([encoder, "-Q", "-q", OGG_QUALITY, "--serial", str(serial), "-o", path, raw], check=True)


def make_track(job):
    name, path = job
    began = time.perf_counter()
    score = TRACKS[name]()
    samples = score.render()
    encode(name, samples, path)
    rms = math.sqrt(float(np.mean(samples ** 2)))
    return name, score.length / RATE, 20 * math.log10(rms), time.perf_counter() - began


def menu_sounds():
    """The menus' click and the typing tick."""
    rate = 22050
    click = [0.5 * math.sin(2 * math.pi * 1200 * i / rate) * math.exp(-i / 200) for i in range(int(rate * 0.05))]
    artkit.write_wav("click.wav", click)
    tick = [0.25 * math.sin(2 * math.pi * 2400 * i / rate) * math.exp(-i / 80) for i in range(int(rate * 0.02))]
    artkit.write_wav("type.wav", tick)


def main():
    def arguments(parser):
        parser.add_argument("--only", nargs="*", choices=sorted(TRACKS), help="make only these tracks")
        parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1), help="processes (default 4)")
    args = artkit.begin(__doc__, add_arguments=arguments)
    names = args.only or list(TRACKS)
    jobs = [(name, artkit.out_path("Music", name + ".ogg")) for name in names]
    with Pool(max(1, args.jobs)) as pool:
        for name, seconds, rms_db, took in pool.imap(make_track, jobs):
            print("%-16s %5.1f s  RMS %6.2f dBFS  made in %4.1f s" % (name, seconds, rms_db, took))
    menu_sounds()


if __name__ == "__main__":
    main()
