#!/usr/bin/env python3
"""Makes the floating vehicle's and the drifting rocks' placeholder art and sounds: the hull in
six skins, the thruster flames in five colours and two sizes, the vehicle's blast, three rocks,
and the turbine's hum, the landing's clank and the blast's boom. Draws with
artkit.py, in the mechanisms' iron, so it is one look with the rest.

    python3 tools/generate_vehicle_art.py    # writes content/Sprites/vehicle_*.*,
                                             # content/Sprites/rock_sprites.*,
                                             # content/Animations/vehicle_*.json,
                                             # content/Sounds/vehicle_*.wav

The hull is iron like the travelling platform, with a coloured trim per skin; its deck is the
top row of the picture (the pivot), so the hero's feet meet it. The flames are drawn tiny at
160 pixels a unit: the game scales each flame's object up by its size (five to eighteen times)."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, shade, write_wav  # noqa: E402

IRON, IRON_DARK, IRON_LIGHT = (110, 112, 128), (60, 60, 74), (170, 172, 190)
HOT, HOT_LIGHT = (214, 62, 36), (255, 196, 140)
STONE, STONE_DARK, STONE_LIGHT = (112, 100, 92), (70, 62, 58), (146, 134, 122)

# The skins' trims: brass, teal, red, violet, green, white.
TRIMS = [(214, 170, 70), (60, 180, 190), (200, 60, 60), (150, 90, 210), (90, 180, 80), (220, 222, 232)]
# The flames by the animator's colour names: (outer, core).
FLAMES = {"Blue": ((70, 140, 255), (200, 230, 255)), "Orange": ((255, 130, 30), (255, 230, 150)),
          "Purple": ((170, 80, 240), (240, 200, 255)), "White": ((210, 214, 230), (255, 255, 255)),
          "Green": ((70, 210, 90), (210, 255, 200))}






def frames_of(atlas_file, names, duration):
    return [{"sprite": "Sprites/%s.png#%s" % (atlas_file, n), "duration": duration} for n in names]


# ---------------------------------------------------------------- the hull

HULL_W, HULL_H = 128, 26  # four units wide; the deck is the top row


def hull(trim):
    img = Image(HULL_W, HULL_H)
    # The deck: a light iron plank edge the hero stands on.
    img.rect(0, 0, HULL_W, 3, IRON_LIGHT)
    img.rect(0, 3, HULL_W, 2, trim)
    # The body narrows toward the keel, like a boat that never met water.
    for y in range(5, 20):
        inset = (y - 5) // 2
        img.rect(inset, y, HULL_W - 2 * inset, 1, IRON if y < 15 else IRON_DARK)
    for x in range(10, HULL_W - 10, 12):  # rivets along the side
        img.rect(x, 8, 2, 2, IRON_LIGHT)
    # A glowing core amidships, in the trim's colour, so each skin reads at a glance.
    for j in range(-3, 4):
        for i in range(-6, 7):
            if i * i / 36 + j * j / 9 <= 1:
                img.set(64 + i, 13 + j, shade(trim, 1.25) if i * i + j * j < 6 else trim)
    # The two thruster nozzles at the ends, where the flames hang.
    for cx in (20, HULL_W - 21):
        img.rect(cx - 6, 18, 13, 5, IRON_DARK)
        img.rect(cx - 4, 23, 9, 3, (40, 40, 52))
        img.rect(cx - 5, 19, 11, 1, IRON_LIGHT)
    return img


def main():
    vehicle = artkit.Atlas(256, 128)
    for i, trim in enumerate(TRIMS):
        vehicle.put("vehicle_skin_%d" % i, hull(trim), (0.5, 1.0))


    # ---------------------------------------------------------------- the blast

    def blast(k):
        img = Image(48, 48)
        r = 8 + k * 5
        rnd = random.Random(40 + k)
        for j in range(-r, r + 1):
            for i in range(-r, r + 1):
                d = math.sqrt(i * i + j * j) + rnd.uniform(-2, 2)
                if d <= r:
                    t = d / r
                    c = HOT_LIGHT if t < 0.4 - k * 0.08 else (HOT if t < 0.8 else (90, 70, 70))
                    if k == 3 and t < 0.6:
                        c = (90, 80, 84)  # the smoke left at the end
                    img.set(24 + i, 24 + j, c)
        return img


    for k in range(4):
        vehicle.put("vehicle_explosion_%d" % k, blast(k), (0.5, 0.5))
    vehicle.save(os.path.join("Sprites", "vehicle_sprites"))


    # ---------------------------------------------------------------- the flames

    def flame(outer, core, big, phase):
        """Hangs down from its top row; `big` is fuller, `phase` flickers its tip."""
        w, h = (8, 12)
        img = Image(w, h)
        length = h - (1 if phase else 0)
        for y in range(length):
            t = y / (length - 1)
            half = (3.6 if big else 3.0) * (1 - t) ** (0.6 if big else 0.9)
            for x in range(w):
                dx = abs(x + 0.5 - w / 2)
                if dx <= half:
                    img.set(x, y, core if dx <= half * 0.45 and t < 0.7 else outer)
        return img


    flames = artkit.Atlas(96, 96, ppu=160)
    for name, (outer, core) in FLAMES.items():
        for size in ("Small", "Big"):
            for phase in range(2):
                flames.put("vehicle_flame_%s%s_%d" % (name, size, phase), flame(outer, core, size == "Big", phase),
                           (0.5, 1.0))
    flames.save(os.path.join("Sprites", "vehicle_flames"))

    artkit.write_animation("vehicle_fire", {
        name + size: {"loop": True, "frames": frames_of("vehicle_flames", ["vehicle_flame_%s%s_%d" % (name, size, p)
                                                                             for p in range(2)], 0.07)}
        for name in FLAMES for size in ("Small", "Big")})
    artkit.write_animation("vehicle_explosion", {
        "Idle": {"loop": False, "frames": frames_of("vehicle_sprites", ["vehicle_explosion_%d" % k for k in range(4)], 0.1)}})


    # ---------------------------------------------------------------- the rocks

    def rock(r, seed):
        img = Image(2 * r + 2, 2 * r + 2)
        rnd = random.Random(seed)
        bumps = [rnd.uniform(0.75, 1.0) for _ in range(9)]
        for j in range(-r, r + 1):
            for i in range(-r, r + 1):
                a = (math.atan2(j, i) + math.pi) / (2 * math.pi) * 9
                k = int(a) % 9
                edge = r * (bumps[k] + (bumps[(k + 1) % 9] - bumps[k]) * (a - int(a)))
                d = math.sqrt(i * i + j * j)
                if d <= edge:
                    lit = (i + j) < -r * 0.3  # light from the upper left
                    c = STONE_DARK if d > edge - 1.5 else (STONE_LIGHT if lit else STONE)
                    img.set(r + 1 + i, r + 1 + j, c)
        for _ in range(r // 3):  # a few craters
            cx, cy = rnd.randint(-r // 2, r // 2), rnd.randint(-r // 2, r // 2)
            img.set(r + 1 + cx, r + 1 + cy, STONE_DARK)
            img.set(r + 2 + cx, r + 1 + cy, STONE_DARK)
        return img


    rocks = artkit.Atlas(128, 48)
    for i, (r, seed) in enumerate(((10, 3), (14, 5), (7, 9))):
        rocks.put("rock_%d" % i, rock(r, seed), (0.5, 0.5))
    rocks.save(os.path.join("Sprites", "rock_sprites"))


    # ---------------------------------------------------------------- sounds

    rate = 22050
    rnd = random.Random(34)
    # The turbine: a low hum with a whine above it, whole cycles in half a second so it loops clean.
    write_wav("vehicle_turbine.wav", [0.18 * math.sin(2 * math.pi * 80 * i / rate) + 0.08 * math.sin(2 * math.pi * 640 * i / rate)
                                      * (0.6 + 0.4 * math.sin(2 * math.pi * 6 * i / rate)) + 0.03 * rnd.uniform(-1, 1)
                                      for i in range(int(rate * 0.5))])
    # The landing: a hollow iron clank.
    write_wav("vehicle_damage.wav", [(0.5 * math.sin(2 * math.pi * 170 * i / rate) + 0.3 * math.sin(2 * math.pi * 530 * i / rate)
                                      + 0.2 * rnd.uniform(-1, 1) * math.exp(-i / (rate * 0.01))) * math.exp(-i / (rate * 0.08))
                                     for i in range(int(rate * 0.3))])
    # The blast: a boom of noise and a falling low tone.
    boom = []
    for i in range(int(rate * 0.8)):
        t = i / rate
        boom.append((0.7 * rnd.uniform(-1, 1) * math.exp(-t * 6) + 0.5 * math.sin(2 * math.pi * (70 - 40 * t) * t)
                     * math.exp(-t * 4)))
    write_wav("vehicle_explosion.wav", boom)
    print("vehicle art and sounds written to", artkit.OUT)


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
