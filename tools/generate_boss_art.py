#!/usr/bin/env python3
"""Makes the first boss's art, animations and sounds: Medusa, a floating head crowned with
snakes, in her entrance, glide, cast and hurt frames; her spell and its burst; the explosion of
her death; her cast, burst and spell-hit sounds. Draws with
artkit.py, so it matches the game's look and runs anywhere.

    python3 tools/generate_boss_art.py       # writes medusa_* into content/

She is drawn in greens and bone against the tower's dark purple wall, larger than any other
actor and lit from the upper left like the hero; her spell is magenta round a pale heart, the
hot colour of everything that hurts."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402

rng = random.Random(21)

SKIN = (120, 170, 120)
SKIN_DARK = (70, 112, 80)
SNAKE = (54, 120, 62)
SNAKE_LIGHT = (110, 178, 92)
SNAKE_BELLY = (196, 200, 120)
EYE = (250, 226, 90)
EYE_CAST = (255, 255, 200)
LIPS = (96, 40, 56)
GOLD = (220, 180, 60)
OUTLINE = (26, 30, 34)
SPELL = (226, 60, 174)  # her spell is hot, as every hazard is: magenta round a white heart
SPELL_CORE = (255, 225, 245)

FW, FH = 64, 64  # one frame: two units square, her centre at the frame's centre


def disc(im, cx, cy, r, c):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r:
                im.set(x, y, c)



def snake(im, x0, y0, angle, length, phase, t):
    """One snake of her hair: a tapering wave from the scalp outwards, its head at the tip."""
    x, y = x0, y0
    for i in range(length):
        k = i / length
        a = angle + 0.55 * math.sin(phase + k * 5.0 + t * 1.6)
        x += math.cos(a)
        y -= math.sin(a)
        r = 2.6 - 1.4 * k
        disc(im, x, y, r, SNAKE_LIGHT if i % 4 < 2 else SNAKE)
        if r > 1.6:
            im.set(int(x), int(y + 1), SNAKE_BELLY)
    # the snake's head, with an eye and a flick of tongue
    disc(im, x, y, 2.4, SNAKE)
    im.set(int(x + math.cos(angle)), int(y - math.sin(angle)) - 1, EYE)
    if t % 2 == 0:
        im.set(int(x + 3 * math.cos(angle)), int(y - 3 * math.sin(angle)), (200, 40, 50))


def medusa_frame(pose, t):
    """pose: idle, fly, cast, hurt, rise. t: the frame's number within its pose."""
    im = Image(FW, FH)
    cx, cy = 31, 36 + (1 if pose == "idle" and t % 2 else 0)
    tilt = {"fly": [-1, 0, 1, 0][t % 4]}.get(pose, 0)
    # the hair first, behind the face: snakes fanning out over and beside the head
    writhe = 3 if pose == "hurt" else (2 if pose == "cast" else 1)
    for i in range(9):
        a = math.pi * (0.08 + 0.84 * i / 8)
        sx = cx + 13 * math.cos(a) + tilt
        sy = cy - 8 - 9 * math.sin(a)
        snake(im, sx, sy, a, 9 + (i % 3) * 2, i * 1.3, t * writhe)
    # the face: an oval, shaded on the right and below
    for y in range(cy - 14, cy + 15):
        for x in range(cx - 13, cx + 14):
            dx, dy = (x + 0.5 - cx - tilt) / 13, (y + 0.5 - cy) / 14.5
            if dx * dx + dy * dy <= 1:
                im.set(x, y, SKIN_DARK if dx + 0.6 * dy > 0.55 else SKIN)
    # a gold diadem
    im.rect(cx - 10 + tilt, cy - 12, 21, 3, GOLD)
    im.rect(cx - 1 + tilt, cy - 15, 3, 4, GOLD)
    im.set(cx + tilt, cy - 14, (90, 220, 200))
    # eyes: narrow and yellow; wide and white-hot while casting; shut when hurt
    for ex in (cx - 6 + tilt, cx + 4 + tilt):
        if pose == "hurt":
            im.rect(ex, cy - 2, 5, 1, OUTLINE)
        elif pose == "cast":
            im.rect(ex - 1, cy - 4, 6, 4, EYE_CAST)
            im.rect(ex + 1, cy - 3, 2, 2, EYE)
        else:
            im.rect(ex, cy - 3, 5, 3, EYE)
            im.rect(ex + 2, cy - 3, 1, 3, OUTLINE)  # a serpent's slit pupil
        im.rect(ex - 1, cy - 6, 6, 1, SKIN_DARK)  # brow
    # nose and mouth
    im.rect(cx - 1 + tilt, cy + 1, 2, 4, SKIN_DARK)
    if pose == "cast":
        m = 2 + t
        im.rect(cx - 4 + tilt, cy + 7, 9, m, LIPS)
        im.rect(cx - 3 + tilt, cy + 8, 7, max(1, m - 2), (30, 12, 20))
        if t >= 1:
            # The spell forms at her mouth, in the middle: it leaves the same whichever way she faces.
            disc(im, cx + tilt, cy + 10, 1 + 2 * t, SPELL)
            disc(im, cx + tilt, cy + 10, t, SPELL_CORE)
    elif pose == "hurt":
        im.rect(cx - 4 + tilt, cy + 8, 9, 2, LIPS)
        im.rect(cx - 5 + tilt, cy + 7, 2, 1, LIPS)
        im.rect(cx + 4 + tilt, cy + 7, 2, 1, LIPS)
    else:
        im.rect(cx - 3 + tilt, cy + 8, 7, 2, LIPS)
    # a wisp of green under her chin: she floats
    for k in range(4):
        disc(im, cx + tilt + (t + k) % 3 - 1, cy + 15 + 2 * k, 2.5 - 0.5 * k, shade(SNAKE, 0.8 + 0.1 * k))
    outline(im)
    if pose == "rise":  # her entrance: the same face, paler, the eyes lit
        for y in range(FH):
            for x in range(FW):
                c = im.px[y][x]
                if c[3]:
                    im.set(x, y, tuple(min(255, int(v * 0.6 + 100)) for v in c[:3]) + (255,))
    return im


