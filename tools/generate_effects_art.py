#!/usr/bin/env python3
"""Makes the effects' and backgrounds' placeholder art: blood splats, the gear of the chain
platforms, and the floors' parallax layers (a night sky, far towers, a near wall). Kept apart
from generate_art.py, whose Image writer it borrows.

    python3 tools/generate_effects_art.py    # writes into content/Sprites/

Backgrounds stay darker and lower in contrast than anything that moves or hurts."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image  # noqa: E402

rng = random.Random(11)


def write_atlas(name, image, frames):
    artkit.write_atlas(os.path.join("Sprites", name), image, frames)


# ---------------------------------------------------------------- effects

def splat(img, ox, oy, seed):
    r = random.Random(seed)
    blobs = [(8, 8, 4.5)] + [(8 + r.uniform(-5, 5), 8 + r.uniform(-5, 5), r.uniform(1, 2.6)) for _ in range(6)]
    for y in range(16):
        for x in range(16):
            d = min(math.hypot(x + 0.5 - bx, y + 0.5 - by) - br for bx, by, br in blobs)
            if d < 0:
                img.set(ox + x, oy + y, (118, 8, 14) if d < -1 else (84, 4, 10))


def gear(img, ox, oy):
    for y in range(32):
        for x in range(32):
            dx, dy = x + 0.5 - 16, y + 0.5 - 16
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            tooth = 13.5 if math.cos(a * 8) > 0.3 else 11
            if r < 4:
                continue  # the axle hole
            if r < tooth:
                c = (92, 86, 96) if r < 7 or r > 10 else (70, 66, 78)
                if abs(math.sin(a * 3)) < 0.2 and 5 < r < 10:
                    c = (56, 52, 64)  # spokes' gaps
                img.set(ox + x, oy + y, c)


def main():
    effects = Image(128, 32)
    frames = {}
    for i in range(4):
        splat(effects, i * 16, 0, 100 + i)
        frames["splat_%d" % i] = {"x": i * 16, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0.5]}
    gear(effects, 64, 0)
    frames["gear"] = {"x": 64, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    # A torch's glow: a soft warm disc the flames flicker over.
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16) / 16
            if d < 1:
                effects.set(96 + x, y, (255, 170, 80, int(70 * (1 - d) ** 2)))
    frames["glow"] = {"x": 96, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    write_atlas("effects", effects, frames)

    # ---------------------------------------------------------------- parallax layers

    SKY_TOP, SKY_LOW = (14, 12, 32), (46, 34, 68)
    TOWER, TOWER_LIT = (26, 22, 40), (64, 48, 40)
    WALL, WALL_DARK = (40, 34, 56), (30, 26, 44)

    par = Image(512, 768)
    pf = {}
    # The sky, 320 × 180: a gradient, dim stars and a pale moon.
    for y in range(180):
        t = y / 179
        c = tuple(int(SKY_TOP[i] + (SKY_LOW[i] - SKY_TOP[i]) * t) for i in range(3))
        for x in range(320):
            par.set(x, y, c)
    for _ in range(70):
        x, y = rng.randrange(320), rng.randrange(120)
        v = rng.randrange(50, 80)
        par.set(x, y, (v, v, v + 12))
    for y in range(180):
        for x in range(320):
            if math.hypot(x - 250, y - 40) < 11:
                par.set(x, y, (78, 74, 92))
    pf["sky"] = {"x": 0, "y": 0, "w": 320, "h": 180, "pivot": [0.5, 0.5]}

    # Far towers, 256 × 384 at (0, 192)... laid below the sky: clear above, solid at the foot.
    OX, OY = 0, 192
    towers = [(10, 60, 150), (78, 40, 60), (124, 56, 110), (190, 44, 30), (232, 20, 170)]  # x, width, top
    for x0, w, top in towers:
        for y in range(top, 384):
            for x in range(x0, min(256, x0 + w)):
                par.set(OX + x, OY + y, TOWER)
        # a pointed roof
        for k in range(w // 2 + 1):
            for x in range(x0 + k, min(256, x0 + w - k)):
                par.set(OX + x, OY + top - k // 1, TOWER) if top - k >= 0 else None
        for wy in range(top + 16, 300, 28):
            for wx in range(x0 + 8, x0 + w - 8, 14):
                if rng.random() < 0.35 and wx + 3 < 256:
                    par.rect(OX + wx, OY + wy, 3, 6, TOWER_LIT)
    for y in range(300, 384):
        for x in range(256):
            par.set(OX + x, OY + y, TOWER)
    pf["towers"] = {"x": OX, "y": OY, "w": 256, "h": 384, "pivot": [0, 0]}

    # The near wall, 256 × 320 at (256, 192): battlements on top, two arches, solid below.
    OX = 256
    for y in range(24, 320):
        for x in range(256):
            par.set(OX + x, OY + y, WALL)
    for x in range(0, 256, 32):
        par.rect(OX + x, OY + 8, 18, 16, WALL)
    for ax in (40, 168):
        for y in range(90, 250):
            for x in range(ax, ax + 48):
                dx = (x + 0.5 - (ax + 24)) / 24
                if y > 114 or (y - 90) > 24 * (1 - math.sqrt(max(0, 1 - dx * dx))) * 0 + 24 - 24 * math.sqrt(max(0, 1 - dx * dx)):
                    par.set(OX + x, OY + y, (0, 0, 0, 0))  # open arch: the towers show through
    for y in range(24, 320, 16):  # faint courses of stone
        for x in range(256):
            if par.px[OY + y][OX + x][3]:
                par.set(OX + x, OY + y, WALL_DARK)
    pf["wall"] = {"x": OX, "y": OY, "w": 256, "h": 320, "pivot": [0, 0]}
    # Plain fills for what lies below the towers' and the wall's pieces.
    par.rect(0, 600, 32, 32, TOWER)
    pf["towers_fill"] = {"x": 0, "y": 600, "w": 32, "h": 32, "pivot": [0, 0]}
    par.rect(32, 600, 32, 32, WALL)
    pf["wall_fill"] = {"x": 32, "y": 600, "w": 32, "h": 32, "pivot": [0, 0]}
    write_atlas("parallax", par, pf)
    print("wrote effects and parallax art")


    # ---------------------------------------------------------------- parallax templates
    # Each layer is one ParallaxController over pieces wide and tall enough that the view never
    # runs off them anywhere on a floor of up to 130 × 40 units, whatever the hero does: a layer
    # moving by k of the hero's steps drifts by (1 - k) of them against the view.

    def piece(name, sprite, x, y, order, sx=1, sy=1):
        return {"name": name, "position": [x, y], "scale": [sx, sy, 1],
                "components": [{"type": "SpriteRenderer", "fields": {
                    "sprite": "Sprites/parallax.png#" + sprite, "sortingLayerName": "Background", "sortingOrder": order}}]}


    def layer(name, k, children):
        return {"name": name, "components": [{"type": "ParallaxController", "fields": {
            "factor": [1, 1, 0], "speedCoefficient": k, "offsetZ": 0}}], "children": children}


    def write_template(path, tree):
        full = artkit.out_path("Resources", path + ".json")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            json.dump(tree, f, indent=1)


    # The sky keeps to the hero: one picture, five times its size, always round the view.
    write_template("Effects/Parallax/Sky", layer("Sky", 1.0, [piece("Sky", "sky", 0, 0, -30, 5, 5)]))
    # The towers' tops stand above the near wall's, so the towers show over it.
    towers = [piece("Towers%d" % i, "towers", x, -2, -20) for i, x in enumerate(range(-40, 72, 8))]
    towers += [piece("TowersFoot%d" % i, "towers_fill", x, -26, -20, 8, 24) for i, x in enumerate(range(-40, 72, 8))]
    write_template("Effects/Parallax/FarTowers", layer("FarTowers", 0.75, towers))
    wall = [piece("Wall%d" % i, "wall", x, -6, -10) for i, x in enumerate(range(-40, 104, 8))]
    wall += [piece("WallFoot%d" % i, "wall_fill", x, -38, -10, 8, 32) for i, x in enumerate(range(-40, 104, 8))]
    write_template("Effects/Parallax/NearWall", layer("NearWall", 0.5, wall))

    # A torch's flame: small embers rising and fading over the torch tile, behind every actor.
    write_template("Decor/TorchFlame", {"name": "TorchFlame", "components": [{"type": "ParticleSystem", "fields": {
        "sortingLayerName": "Background", "sortingOrder": 1, "maxParticles": 40, "playOnAwake": True, "looping": True,
        "emissionRate": 22, "startLifetime": 0.45, "startSpeedMin": 0.3, "startSpeedMax": 0.9, "angle": 90,
        "spread": 50, "gravityScale": -0.12, "startColor": [1, 0.8, 0.35, 1], "endColor": [0.85, 0.2, 0.05, 0],
        "startSize": 0.12, "endSize": 0.04}}]})
    # The gear of a chain platform, turning while its chain runs.
    write_template("Decor/Gear", {"name": "Gear", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/effects.png#gear", "sortingLayerName": "Ground",
                                              "sortingOrder": 1}},
        {"type": "GameObjectRotation", "fields": {"eulers": [0, 0, -1], "rotationSpeed": 90}}]})
    print("wrote the parallax and decoration templates")


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
