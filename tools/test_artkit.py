"""Checks of the shared drawing kit: python3 -m unittest discover -s tools -p 'test_*.py'"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402


class Palette(unittest.TestCase):
    def test_every_colour_is_its_own_nearest_and_the_warm_ones_are_kept_for_hazards(self):
        self.assertGreaterEqual(len(artkit.PALETTE), 28)
        for name, rgb in artkit.PALETTE.items():
            self.assertEqual(artkit.nearest(rgb), rgb, name)
        self.assertEqual(len(set(artkit.PALETTE.values())), len(artkit.PALETTE), "two names share a colour")
        hazards = artkit.named("hazard")
        self.assertGreaterEqual(len(hazards), 3)
        for name in hazards:
            r, g, b = artkit.PALETTE[name]
            self.assertGreater(r, max(g, b) + 40, name + " is not a hot colour")

    def test_no_colour_others_are_drawn_from_is_as_bright_as_the_hero_steel_or_as_vivid_as_its_azure(self):
        steel = artkit.luminance(artkit.PALETTE["hero_steel"])
        azure = artkit.PALETTE["hero_azure"]
        for name in artkit.ACTOR:
            rgb = artkit.PALETTE[name]
            self.assertLess(artkit.luminance(rgb), steel, name)
            self.assertLess(max(rgb) - min(rgb), max(azure) - min(azure), name)
        self.assertFalse(set(artkit.ACTOR) & set(artkit.named("hazard") + artkit.named("hero")))

    def test_quantise_among_a_few_names_and_within_a_box(self):
        img = artkit.Image(2, 1)
        img.set(0, 0, (250, 52, 40, 255))   # nearly hot_red
        img.set(1, 0, (250, 52, 40, 255))
        artkit.quantise(img, among=artkit.ACTOR, box=(0, 0, 1, 1))
        self.assertIn(img.px[0][0][:3], [artkit.PALETTE[n] for n in artkit.ACTOR])
        self.assertEqual(img.px[0][1], (250, 52, 40, 255))

    def test_quantise_snaps_to_the_palette_and_keeps_or_cuts_alpha(self):
        img = artkit.Image(3, 1)
        img.set(0, 0, (250, 52, 40, 255))   # nearly hot_red
        img.set(1, 0, (60, 100, 55, 100))   # nearly moss, half transparent
        artkit.quantise(img)
        self.assertEqual(img.px[0][0], artkit.colour("hot_red"))
        self.assertEqual(img.px[0][1], artkit.PALETTE["moss"] + (100,))
        self.assertEqual(img.px[0][2], (0, 0, 0, 0))
        artkit.quantise(img, alpha_cut=128)
        self.assertEqual(img.px[0][1], (0, 0, 0, 0))


class Dim(unittest.TestCase):
    def test_only_what_is_brighter_than_the_cap_darkens_and_keeps_its_hue(self):
        img = artkit.Image(3, 1)
        img.set(0, 0, (250, 250, 240))
        img.set(1, 0, (240, 200, 120, 90))
        img.set(2, 0, (40, 60, 30))
        artkit.dim(img, 0.4)
        white, warm, dark = img.px[0]
        for p in (white, warm):
            self.assertLessEqual(artkit.luminance(p), 0.4)
            self.assertGreater(artkit.luminance(p), 0.38)
        self.assertEqual(warm[3], 90)
        self.assertGreater(warm[0], warm[1])
        self.assertGreater(warm[1], warm[2])
        self.assertEqual(dark, (40, 60, 30, 255))


class Outline(unittest.TestCase):
    def test_the_rim_is_a_darker_tone_of_each_pixels_own_colour(self):
        img = artkit.Image(6, 3)
        img.set(1, 1, artkit.colour("hero_azure"))
        img.set(4, 1, artkit.colour("slime"))
        artkit.outline(img)
        blue_rim, green_rim = img.px[0][1], img.px[0][4]
        for rim, own in ((blue_rim, "hero_azure"), (green_rim, "slime")):
            self.assertEqual(rim[3], 255)
            self.assertIn(rim[:3], artkit.PALETTE.values())
            self.assertLess(artkit.luminance(rim), artkit.luminance(artkit.PALETTE[own]) * 0.8)
        self.assertNotEqual(blue_rim, green_rim, "every colour got the same rim")
        self.assertNotEqual(blue_rim[:3], (0, 0, 0))
        # four-connected only, and what was drawn is untouched
        self.assertEqual(img.px[0][0], (0, 0, 0, 0))
        self.assertEqual(img.px[1][1], artkit.colour("hero_azure"))
        # the two rims meet between the pixels at x = 2 and 3: each takes its own neighbour's tone
        self.assertEqual(img.px[1][2], blue_rim)
        self.assertEqual(img.px[1][3], green_rim)

    def test_the_darkest_colour_still_gets_a_rim(self):
        img = artkit.Image(3, 3)
        img.set(1, 1, artkit.colour("ink"))
        artkit.outline(img)
        self.assertEqual(img.px[0][1][3], 255)


class Files(unittest.TestCase):
    def test_png_round_trip_and_repeatable_bytes(self):
        img = artkit.Image(5, 4)
        for y in range(4):
            for x in range(5):
                img.set(x, y, (x * 50, y * 60, (x * y * 13) % 256, 255 if (x + y) % 3 else 0))
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "a.png")
            img.save(path)
            self.assertEqual(artkit.read_png(path).px, img.px)
            with open(path, "rb") as f:
                self.assertEqual(f.read(), img.png())

    def test_begin_sends_every_writer_to_the_out_folder(self):
        saved = artkit.OUT
        try:
            with tempfile.TemporaryDirectory() as d:
                artkit.begin("doc", ["--out", d])
                artkit.write_sheet("Sprites/t", [("a", artkit.Image(2, 2), (0.5, 0))])
                artkit.write_animation("t", {"Idle": artkit.clip("Sprites/t.png", ["a"], 0.2)})
                artkit.write_wav("t.wav", [0.0, 0.5])
                self.assertEqual(sorted(os.path.relpath(os.path.join(r, f), d) for r, _, fs in os.walk(d) for f in fs),
                                 ["Animations/t.json", "Sounds/t.wav", "Sprites/t.json", "Sprites/t.png"])
        finally:
            artkit.OUT = saved

    def test_pack_wraps_rows_without_overlap(self):
        cells = [("c%d" % i, artkit.Image(w, h), (0.5, 0)) for i, (w, h) in enumerate([(30, 10), (30, 20), (50, 5), (70, 8)])]
        sheet, frames = artkit.pack(cells, max_width=64, gap=1)
        boxes = [(f["x"], f["y"], f["x"] + f["w"], f["y"] + f["h"]) for f in frames.values()]
        for i, a in enumerate(boxes):
            self.assertLessEqual(a[2], sheet.w)
            self.assertLessEqual(a[3], sheet.h)
            for b in boxes[i + 1:]:
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        self.assertEqual((frames["c2"]["x"], frames["c2"]["y"]), (0, 21))  # after the 20-high row and the gap
        with self.assertRaises(ValueError):
            artkit.pack([("a", artkit.Image(1, 1), (0, 0))] * 2)


class Timeline(unittest.TestCase):
    def test_ticks_of_events_and_ends(self):
        throw = artkit.clip("S", ["a", "b", "c"], [0.1, 0.08, 0.3], loop=False, events=[{"frame": 2, "name": "Use"}])
        # 0.18 s is 10.8 steps: the event fires on step 11; the clip ends after 0.48 s, on step 29
        self.assertEqual(artkit.timeline(throw), [(11, "Use"), (29, "end")])
        # the same beats cut into more frames keep the timeline ...
        finer = artkit.clip("S", ["a0", "a1", "a2", "b", "c"], [0.04, 0.03, 0.03, 0.08, 0.3], loop=False,
                            events=[{"frame": 4, "name": "Use"}])
        self.assertEqual(artkit.timeline(finer), artkit.timeline(throw))
        # ... and moving the event one frame does not
        early = dict(finer, events=[{"frame": 3, "name": "Use"}])
        self.assertNotEqual(artkit.timeline(early), artkit.timeline(throw))
        walk = artkit.clip("S", ["w0", "w1"], 0.25)
        self.assertEqual(artkit.timeline(walk, seconds=1.0), [(30, "loop"), (60, "loop")])


if __name__ == "__main__":
    unittest.main()