def spell_frame(t):
    im = Image(16, 16)
    for k in range(3):  # a short tail behind the orb (it points right; the launch turns it)
        disc(im, 4 - 1.5 * k, 8, 2.2 - 0.6 * k, shade(SPELL, 0.8 - 0.15 * k))
    disc(im, 9, 8, 4.5 + (t % 2) * 0.5, SPELL)
    disc(im, 9.5, 7.5, 2.2, SPELL_CORE)
    return outline(im)


def explosion_frame(t, size=32):
    """A burst of flame and green sparks that swells, whitens at its heart and thins to smoke."""
    im = Image(size, size)
    c = size / 2
    r = [5, 9, 12, 14, 15][t]
    r_rng = random.Random(300 + t)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            wob = r * (0.85 + 0.15 * math.sin(math.atan2(y - c, x - c) * 7 + t))
            if d > wob:
                continue
            k = d / max(1, wob)
            if t <= 1:
                col = SPELL_CORE if k < 0.5 else (255, 200, 80)
            elif t == 2:
                col = (255, 240, 180) if k < 0.3 else ((255, 150, 50) if k < 0.7 else (200, 70, 30))
            elif t == 3:
                col = (230, 110, 40) if k < 0.5 else (110, 80, 90)
            else:
                if r_rng.random() < 0.45:
                    continue
                col = (90, 80, 96)  # smoke
            im.set(x, y, col)
    for _ in range(6 if t < 4 else 0):
        a, dist = r_rng.uniform(0, 2 * math.pi), r + r_rng.uniform(0, 3)
        im.set(int(c + dist * math.cos(a)), int(c + dist * math.sin(a)), SPELL)
    return im


