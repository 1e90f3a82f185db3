#!/usr/bin/env python3
"""Makes the art and sounds of what the hero fights and suffers with: hearts, score gems, the
potion pick-up and its icon, the item holders (a candle and an
urn) with their shards, the hero's dead body in parts, and the
pick-up, heal, hurt, death, empty-hand, shout, throw and burst sounds. Borrows the hero's colours
from generate_art.py, so it all reads as one game.

    python3 tools/generate_pickup_art.py     # writes into content/Sprites/ and content/Sounds/

Pick-ups are bright and warm against the tower's dark stone; they glint on a second frame."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402
from generate_art import CAPE, DARK, GOLD, SKIN, STEEL  # noqa: E402  (the hero's own colours, for its armour)

RATE = 22050
rng = random.Random(19)


def write_atlas(name, image, frames):
    artkit.write_atlas(os.path.join("Sprites", name), image, frames)



def disc(img, cx, cy, r, colour, light=None):
    for y in range(img.h):
        for x in range(img.w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                c = colour
                if light and (x + 0.5 - cx) + (y + 0.5 - cy) < -r * 0.6:
                    c = light
                img.set(x, y, c)


# ---------------------------------------------------------------- pick-ups

def heart(glint):
    im = Image(16, 16)
    red = (225, 40, 60)
    for y in range(16):
        for x in range(16):
            px, py = (x + 0.5 - 8) / 6.5, (8.5 - (y + 0.5)) / 6.5
            # the classic heart curve
            if (px * px + py * py - 1) ** 3 - px * px * py ** 3 <= 0:
                im.set(x, y, red)
    im.rect(4, 4, 2, 2, (255, 170, 180))
    if glint:
        im.rect(5, 3, 1, 1, (255, 255, 255))
        im.rect(3, 5, 1, 1, (255, 255, 255))
    outline(im)
    return im


GEMS = [(60, 200, 120), (70, 150, 250), (240, 70, 220)]  # 1000, 2000, 3000 points


def gem(colour, glint):
    im = Image(16, 16)
    for y in range(2, 14):
        half = (y - 1) if y < 6 else (13 - y) * 5 // 8
        for x in range(8 - half, 8 + half):
            k = 1.3 if x < 8 and y < 7 else (0.75 if x >= 8 else 1.0)
            im.set(x, y, shade(colour, k))
    im.rect(4, 5, 8, 1, shade(colour, 1.5))
    if glint:
        im.set(6, 3, (255, 255, 255))
        im.set(5, 4, (255, 255, 255))
        im.set(7, 4, (255, 255, 255))
    outline(im)
    return im


POTION = (170, 70, 220)


def flask(w, h, liquid, glint=False):
    im = Image(w, h)
    cx = w // 2
    neck = max(2, w // 5)
    im.rect(cx - neck // 2 - 1, 0, neck + 2, 2, (150, 100, 60))        # cork
    im.rect(cx - neck // 2, 2, neck, h // 4, (200, 210, 230))           # neck
    disc(im, cx, h * 0.62, w * 0.42, (200, 210, 230))                     # glass
    disc(im, cx, h * 0.66, w * 0.34, liquid, shade(liquid, 1.4))          # potion
    if glint:
        im.rect(cx - w // 4, int(h * 0.45), 1, 2, (255, 255, 255))
    outline(im)
    return im


# ---------------------------------------------------------------- item holders

def candle(t):
    """A tall iron candle stand; the flame flickers between two frames."""
    im = Image(16, 44)
    iron = (70, 64, 80)
    im.rect(3, 41, 10, 3, iron)          # foot
    im.rect(7, 20, 2, 21, iron)          # stem
    im.rect(4, 18, 8, 2, shade(iron, 1.3))  # dish
    im.rect(6, 10, 4, 8, (235, 225, 200))    # wax
    im.rect(6, 10, 1, 8, (255, 250, 235))
    flame_h = 6 + t
    im.rect(6, 10 - flame_h, 4, flame_h, (250, 150, 40))
    im.rect(7, 10 - flame_h - 1, 2, flame_h, (255, 210, 80))
    im.rect(7, 6, 2, 3, (255, 250, 210))
    outline(im)
    return im


def urn():
    im = Image(24, 28)
    clay = (175, 100, 55)
    for y in range(28):
        # a wide belly, a narrow neck and a lip
        if y < 3:
            half = 7
        elif y < 7:
            half = 5
        else:
            half = int(5 + 6 * math.sin(math.pi * (y - 7) / 21) ** 0.7)
        for x in range(12 - half, 12 + half):
            k = 1.25 if x < 12 - half // 2 else (0.8 if x > 12 + half // 2 else 1.0)
            im.set(x, y, shade(clay, k))
    im.rect(3, 13, 18, 2, shade(GOLD, 0.8))  # a painted band
    for x in range(4, 20, 4):
        im.rect(x, 16, 2, 2, shade(DARK, 1.2))
    outline(im)
    return im


def shard(colour, seed):
    r = random.Random(seed)
    im = Image(8, 8)
    pts = [(r.uniform(0, 8), r.uniform(0, 8)) for _ in range(3)]
    for y in range(8):
        for x in range(8):
            # inside the triangle
            (x1, y1), (x2, y2), (x3, y3) = pts
            d = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3)
            if abs(d) < 1e-6:
                continue
            a = ((y2 - y3) * (x + 0.5 - x3) + (x3 - x2) * (y + 0.5 - y3)) / d
            b = ((y3 - y1) * (x + 0.5 - x3) + (x1 - x3) * (y + 0.5 - y3)) / d
            if a >= 0 and b >= 0 and a + b <= 1:
                im.set(x, y, shade(colour, r.uniform(0.8, 1.2)))
    return im


# ---------------------------------------------------------------- the dead body

def body_parts():
    """The hero's armour as it falls apart: helmet, breastplate, two greaves and the cape."""
    parts = {}
    helm = Image(12, 12)
    helm.rect(1, 1, 10, 10, shade(STEEL, 1.1))
    helm.rect(5, 4, 6, 3, DARK)
    helm.rect(4, 0, 3, 2, GOLD)  # the plume
    outline(helm)
    parts["helmet"] = helm
    chest = Image(14, 16)
    chest.rect(1, 1, 12, 14, STEEL)
    chest.rect(1, 1, 12, 2, shade(STEEL, 1.2))
    chest.rect(1, 12, 12, 3, shade(GOLD, 0.9))
    outline(chest)
    parts["chest"] = chest
    greave = Image(8, 14)
    greave.rect(1, 0, 5, 10, CAPE)  # the azure of the legs
    greave.rect(1, 10, 6, 4, shade(STEEL, 0.6))
    outline(greave)
    parts["greave"] = greave
    cape = Image(16, 10)
    for x in range(16):
        top = int(2 + 2 * math.sin(x / 2.5))
        cape.rect(x, top, 1, 10 - top, shade(CAPE, 0.8 + 0.1 * (x % 3)))
    outline(cape)
    parts["cape"] = cape
    hand = Image(8, 6)
    hand.rect(1, 1, 6, 4, SKIN)
    outline(hand)
    parts["glove"] = hand
    return parts


