"""Checks of the committed actor art: feet on the ground, every colour from the master palette,
the hot ones only on what hurts, and the hero the brightest thing in the roster. python3 -m unittest discover -s tools -p 'test_*.py'"""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
import generate_enemy_art  # noqa: E402

SPRITES = artkit.content_path("Sprites")


def frames_of(sheet):
    """{frame name: (pixel rows of the frame, pivot)} of a committed sheet."""
    with open(os.path.join(SPRITES, sheet + ".json")) as f:
        meta = json.load(f)
    img = artkit.read_png(os.path.join(SPRITES, sheet + ".png"))
    return {name: ([row[m["x"]:m["x"] + m["w"]] for row in img.px[m["y"]:m["y"] + m["h"]]], m["pivot"])
            for name, m in meta["frames"].items()}


def lowest_drawn_row(rows):
    return max((y for y, row in enumerate(rows) if any(p[3] > 120 for p in row)), default=-1)


class FeetOnTheGround(unittest.TestCase):
    def test_every_standing_hero_frame_has_its_boots_on_the_pivot_row(self):
        airborne = ("jump_", "climb_", "finish_")
        frames = frames_of("hero")
        self.assertGreater(len(frames), 20)
        for name, (rows, pivot) in frames.items():
            # every frame shares the pivot just above the bottom row that the colliders expect
            self.assertAlmostEqual(pivot[1], 0.04 * 32 / len(rows), places=6, msg=name)
            if not name.startswith(airborne):
                self.assertEqual(lowest_drawn_row(rows), len(rows) - 1, name + " floats or sinks")

    def test_every_walking_enemy_frame_keeps_its_pivot_on_the_ground_and_stands_there_at_rest(self):
        # Hops and strides may leave the ground (the slime's walk); the stand, the anticipation
        # before an attack, the crouch and the flinch never do.
        standing = ("idle_", "hurt_", "crouch_")
        for art, look in generate_enemy_art.ROSTER.items():
            if look.get("flying"):
                continue
            for name, (rows, pivot) in frames_of("Enemies/" + art).items():
                if name.startswith(("dead_", "corpse")):
                    continue
                with self.subTest(enemy=art, frame=name):
                    self.assertEqual(pivot[1], 0)
                    if name.startswith(standing) or "_ready_" in name:
                        self.assertEqual(lowest_drawn_row(rows), len(rows) - 1)


# Every actor's sheet, and the frames in it that hurt the hero (spells, fire, bolts): only
# those may use the hazards' hot colours, and they mostly do.
ACTOR_SHEETS = dict({"Enemies/" + art: () for art in generate_enemy_art.ROSTER}, **{
    "medusa": ("spell_",), "spider": (), "drago_skeleton": ("spell_",), "dragonfire_serpent": ("fire_",),
    "wizard_disciple": (), "lightning_strike": ("bolt_", "fire_"), "pickups": (), "book_spinning": (),
    "projectile_magic_ball": ("fly", "burst_"), "projectile_fire_ball": ("fly", "burst_")})


def drawn(rows, alpha=0):
    return [p for row in rows for p in row if p[3] > alpha]


class DrawnFromThePalette(unittest.TestCase):
    def test_every_actor_frame_is_palette_colours_and_only_what_hurts_is_hot(self):
        palette = set(artkit.PALETTE.values())
        hot = {artkit.PALETTE[n] for n in artkit.named("hazard")}
        for sheet, hurts in dict(ACTOR_SHEETS, hero=None).items():
            for name, (rows, _) in frames_of(sheet).items():
                with self.subTest(sheet=sheet, frame=name):
                    colours = {p[:3] for p in drawn(rows)}
                    self.assertEqual(colours - palette, set(), "colours not in tools/palette.json")
                    if hurts is not None and not name.startswith(hurts):
                        self.assertEqual(colours & hot, set(), "a hazard's colour on what does not hurt")

    def test_what_hurts_shows_hot_colours(self):
        hot = {artkit.PALETTE[n] for n in artkit.named("hazard")}
        checked = 0
        for sheet, hurts in ACTOR_SHEETS.items():
            for name, (rows, _) in frames_of(sheet).items():
                solid = drawn(rows, 120)
                if not hurts or not name.startswith(hurts) or not solid:
                    continue  # (a bolt's last frame is empty: the strike is over)
                checked += 1
                with self.subTest(sheet=sheet, frame=name):
                    # a white-hot core and a dark rim are allowed, as long as a hot colour shows round it
                    self.assertGreaterEqual(sum(p[:3] in hot for p in solid) / len(solid), 1 / 4)
        self.assertGreaterEqual(checked, 10)


class HeroPops(unittest.TestCase):
    def test_no_enemy_is_as_bright_as_the_hero_steel(self):
        steel = artkit.luminance(artkit.PALETTE["hero_steel"])
        for art in generate_enemy_art.ROSTER:
            brightest = max(artkit.luminance(p) for rows, _ in frames_of("Enemies/" + art).values()
                            for row in rows for p in row if p[3] > 120)
            self.assertLess(brightest, steel, art)


if __name__ == "__main__":
    unittest.main()