def make_atlas():
    poses = [("rise", 2), ("idle", 2), ("fly", 4), ("cast", 3), ("hurt", 1)]
    cols = 6
    frames_list = [(p, t) for p, n in poses for t in range(n)]
    rows = (len(frames_list) + cols - 1) // cols
    atlas = Image(cols * FW, rows * FH + 48)
    frames = {}
    for i, (pose, t) in enumerate(frames_list):
        x, y = (i % cols) * FW, (i // cols) * FH
        atlas.blit(medusa_frame(pose, t), x, y)
        frames["%s_%d" % (pose, t)] = {"x": x, "y": y, "w": FW, "h": FH, "pivot": [0.5, 0.5]}
    base = rows * FH
    for t in range(2):
        atlas.blit(spell_frame(t), t * 16, base)
        frames["spell_%d" % t] = {"x": t * 16, "y": base, "w": 16, "h": 16, "pivot": [0.5, 0.5]}
    for t in range(5):
        atlas.blit(explosion_frame(t), 48 + t * 32, base)
        frames["explosion_%d" % t] = {"x": 48 + t * 32, "y": base, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    # her spell is what hurts, so it alone may take the hot colours
    artkit.quantise_frames(atlas, frames, lambda f: artkit.HOT if f.startswith("spell_") else artkit.ACTOR)
    artkit.write_atlas(os.path.join("Sprites", "medusa"), atlas, frames)


def clip(frames, duration, loop=True, events=None):
    state = {"loop": loop, "frames": [{"sprite": "Sprites/medusa.png#" + f, "duration": duration} for f in frames]}
    if events:
        state["events"] = events
    return state


def make_animations():
    states = {
        "Rise": clip(["rise_0", "rise_1"], 0.3),
        "Idle": clip(["idle_0", "idle_1"], 0.4),
        "Fly": clip(["fly_%d" % i for i in range(4)], 0.15),
        # The spell leaves as her mouth opens widest.
        "Attack": clip(["cast_0", "cast_1", "cast_2", "idle_0"], 0.2, loop=False,
                       events=[{"frame": 2, "name": "Attack"}]),
        "Hurt": clip(["hurt_0"], 0.3, loop=False),
    }
    artkit.write_animation("medusa", states)
    # The spell and the bursts: looped flight, one-shot explosion.
    artkit.write_animation("medusa_spell", {"Idle": {"loop": True, "frames": [
            {"sprite": "Sprites/medusa.png#spell_%d" % t, "duration": 0.08} for t in range(2)]}})
    artkit.write_animation("medusa_explosion", {"Idle": {"loop": False, "frames": [
            {"sprite": "Sprites/medusa.png#explosion_%d" % t, "duration": 0.09} for t in range(5)]}})


def make_sounds():
    rate = 22050
    # her cast: a hiss under a rising, wavering tone
    n = int(rate * 0.45)
    cast = []
    for i in range(n):
        t = i / rate
        env = min(1, t * 30) * (1 - i / n)
        f = 300 + 700 * i / n
        cast.append(env * (0.35 * math.sin(2 * math.pi * f * t + 3 * math.sin(2 * math.pi * 9 * t))
                           + 0.25 * rng.uniform(-1, 1)))
    write_wav("medusa_cast.wav", cast)
    # an explosion: a low thump and crackling noise that fades
    n = int(rate * 0.6)
    boom = [(0.7 * math.sin(2 * math.pi * (70 - 30 * i / n) * i / rate) * math.exp(-i / 3000)
             + rng.uniform(-1, 1) * math.exp(-i / 2500) * (0.5 + 0.5 * (rng.random() < 0.3)))
            for i in range(n)]
    write_wav("medusa_explosion.wav", boom)
    # her spell bursting on what it meets: a short bright crackle
    n = int(rate * 0.18)
    write_wav("medusa_spell_hit.wav", [rng.uniform(-1, 1) * math.exp(-i / 700) * 0.7
                                       + 0.3 * math.sin(2 * math.pi * 900 * i / rate) * math.exp(-i / 500)
                                       for i in range(n)])


if __name__ == "__main__":
    artkit.begin(__doc__)
    make_atlas()
    make_animations()
    make_sounds()
    print("wrote Medusa's art, animations and sounds")