# ---------------------------------------------------------------- the atlas

def trim_bottom(img):
    """The image without its empty rows at the bottom."""
    h = img.h
    while h > 1 and not any(p[3] for p in img.px[h - 1]):
        h -= 1
    out = Image(img.w, h)
    out.px = [row[:] for row in img.px[:h]]
    return out


def make_pickups():
    atlas = Image(256, 64)
    frames = {}
    x = 0

    def put(name, img, pivot, y=0):
        nonlocal x
        if pivot[1] == 0:
            img = trim_bottom(img)  # what stands on the floor touches it with its lowest pixel
        atlas.blit(img, x, y)
        frames[name] = {"x": x, "y": y, "w": img.w, "h": img.h, "pivot": pivot}
        x += img.w

    for g in range(2):
        put("heart_%d" % g, heart(g), [0.5, 0])
    for i, c in enumerate(GEMS):
        put("gem_%d" % i, gem(c, False), [0.5, 0])
    put("potion", flask(14, 18, POTION, True), [0.5, 0])
    put("potion_icon", flask(20, 24, POTION, True), [0.5, 0.5])
    for t in range(2):
        put("candle_%d" % t, candle(t), [0.5, 0])
    put("urn", urn(), [0.5, 0])
    x = 0
    for i in range(3):
        put("shard_clay_%d" % i, shard((175, 100, 55), 40 + i), [0.5, 0.5], y=40)
        put("shard_wax_%d" % i, shard((235, 225, 200), 50 + i), [0.5, 0.5], y=40)
    x = 160
    for name, img in body_parts().items():
        put("body_" + name, img, [0.5, 0.5], y=40)
    # the hero's own body keeps the hero's colours; everything to pick up is drawn from the actors'
    hero = artkit.ACTOR + tuple(artkit.named("hero"))
    artkit.quantise_frames(atlas, frames, lambda f: hero if f.startswith("body_") else artkit.ACTOR)
    write_atlas("pickups", atlas, frames)


