#!/usr/bin/env python3
"""Makes the two serpent bosses' art, animations and sounds.

The Drago Skeleton: a horned dragon skull with a ghost-fire eye, trailing a spine of vertebrae
(some of them cracked open on a glowing purple core: its weak points), its tail, the ghost-fire
spell it spits, the burst of bone it dies in, and the cracked floor slabs it bursts through.
The Dragon Fire: a red dragon's head on a scaled neck rooted in its pit, ember-bright neck
scales (its weak points), the flame it breathes and its fiery death burst.

Draws with artkit.py, so it matches the game's look and runs
anywhere: flat shapes, one highlight from the upper left, a dark one-pixel rim, 32 px a unit.

    python3 tools/generate_snake_art.py       # writes drago_* and dragonfire_* into content/

Art faces right; every frame's pivot is its centre. The slabs are one tile and use the
tower's own brick, so they read as floor until they crack."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402

rng = random.Random(74)

OUTLINE = (18, 14, 26)
BONE = (226, 220, 196)
BONE_DARK = (160, 150, 130)
BONE_DEEP = (110, 100, 92)
GHOST = (180, 90, 255)
GHOST_CORE = (245, 220, 255)
SPELL_FIRE = artkit.colour("magenta")  # its spell: hot, as everything that hurts
SPELL_CORE = artkit.colour("candle")
STONE = (92, 88, 110)
MOSS = (70, 120, 60)

SCALE = (176, 44, 36)
SCALE_DARK = (112, 26, 30)
BELLY = (236, 176, 84)
HORN = (70, 56, 50)
EMBER = (255, 196, 60)
EMBER_CORE = (255, 250, 200)
FIRE = (255, 120, 30)
EYE = (255, 232, 90)


def disc(im, cx, cy, rx, ry, c):
    for y in range(int(cy - ry - 1), int(cy + ry + 2)):
        for x in range(int(cx - rx - 1), int(cx + rx + 2)):
            dx, dy = (x + 0.5 - cx) / max(rx, 0.01), (y + 0.5 - cy) / max(ry, 0.01)
            if dx * dx + dy * dy <= 1:
                im.set(x, y, c)


def poly(im, pts, c):
    ys = [p[1] for p in pts]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        yc = y + 0.5
        xs = []
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(int(round(a)), int(round(b))):
                im.set(x, y, c)


def line(im, x0, y0, x1, y1, c, w=1):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for k in range(n + 1):
        t = k / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if w <= 1:
            im.set(int(round(x)), int(round(y)), c)
        else:
            disc(im, x, y, w / 2, w / 2, c)



def glow(im, cx, cy, r, outer, inner, flicker=0):
    disc(im, cx, cy, r + flicker, r + flicker, outer)
    disc(im, cx, cy - 0.5, max(1, r * 0.5), max(1, r * 0.5), inner)


# ---------------------------------------------------------------- the Drago Skeleton

HW, HH = 64, 48  # the heads: two units by one and a half


def drago_head(pose, t):
    """pose: move, attack, hurt. A horned dragon skull facing right, its jaw hinged at the back."""
    im = Image(HW, HH)
    cx, cy = 30, 22 + (1 if pose == "move" and t % 2 else 0)
    gape = {"attack": [4, 9, 12][t % 3], "hurt": 5}.get(pose, 1)
    # horns sweeping back over the neck
    for k, (dx, dy) in enumerate(((-8, -9), (-2, -11))):
        line(im, cx + dx, cy + dy + 4, cx + dx - 14, cy + dy - 3, BONE_DARK, 3)
        line(im, cx + dx - 14, cy + dy - 3, cx + dx - 19, cy + dy + 1, BONE_DEEP, 2)
    # the cranium and the long upper snout
    disc(im, cx - 4, cy - 1, 13, 10, BONE)
    poly(im, [(cx - 2, cy - 8), (cx + 26, cy - 2), (cx + 28, cy + 2), (cx - 2, cy + 3)], BONE)
    poly(im, [(cx + 2, cy + 1), (cx + 28, cy + 2), (cx + 26, cy + 4), (cx + 2, cy + 4)], BONE_DARK)
    # teeth along the upper jaw
    for x in range(cx + 6, cx + 27, 4):
        poly(im, [(x, cy + 3), (x + 2, cy + 3), (x + 1, cy + 6)], (245, 242, 228))
    # the lower jaw, swung open from its hinge
    a = math.radians(gape * 2.2)
    hx, hy = cx - 6, cy + 5
    tip = (hx + 32 * math.cos(a), hy + 32 * math.sin(a))
    poly(im, [(hx, hy - 2), (tip[0], tip[1] - 1), (tip[0] - 1, tip[1] + 3), (hx, hy + 5)], BONE_DARK)
    for k in range(4, 30, 5):
        x, y = hx + k * math.cos(a), hy + k * math.sin(a) - 2
        poly(im, [(x, y + 1), (x + 2, y + 1), (x + 1, y - 2)], (245, 242, 228))
    if gape > 4:  # the ghost fire welling in its throat
        disc(im, cx + 10, cy + 6 + gape / 3, 3 + gape / 4, 2 + gape / 5, GHOST)
        disc(im, cx + 10, cy + 6 + gape / 3, 1.5 + gape / 8, 1, GHOST_CORE)
    # shading under the cranium, the nostril and the eye socket with its flame
    for x in range(cx - 16, cx + 8):
        for y in range(cy + 3, cy + 9):
            if im.px[y][x][3] and im.px[y][x][:3] == BONE:
                im.set(x, y, BONE_DARK)
    im.rect(cx + 22, cy - 2, 2, 1, BONE_DEEP)
    disc(im, cx + 2, cy - 3, 4.5, 3.5, (30, 20, 40))
    flame = [0, 1, 0, 1][t % 4] if pose != "hurt" else 0
    glow(im, cx + 3, cy - 3, 2, GHOST if pose != "hurt" else (255, 255, 255), GHOST_CORE, flame * 0.5)
    if pose != "hurt":
        im.set(cx + 2, cy - 8 - flame, GHOST)  # a wisp rising from the socket
    # a ridge of spikes along the skull's crown
    for k in range(3):
        poly(im, [(cx - 14 + 6 * k, cy - 9 + k), (cx - 10 + 6 * k, cy - 9 + k), (cx - 13 + 6 * k, cy - 14 + k)], BONE)
    outline(im)
    return im


def vertebra(kind, t):
    """kind: bone, weak, tail. One link of the spine: a round centrum with a spike above and a
    pair of ribs curling below; a weak link is cracked open on its glowing core."""
    im = Image(32, 32)
    c = 16
    r = {"tail": 5}.get(kind, 7)
    if kind != "tail":
        for side in (-1, 1):  # the ribs, curling down and in
            pts = [(c + side * (r - 1 + 6 * math.sin(k / 6 * math.pi * 0.8)), c + 2 + k * 1.6) for k in range(7)]
            for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                line(im, x0, y0, x1, y1, BONE_DARK, 2)
    poly(im, [(c - 2, c - r + 1), (c + 2, c - r + 1), (c + 1, c - r - 6), (c - 1, c - r - 6)], BONE_DARK)  # the spike
    disc(im, c, c, r, r - 1, BONE)
    disc(im, c + 1.5, c + 1.5, r - 2, r - 3, BONE_DARK)
    disc(im, c - 0.5, c - 0.5, r - 3, r - 4, BONE)
    if kind == "weak":
        for (x0, y0, x1, y1) in ((c - 5, c - 3, c + 4, c + 4), (c - 2, c + 5, c + 3, c - 5)):
            line(im, x0, y0, x1, y1, (40, 20, 50))
        glow(im, c, c, 3.5, GHOST, GHOST_CORE, 0.5 * (t % 2))
    outline(im)
    return im


def ghost_spell(t):
    """The ghost fire it spits: the skull's own fire turned hot, a ball with points that swap
    every frame and a flickering tail, so it reads as dangerous by its shape and its flicker
    as well as by its colour."""
    im = Image(16, 16)
    for k in range(3):  # a flickering tail behind the ball (it points right; the launch turns it)
        disc(im, 5 - 1.6 * k, 8 + (t + k) % 2 - 0.5, 2.4 - 0.6 * k, 2.4 - 0.6 * k,
             artkit.colour("hot_red") if k else SPELL_FIRE)
    disc(im, 9, 8, 3.5, 3.5, SPELL_FIRE)
    # four points round the ball, on the axes one frame and the diagonals the next
    points = ((4, 0), (-4, 0), (0, 4), (0, -4)) if t % 2 == 0 else ((3, 3), (-3, 3), (3, -3), (-3, -3))
    for dx, dy in points:
        for k in (1, 2):
            im.set(9 + dx + (dx > 0) * k - (dx < 0) * k, 8 + dy + (dy > 0) * k - (dy < 0) * k,
                   SPELL_FIRE if k == 1 else artkit.colour("flame"))
    disc(im, 9.5, 7.5, 1.6, 1.6, SPELL_CORE)
    outline(im, among=artkit.HOT)
    return im


def burst(t, heart, flame, edge, shards, size=40):
    """A burst that swells, whitens at its heart, throws shards and thins to smoke."""
    im = Image(size, size)
    c = size / 2
    r = [6, 11, 15, 17, 18][t]
    r_rng = random.Random(740 + t)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            wob = r * (0.85 + 0.15 * math.sin(math.atan2(y - c, x - c) * 7 + t))
            if d > wob:
                continue
            k = d / max(1, wob)
            if t <= 1:
                col = heart if k < 0.5 else flame
            elif t == 2:
                col = heart if k < 0.3 else (flame if k < 0.7 else edge)
            elif t == 3:
                col = edge if k < 0.5 else (96, 84, 100)
            else:
                if r_rng.random() < 0.45:
                    continue
                col = (90, 80, 96)  # smoke
            im.set(x, y, col)
    for _ in range(8 if t < 4 else 0):
        a, dist = r_rng.uniform(0, 2 * math.pi), r + r_rng.uniform(0, 3)
        x, y = c + dist * math.cos(a), c + dist * math.sin(a)
        im.rect(int(x), int(y), 2, 2, shards)
    return im


def ground_slab(stage):
    """stage 0: whole; 1-3: cracking; 4: fallen away (rubble in the hole's corners). The brick
    and moss are the tower's top tile's, so an intact slab reads as ordinary floor."""
    im = Image(32, 32)
    r = random.Random(11)
    if stage < 4:
        im.rect(0, 0, 32, 32, STONE)
        for row in range(4):
            y0 = row * 8
            im.rect(0, y0, 32, 1, shade(STONE, 0.55))
            off = 0 if row % 2 else 8
            for x0 in range(off, 48, 16):
                im.rect(x0 % 32, y0, 1, 8, shade(STONE, 0.55))
        for _ in range(40):
            im.set(r.randrange(32), r.randrange(32), shade(STONE, r.uniform(0.8, 1.2)))
        im.rect(0, 0, 32, 4, MOSS)
        # cracks spreading from the middle, then chunks missing from the edges
        cracks = [((16, 4), (11, 14), (14, 24), (9, 31)), ((16, 4), (21, 13), (19, 22), (25, 31)),
                  ((11, 14), (3, 18)), ((21, 13), (30, 16))]
        for path in cracks[:stage + 1 if stage else 0]:
            for (x0, y0), (x1, y1) in zip(path, path[1:]):
                line(im, x0, y0, x1, y1, (34, 30, 44))
        if stage >= 2:
            for _ in range(10 * (stage - 1)):
                x, y = r.randrange(32), r.choice([r.randrange(0, 6), r.randrange(26, 32)])
                im.rect(x, y, 3, 3, (0, 0, 0, 0))
        if stage == 3:
            for x in range(0, 32, 5):
                im.rect(x, 29, 3, 3, (0, 0, 0, 0))
    else:
        for x, y, w in ((1, 27, 6), (24, 28, 7), (13, 29, 4)):
            im.rect(x, y, w, 32 - y, shade(STONE, 0.7))
            im.rect(x, y, w, 1, STONE)
    return im


# ---------------------------------------------------------------- the Dragon Fire

def dragon_head(pose, t):
    """pose: idle, attack, hurt. A red horned head facing right, its jaws parting to breathe."""
    im = Image(HW, HH)
    cx, cy = 28, 22 + (1 if pose == "idle" and t % 2 else 0)
    gape = {"attack": [3, 8, 11][t % 3], "hurt": 4}.get(pose, 0)
    body = (255, 255, 255) if pose == "hurt" and t == 0 else SCALE
    for dx in (-10, -3):  # swept-back horns
        poly(im, [(cx + dx, cy - 8), (cx + dx + 5, cy - 8), (cx + dx - 12, cy - 17)], HORN)
    disc(im, cx - 4, cy, 13, 10, body)
    # the upper snout and its brow ridge
    poly(im, [(cx - 2, cy - 7), (cx + 22, cy - 3), (cx + 27, cy + 1), (cx + 24, cy + 3), (cx - 2, cy + 3)], body)
    poly(im, [(cx - 6, cy - 9), (cx + 8, cy - 7), (cx + 6, cy - 5), (cx - 6, cy - 6)], SCALE_DARK)
    # the lower jaw with its pale belly scales, opened from the hinge
    a = math.radians(gape * 2.5)
    hx, hy = cx - 6, cy + 4
    tip = (hx + 29 * math.cos(a), hy + 29 * math.sin(a))
    poly(im, [(hx, hy - 2), (tip[0], tip[1] - 1), (tip[0] - 2, tip[1] + 3), (hx - 2, hy + 6)], SCALE_DARK)
    poly(im, [(hx + 2, hy + 2), (tip[0] - 3, tip[1] + 1), (tip[0] - 4, tip[1] + 3), (hx, hy + 6)], BELLY)
    if gape:
        poly(im, [(cx, cy + 3), (cx + 24, cy + 3), (tip[0] - 2, tip[1] - 1), (hx + 4, hy + 1)], (90, 16, 24))
        for x in range(cx + 4, cx + 23, 4):
            poly(im, [(x, cy + 3), (x + 2, cy + 3), (x + 1, cy + 6)], (245, 240, 220))
    if gape > 5:  # the fire kindling in its throat
        disc(im, cx + 12, cy + 5 + gape / 3, 2 + gape / 4, 1.5 + gape / 5, FIRE)
        disc(im, cx + 12, cy + 5 + gape / 3, 1 + gape / 8, 1, EMBER_CORE)
    # shading, a nostril smoking, the eye
    for x in range(cx - 16, cx + 10):
        for y in range(cy + 3, cy + 10):
            if im.px[y][x][3] and im.px[y][x][:3] == SCALE:
                im.set(x, y, SCALE_DARK)
    im.rect(cx + 20, cy - 2, 2, 1, OUTLINE)
    if pose == "idle" and t % 2:
        im.set(cx + 22, cy - 5, (120, 110, 120))
    disc(im, cx + 3, cy - 3, 3, 2.5, EYE)
    im.rect(cx + 3, cy - 5, 1, 4, OUTLINE)  # a slit pupil
    # a frill of spines down the back of the head
    for k in range(3):
        poly(im, [(cx - 17 + 3 * k, cy - 2 + 4 * k), (cx - 17 + 3 * k, cy + 2 + 4 * k), (cx - 23 + 2 * k, cy + 2 * k)],
             HORN)
    outline(im)
    return im


def neck(kind, t):
    """kind: scale, weak, root. A link of the neck: a red scaled ring with a pale belly plate;
    a weak link's scales have split on glowing embers; the root sits in the pit."""
    im = Image(32, 32)
    c = 16
    r = 9 if kind == "root" else 8
    disc(im, c, c, r, r, SCALE)
    disc(im, c + 2, c + 2, r - 2, r - 2, SCALE_DARK)
    disc(im, c - 1, c - 1, r - 3, r - 3, SCALE)
    for k in range(-1, 2):  # overlapping scale rims
        line(im, c - 5, c - 4 + 4 * k, c + 5, c - 4 + 4 * k, SCALE_DARK)
    poly(im, [(c - 4, c + r - 3), (c + 4, c + r - 3), (c + 2, c + r), (c - 2, c + r)], BELLY)
    poly(im, [(c - 2, c - r + 1), (c + 2, c - r + 1), (c, c - r - 4)], HORN)  # a back spine
    if kind == "weak":
        glow(im, c, c, 4, EMBER, EMBER_CORE, 0.5 * (t % 2))
        for a in range(0, 360, 60):
            x, y = c + 6 * math.cos(math.radians(a + 30 * t)), c + 6 * math.sin(math.radians(a + 30 * t))
            im.set(int(x), int(y), EMBER)
    outline(im)
    return im


def fire_ball(t):
    """A tongue of flame pointing right, 24 by 16."""
    im = Image(24, 16)
    for k in range(5):
        x = 4 + 3.2 * k
        rr = 2 + 0.9 * k + 0.5 * ((t + k) % 2)
        disc(im, x, 8 + ((t + k) % 3 - 1) * 0.6, rr, rr * 0.8, shade(FIRE, 0.7 + 0.08 * k))
    disc(im, 17, 8, 4.5, 3.5, EMBER)
    disc(im, 18, 8, 2.5, 2, EMBER_CORE)
    outline(im, (90, 20, 10))
    return im


# ---------------------------------------------------------------- atlases and clips

def make_atlas(name, cells):
    """cells: (frame name, image). Packed on rows as wide as the widest four heads."""
    width = 4 * HW
    x = y = row_h = 0
    placed = []
    for key, img in cells:
        if x + img.w > width:
            x, y, row_h = 0, y + row_h, 0
        placed.append((key, img, x, y))
        x += img.w
        row_h = max(row_h, img.h)
    atlas = Image(width, y + row_h)
    frames = {}
    for key, img, px, py in placed:
        atlas.blit(img, px, py)
        frames[key] = {"x": px, "y": py, "w": img.w, "h": img.h, "pivot": [0.5, 0.5]}
    # what they spit or breathe hurts, so it alone may take the hot colours
    artkit.quantise_frames(atlas, frames, lambda f: artkit.HOT if f.startswith(("spell_", "fire_")) else artkit.ACTOR)
    artkit.write_atlas(os.path.join("Sprites", name), atlas, frames)


def clip(sheet, frames, duration, loop=True, events=None):
    state = {"loop": loop,
             "frames": [{"sprite": "Sprites/%s.png#%s" % (sheet, f), "duration": duration} for f in frames]}
    if events:
        state["events"] = events
    return state




def make_drago():
    cells = [("move_%d" % t, drago_head("move", t)) for t in range(4)]
    cells += [("attack_%d" % t, drago_head("attack", t)) for t in range(3)]
    cells += [("hurt_0", drago_head("hurt", 0))]
    cells += [("%s_%d" % (k, t), vertebra(k, t)) for k in ("bone", "weak", "tail") for t in range(2)]
    cells += [("spell_%d" % t, ghost_spell(t)) for t in range(2)]
    cells += [("explosion_%d" % t, burst(t, GHOST_CORE, GHOST, (120, 60, 170), BONE)) for t in range(5)]
    cells += [("ground_%d" % s, ground_slab(s)) for s in range(5)]
    make_atlas("drago_skeleton", cells)
    sheet = "drago_skeleton"
    artkit.write_animation(sheet, {
        "Move": clip(sheet, ["move_%d" % t for t in range(4)], 0.15),
        # The pause between trips: the jaws gape and the ghost fire leaves at the widest.
        "Attack": clip(sheet, ["move_0", "attack_0", "attack_1", "attack_2", "attack_2", "attack_1", "move_0"], 0.15,
                       loop=True, events=[{"frame": 3, "name": "Attack"}]),
        "Hurt": clip(sheet, ["hurt_0"], 0.3, loop=False),
    })
    artkit.write_animation("drago_weak_vertebra", {"Idle": clip(sheet, ["weak_0", "weak_1"], 0.25)})
    artkit.write_animation("drago_spell", {"Idle": clip(sheet, ["spell_0", "spell_1"], 0.08)})
    artkit.write_animation("drago_explosion", {"Idle": clip(sheet, ["explosion_%d" % t for t in range(5)], 0.09, loop=False)})
    # The slab: whole; cracking and falling away (the collider goes with the last picture); and,
    # after its time broken, pieced back together (the collider comes back with the first).
    artkit.write_animation("drago_ground", {
        "Idle": clip(sheet, ["ground_0"], 1),
        "Remove": clip(sheet, ["ground_1", "ground_2", "ground_3", "ground_4"], 0.08, loop=False,
                       events=[{"frame": 3, "name": "GroundGone"}]),
        "Hide": clip(sheet, ["ground_3", "ground_2", "ground_1", "ground_0"], 0.12, loop=False,
                     events=[{"frame": 0, "name": "GroundBack"}]),
    })


def make_dragonfire():
    cells = [("idle_%d" % t, dragon_head("idle", t)) for t in range(2)]
    cells += [("attack_%d" % t, dragon_head("attack", t)) for t in range(3)]
    cells += [("hurt_0", dragon_head("hurt", 0))]
    cells += [("%s_%d" % (k, t), neck(k, t)) for k in ("scale", "weak", "root") for t in range(2)]
    cells += [("fire_%d" % t, fire_ball(t)) for t in range(2)]
    cells += [("explosion_%d" % t, burst(t, EMBER_CORE, FIRE, (200, 60, 30), EMBER)) for t in range(5)]
    make_atlas("dragonfire_serpent", cells)
    sheet = "dragonfire_serpent"
    artkit.write_animation(sheet, {
        "Idle": clip(sheet, ["idle_0", "idle_1"], 0.4),
        # The fire leaves as the jaws open widest.
        "Attack": clip(sheet, ["attack_0", "attack_1", "attack_2", "attack_2", "attack_1"], 0.14, loop=False,
                       events=[{"frame": 2, "name": "Attack"}]),
        "Hurt": clip(sheet, ["hurt_0"], 0.3, loop=False),
    })
    artkit.write_animation("dragonfire_weak_neck", {"Idle": clip(sheet, ["weak_0", "weak_1"], 0.2)})
    artkit.write_animation("dragonfire_fire", {"Idle": clip(sheet, ["fire_0", "fire_1"], 0.07)})
    artkit.write_animation("dragonfire_explosion", {"Idle": clip(sheet, ["explosion_%d" % t for t in range(5)], 0.09,
                                                           loop=False)})


def make_sounds():
    rate = 22050

    def noise_burst(seconds, decay, tone, tone_decay, gain=0.7):
        n = int(rate * seconds)
        return [gain * (rng.uniform(-1, 1) * math.exp(-i / decay)
                        + 0.5 * math.sin(2 * math.pi * tone * i / rate) * math.exp(-i / tone_decay))
                for i in range(n)]

    # the skull's spit: a hollow rising howl with a breathy edge
    n = int(rate * 0.5)
    spit = []
    for i in range(n):
        t = i / rate
        env = min(1, t * 25) * (1 - i / n)
        f = 180 + 420 * i / n
        spit.append(env * (0.4 * math.sin(2 * math.pi * f * t + 2 * math.sin(2 * math.pi * 6 * t))
                           + 0.2 * rng.uniform(-1, 1)))
    write_wav("drago_spit.wav", spit)
    # its spell bursting: a glassy crackle
    write_wav("drago_spell_hit.wav", noise_burst(0.2, 800, 1200, 400))
    # bone struck: a dry clack
    write_wav("drago_hurt.wav", noise_burst(0.14, 300, 700, 250, 0.8))
    # a slab giving way: rumble and rattling stone
    n = int(rate * 0.7)
    write_wav("drago_ground_crumble.wav",
              [0.5 * math.sin(2 * math.pi * (55 - 20 * i / n) * i / rate) * math.exp(-i / 6000)
               + rng.uniform(-1, 1) * (0.35 + 0.35 * (rng.random() < 0.08)) * math.exp(-i / 5000) for i in range(n)])
    # a death burst: a low thump under scattering bone
    n = int(rate * 0.6)
    write_wav("drago_explosion.wav",
              [0.7 * math.sin(2 * math.pi * (80 - 35 * i / n) * i / rate) * math.exp(-i / 3000)
               + rng.uniform(-1, 1) * math.exp(-i / 2500) * (0.5 + 0.5 * (rng.random() < 0.3)) for i in range(n)])
    # the Dragon Fire's breath: a roaring whoosh of filtered noise
    n = int(rate * 0.6)
    breath, low = [], 0.0
    for i in range(n):
        env = min(1, i / 1500) * (1 - i / n) ** 0.5
        low += 0.18 * (rng.uniform(-1, 1) - low)
        breath.append(env * (0.9 * low + 0.2 * math.sin(2 * math.pi * 90 * i / rate)))
    write_wav("dragonfire_breath.wav", breath)
    write_wav("dragonfire_fire_hit.wav", noise_burst(0.25, 1200, 300, 900))
    # scales struck: a meaty thud with a hiss
    write_wav("dragonfire_hurt.wav", [0.6 * math.sin(2 * math.pi * 140 * i / rate) * math.exp(-i / 900)
                                      + 0.3 * rng.uniform(-1, 1) * math.exp(-i / 1500) for i in range(int(rate * 0.2))])
    n = int(rate * 0.7)
    write_wav("dragonfire_explosion.wav",
              [0.6 * math.sin(2 * math.pi * (60 - 25 * i / n) * i / rate) * math.exp(-i / 3500)
               + rng.uniform(-1, 1) * math.exp(-i / 3200) * 0.7 for i in range(n)])


if __name__ == "__main__":
    artkit.begin(__doc__)
    make_drago()
    make_dragonfire()
    make_sounds()
    print("wrote the Drago Skeleton's and the Dragon Fire's art, animations and sounds")
