#!/usr/bin/env python3
"""Makes the behaviour lab's placeholder enemies: one small figure per pen, each its own colour
and body shape, so a pen reads at a glance which behaviour it shows. Walkers stand on their
feet (pivot at the bottom); fliers have wings and hang from their centre.

    python3 tools/generate_lab_art.py    # writes content/Sprites/lab.png and lab.json

Art faces right: the eye sits on the right of the body."""
import colorsys
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, shade  # noqa: E402

# (frame name, shape, flies). The order gives each its hue around the colour wheel.
FIGURES = [
    ("idle", "box", False), ("patrol", "round", False), ("walk", "box", False), ("walk_one_way", "tall", False),
    ("hopper", "blob", False), ("roller", "wheel", False), ("crouch", "wide", False),
    ("crouch_attack", "wide", False), ("look", "tall", False), ("attack", "spiky", False),
    ("lance", "tall", False), ("climber", "round", False), ("fish", "fish", False),
    ("chaser_gap", "spiky", False), ("chaser_gap_wide", "tall", False), ("chaser_ladder", "round", False), ("chaser_wall", "box", False),
    ("chaser_climb", "blob", False), ("spawn", "blob", False), ("sleeper", "round", False),
    ("spawned", "box", False),
    ("chaser_flying", "bat", True), ("sine", "bat", True), ("homing", "eye", True), ("diver", "bat", True),
    ("route", "eye", True), ("traveller", "bat", True), ("sway", "eye", True),
]
SIZE = 24


def colour(i):
    r, g, b = colorsys.hsv_to_rgb((i * 0.381966) % 1.0, 0.65, 0.95)
    return (int(r * 255), int(g * 255), int(b * 255))


def inside(shape, x, y):
    """Whether the pixel centre (x, y), in a 24 x 24 cell with y down, is in the body."""
    cx, cy = 12, 12
    dx, dy = x - cx, y - cy
    if shape == "box":
        return 4 <= x < 20 and 6 <= y < 20
    if shape == "round":
        return math.hypot(dx, (y - 13) * 1.1) < 8
    if shape == "tall":
        return 7 <= x < 17 and 2 <= y < 20 and not (y < 5 and (x < 9 or x > 14))
    if shape == "wide":
        return 2 <= x < 22 and 11 <= y < 20
    if shape == "blob":
        return math.hypot(dx, (y - 15) * 1.5) < 8.5 and y < 20
    if shape == "wheel":
        return math.hypot(dx, dy) < 10
    if shape == "spiky":
        a = math.atan2(dy, dx)
        return math.hypot(dx, dy) < 7 + 2.5 * max(0, math.cos(a * 5))
    if shape == "fish":
        return (dx / 10) ** 2 + (dy / 5) ** 2 < 1 or (dx < -8 and abs(dy) < (-dx - 7))
    if shape == "bat":
        body = math.hypot(dx, dy) < 6
        wing = abs(dx) < 12 and abs(dy + 2 - abs(dx) * 0.25) < 2.5 - abs(dx) * 0.1
        return body or wing
    if shape == "eye":
        return math.hypot(dx, dy) < 9
    return False


def figure(shape, c, flies):
    img = Image(SIZE, SIZE)
    body = [[inside(shape, x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if not body[y][x]:
                continue
            edge = any(not (0 <= x + i < SIZE and 0 <= y + j < SIZE and body[y + j][x + i])
                       for i, j in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            light = 1.15 if y < 10 else (1.0 if y < 16 else 0.8)
            img.set(x, y, shade(c, 0.45) if edge else shade(c, light))
    # Feet for the walkers, down to the cell's bottom row where they stand.
    if not flies and shape not in ("wheel", "blob", "fish"):
        for fx in (8, 14):
            img.rect(fx, 20, 2, 4, shade(c, 0.45))
    # The eye, on the side it faces.
    ex, ey = (17, 10) if shape != "wide" else (18, 14)
    if shape == "eye":
        ex, ey = 15, 12
        img.rect(ex - 3, ey - 3, 6, 6, (240, 240, 230))
    img.rect(ex - 1, ey - 1, 3, 3, (250, 250, 245))
    img.set(ex + 1, ey, (20, 20, 30))
    img.set(ex + 1, ey - 1, (20, 20, 30))
    if flies:
        return img
    # A walker's lowest pixel sits on the cell's bottom row: its feet are on the ground.
    bottom = max(y for y in range(SIZE) for x in range(SIZE) if img.px[y][x][3])
    grounded = Image(SIZE, SIZE)
    grounded.blit(img, 0, SIZE - 1 - bottom)
    return grounded


def main():
    atlas = Image(SIZE * 10, SIZE * 3)
    frames = {}
    for i, (name, shape, flies) in enumerate(FIGURES):
        ox, oy = (i % 10) * SIZE, (i // 10) * SIZE
        atlas.blit(figure(shape, colour(i), flies), ox, oy)
        frames[name] = {"x": ox, "y": oy, "w": SIZE, "h": SIZE, "pivot": [0.5, 0.5] if flies else [0.5, 0]}
    artkit.write_atlas(os.path.join("Sprites", "lab"), atlas, frames)
    print("wrote content/Sprites/lab.png with", len(frames), "figures")


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