def pickup_animations():
    """The glint of a heart and the candle's flicker."""
    def clip(frames, loop=True):
        return {"states": {"Idle": {"loop": loop, "frames": [{"sprite": "Sprites/pickups.png#" + n, "duration": d}
                                                             for n, d in frames]}}}
    for name, anim in (("heart", clip([("heart_0", 1.1), ("heart_1", 0.15)])),
                       ("candle", clip([("candle_0", 0.18), ("candle_1", 0.14)]))):
        with open(artkit.out_path("Animations", name + ".json"), "w") as f:
            json.dump(anim, f, indent=1)


# ---------------------------------------------------------------- sounds

def tone(freqs, seconds, decay, volume=0.4):
    out = []
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        f = freqs[min(len(freqs) - 1, int(len(freqs) * i / n))]
        out.append(volume * math.sin(2 * math.pi * f * t) * math.exp(-t / decay))
    return out


def make_sounds():
    write_wav("pickup.wav", tone([880, 1320], 0.16, 0.08))                       # a bright two-note chime
    write_wav("heal.wav", tone([523, 659, 784, 1046], 0.4, 0.25, 0.35))           # a rising arpeggio
    hurt = [0.6 * math.sin(2 * math.pi * (320 - 900 * i / RATE) * i / RATE) * math.exp(-i / 2200)
            + rng.uniform(-0.25, 0.25) * math.exp(-i / 600) for i in range(int(RATE * 0.22))]
    write_wav("hurt.wav", hurt)                                                   # a falling grunt
    death = []
    for i in range(int(RATE * 1.2)):
        t = i / RATE
        death.append(0.45 * math.sin(2 * math.pi * (220 * (1 - t / 1.6)) * t) * math.exp(-t / 0.7)
                     + 0.3 * rng.uniform(-1, 1) * math.exp(-t / 0.08))
    write_wav("death.wav", death)                                                 # a crash and a long fall
    write_wav("empty.wav", [rng.uniform(-0.5, 0.5) * math.exp(-i / 150) for i in range(int(RATE * 0.05))])
    whoosh = [rng.uniform(-1, 1) * 0.35 * math.sin(math.pi * i / (RATE * 0.2)) for i in range(int(RATE * 0.2))]
    write_wav("throw.wav", whoosh)
    burst = [rng.uniform(-1, 1) * math.exp(-i / 1400) * 0.7 + 0.3 * math.sin(2 * math.pi * 90 * i / RATE) * math.exp(-i / 2500)
             for i in range(int(RATE * 0.45))]
    write_wav("potion_burst.wav", burst)
    shatter = [rng.uniform(-1, 1) * math.exp(-i / 900) * (0.5 + 0.5 * math.sin(i / 3)) for i in range(int(RATE * 0.3))]
    write_wav("holder_break.wav", shatter)
    cry = [0.35 * math.sin(2 * math.pi * (260 + 60 * math.sin(i / 400)) * i / RATE) * math.sin(math.pi * i / (RATE * 0.25))
           for i in range(int(RATE * 0.25))]
    write_wav("cry.wav", cry)                                                     # the hero's shout, now and then
    write_wav("game_over.wav", tone([392, 370, 349, 262], 1.6, 0.9, 0.3))


if __name__ == "__main__":
    artkit.begin(__doc__)
    make_pickups()
    pickup_animations()
    make_sounds()
    print("pick-up art and sounds written to", artkit.OUT)
