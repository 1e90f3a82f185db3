#!/usr/bin/python3
"""The music as the game plays it, decoded from content/Music: every track the content names is
there; each is stereo at 44.1 kHz, a minute long at least, as loud as the others (RMS within
2 dB), and loops without a click; the sound effects stand out over it without drowning it.

    /usr/bin/python3 tests/tools/test_music.py [CONTENT_DIR]

Needs oggdec (vorbis-tools) and numpy (python3-numpy)."""
import glob
import io
import json
import math
import os
import re
import subprocess
import sys
import unittest
import wave

import numpy as np

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
CHAPTERS = ["cursed_forest", "village", "clock_tower", "bridge", "cave", "mountains", "castle_entrance",
            "main_tower", "big_room", "beast_tower"]
TRACKS = CHAPTERS + ["menu_theme", "boss_theme"]
SEAM_LIMIT = 2.0


def decode(path):
    """(channels, rate, samples as frames × channels in -1..1) of an Ogg Vorbis file."""
    wav = subprocess.run(["oggdec", "-Q", "-o", "-", path], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(wav)) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        frames = w.readframes(w.getnframes())
    samples = np.frombuffer(frames, dtype="<i2").reshape(-1, channels).astype(np.float64) / 32768
    return channels, rate, samples


def rms_db(samples):
    return 20 * math.log10(math.sqrt(float(np.mean(samples ** 2))) + 1e-12)


def seam_jump(samples):
    """How the step from the last sample back to the first compares with the loop's own
    steps: its size over the 99.9th percentile of every step's. A seam that joins is one step
    among the others, give or take the codec's noise at either end; a click is many times it."""
    steps = np.abs(np.diff(samples, axis=0))
    typical = np.percentile(steps, 99.9, axis=0) + 1e-6
    return float(np.max(np.abs(samples[0] - samples[-1]) / typical))


def loudest_window_db(path, seconds=0.1):
    """The RMS of a sound effect's loudest tenth of a second: how loud it strikes."""
    with wave.open(path) as w:
        rate, channels = w.getframerate(), w.getnchannels()
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768
    x = x.reshape(-1, channels).mean(axis=1)
    n = max(1, min(len(x), int(rate * seconds)))
    power = np.convolve(x ** 2, np.ones(n) / n, mode="valid")
    return 10 * math.log10(float(np.max(power)) + 1e-12)


class MusicTracks(unittest.TestCase):
    content = CONTENT
    decoded = {}

    @classmethod
    def setUpClass(cls):
        for name in TRACKS:
            path = os.path.join(cls.content, "Music", name + ".ogg")
            if os.path.isfile(path):
                cls.decoded[name] = decode(path)

    def test_every_track_the_content_names_is_there(self):
        named = set("Music/%s.ogg" % t for t in TRACKS)
        files = glob.glob(os.path.join(self.content, "Scenes", "*")) + \
            glob.glob(os.path.join(self.content, "Resources", "**", "*.json"), recursive=True)
        for f in files:
            with open(f, encoding="utf-8") as text:
                named |= set(re.findall(r"Music/[A-Za-z0-9_]+\.ogg", text.read()))
        missing = sorted(n for n in named if not os.path.isfile(os.path.join(self.content, n)))
        self.assertEqual(missing, [], "named in content but not in content/Music")

    def test_each_track_is_a_stereo_minute_at_44100(self):
        for name in TRACKS:
            with self.subTest(name):
                self.assertTrue(name in self.decoded, "content/Music/%s.ogg is missing" % name)
                channels, rate, samples = self.decoded[name]
                self.assertEqual((channels, rate), (2, 44100))
                self.assertGreaterEqual(len(samples) / rate, 60.0)
                self.assertLess(np.max(np.abs(samples)), 1.0, "clipped")
                left, right = samples[:, 0], samples[:, 1]
                self.assertLess(np.corrcoef(left, right)[0, 1], 0.995, "the two channels are one")

    def test_tracks_are_equally_loud(self):
        levels = {name: rms_db(s) for name, (_, _, s) in self.decoded.items()}
        self.assertEqual(len(levels), len(TRACKS))
        spread = max(levels.values()) - min(levels.values())
        self.assertLessEqual(spread, 2.0, levels)

    def test_loops_join_without_a_click(self):
        # the measure first: a sine cut mid-wave clicks, a whole number of periods does not
        t = np.arange(44100) / 44100
        whole, cut = np.sin(2 * math.pi * 441 * t), np.sin(2 * math.pi * 441 * t[:44025])
        self.assertLessEqual(seam_jump(np.stack([whole, whole], 1)), SEAM_LIMIT)
        self.assertGreater(seam_jump(np.stack([cut, cut], 1)), SEAM_LIMIT)
        for name, (_, _, samples) in self.decoded.items():
            with self.subTest(name):
                self.assertLessEqual(seam_jump(samples), SEAM_LIMIT)

    def test_effects_stand_out_over_the_music(self):
        with open(os.path.join(self.content, "Resources", "Audio", "AudioManager.json")) as f:
            fields = json.load(f)["components"][0]["fields"]
        music_gain_db = 20 * math.log10(fields.get("musicVolume", 1)) - 20 * math.log10(fields.get("sfxVolume", 1))
        music_db = float(np.mean([rms_db(s) for _, _, s in self.decoded.values()])) + music_gain_db
        effects = sorted(glob.glob(os.path.join(self.content, "Sounds", "**", "*.wav"), recursive=True))
        self.assertGreater(len(effects), 10)
        strikes = [loudest_window_db(p) for p in effects]
        above = float(np.median(strikes)) - music_db
        # over the music, but not so far that the music is lost under every hit
        self.assertGreaterEqual(above, 3.0)
        self.assertLessEqual(above, 12.0)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        MusicTracks.content = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
