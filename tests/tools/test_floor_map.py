"""The floor map tool draws a floor whole with the path of its recorded run."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(ROOT, "tools", "floor_map.py")


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class FloorMapTest(unittest.TestCase):
    def test_floor1_is_drawn_with_its_rooms_enemies_and_the_run_from_arrival_to_the_door(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "floor1.png")
            r = run("Floor1", out, "--scale", "6")
            self.assertEqual(r.returncode, 0, r.stderr)
            image = Image.open(out).convert("RGB")
            with open(os.path.join(ROOT, "content", "Scenes", "Floor1.tmj")) as f:
                tmj = json.load(f)
            self.assertEqual(image.size, (tmj["width"] * 6, tmj["height"] * 6))  # the whole floor, 6 pixels a tile
            pixels = image.load()
            columns = {x for x in range(image.width) for y in range(image.height) if pixels[x, y] == (255, 255, 255)}
            # The path runs from the arrival door at the left to the floor door near the right end.
            self.assertLess(min(columns), image.width * 0.1)
            self.assertGreater(max(columns), image.width * 0.9)
            colours = set(image.getdata())
            for name, colour in (("room outline", (240, 220, 120)), ("enemy", (255, 70, 70)),
                                 ("ladder", (200, 140, 60)), ("door", (90, 200, 255))):
                self.assertIn(colour, colours, name)

    def test_a_floor_that_does_not_exist_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            r = run("Floor99", os.path.join(tmp, "x.png"), "--no-path")
            self.assertEqual(r.returncode, 1)
            self.assertIn("Floor99.tmj: no such floor", r.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "x.png")))


if __name__ == "__main__":
    unittest.main()
