#!/usr/bin/env python3
"""Makes the second boss's art, animations and sounds: the Wizard Disciple, a hooded mage in
violet robes with a staff whose orb is his weak spot; his storm cloud with its glowing eye;
the lightning bolt it strikes with and the fires that run along the floor from the strike; the
hero's spinning book with its pick-up and HUD icon; the cast, teleport, thunder, fire, hurt and
book sounds. Draws with artkit.py and the drawing helpers of
generate_enemy_art.py, so it matches the game's look (flat shapes, one highlight, a dark
outline, 32 pixels a unit) and runs anywhere.

    python3 tools/generate_wizard_art.py       # writes wizard_*, lightning_* and book_* into content/

The wizard is lit from the upper left like the hero. His robe keeps to violets and gold, which
no background uses; the two places that hurt him (the orb and the cloud's eye) are the only
cyan things on the floor, and everything that hurts the hero here (the bolt, the fires) is
white-hot yellow and orange."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402
from generate_enemy_art import disc, line, poly  # noqa: E402

rng = random.Random(24)

ROBE = (92, 54, 150)
ROBE_DARK = (58, 32, 100)
ROBE_LIGHT = (130, 90, 190)
TRIM = (220, 180, 60)
FACE = (200, 170, 150)
SHADOW = (30, 20, 44)
EYE = (255, 240, 140)
STAFF = (120, 84, 52)
ORB = (110, 235, 255)
ORB_CORE = (235, 255, 255)
CLOUD = (76, 72, 104)
CLOUD_LIGHT = (120, 116, 150)
CLOUD_DARK = (46, 42, 66)
BOLT = (255, 250, 190)
BOLT_EDGE = artkit.PALETTE["flame"]  # what hurts is hot: an orange rim round the white-hot core
FIRE = [(255, 240, 150), (255, 170, 50), (220, 70, 20)]
COVER = (150, 40, 50)
COVER_DARK = (100, 24, 36)
PAGES = (240, 230, 200)

WW, WH = 56, 80  # the wizard's frame: feet at the bottom row, centre column 24


def wizard_frame(pose, t):
    """pose: idle, cast, hurt. t: the frame's number within its pose."""
    im = Image(WW, WH)
    cx, foot = 24, WH - 1
    bob = 1 if pose == "idle" and t % 2 else 0
    top = 18 + bob
    # the robe: a bell from the shoulders to the floor, darker on the right, a gold hem
    poly(im, [(cx - 7, top + 14), (cx + 7, top + 14), (cx + 13, foot), (cx - 13, foot)], ROBE)
    poly(im, [(cx + 2, top + 16), (cx + 7, top + 14), (cx + 13, foot), (cx + 5, foot)], ROBE_DARK)
    poly(im, [(cx - 6, top + 16), (cx - 3, top + 16), (cx - 8, foot), (cx - 11, foot)], ROBE_LIGHT)
    im.rect(cx - 13, foot - 2, 27, 2, TRIM)
    im.rect(cx - 1, top + 16, 2, foot - top - 18, TRIM)  # the robe's seam
    # the hood: a pointed cowl with the face in shadow and two lit eyes
    poly(im, [(cx - 9, top + 15), (cx - 8, top + 4), (cx + 3, top - 8), (cx + 9, top + 4), (cx + 9, top + 15)], ROBE)
    poly(im, [(cx + 3, top - 8), (cx + 9, top + 4), (cx + 9, top + 15), (cx + 4, top + 15)], ROBE_DARK)
    disc(im, cx + 1, top + 8, 5, 5, SHADOW)
    im.rect(cx - 2, top + 11, 6, 3, FACE)  # chin and mouth under the shade
    eye = ORB_CORE if pose == "cast" else EYE
    if pose == "hurt":
        im.rect(cx - 2, top + 7, 2, 1, EYE)
        im.rect(cx + 2, top + 7, 2, 1, EYE)
    else:
        im.rect(cx - 2, top + 6, 2, 2, eye)
        im.rect(cx + 2, top + 6, 2, 2, eye)
    # the staff in the forward hand; raised while he casts
    lift = [0, 6, 10][t] if pose == "cast" else (2 if pose == "hurt" else 0)
    sx = cx + 15
    line(im, sx, foot - 2 - lift, sx, top + 2 - lift, STAFF, 2)
    line(im, sx - 2, top + 3 - lift, sx + 2, top + 3 - lift, TRIM, 1)
    # the arm holding it, a sleeve with a gold cuff
    line(im, cx + 5, top + 17, sx - 1, top + 22 - lift, ROBE_DARK, 4)
    im.rect(sx - 2, top + 20 - lift, 3, 3, FACE)
    # the orb: his weak spot, bright and pulsing, larger while he casts
    r = 4 + (1 if pose == "cast" and t else 0) + (t % 2 if pose == "idle" else 0) * 0.5
    disc(im, sx, top - 2 - lift, r, r, ORB)
    disc(im, sx - 1, top - 3 - lift, r * 0.45, r * 0.45, ORB_CORE)
    if pose == "cast" and t == 2:  # sparks off the orb as the spell leaves
        for a in range(0, 360, 45):
            x = sx + (r + 3) * math.cos(math.radians(a))
            y = top - 2 - lift + (r + 3) * math.sin(math.radians(a))
            im.set(int(x), int(y), ORB_CORE)
    # the other hand, open towards the sky while casting
    if pose == "cast":
        line(im, cx - 5, top + 17, cx - 11, top + 8 - t * 2, ROBE, 4)
        disc(im, cx - 11, top + 7 - t * 2, 2, 2, FACE)
    out = outline(im, threshold=120)
    if pose == "hurt":
        for y in range(out.h):
            for x in range(out.w):
                p = out.px[y][x]
                if p[3]:
                    out.px[y][x] = (min(255, p[0] + 80), p[1] // 2, p[2] // 2, p[3])
    return out


CW, CH = 112, 48  # the cloud: three and a half units wide


def cloud_frame(t):
    im = Image(CW, CH)
    puffs = [(20, 28, 14), (38, 20, 16), (58, 16, 18), (78, 21, 16), (94, 28, 13), (56, 30, 20), (32, 32, 12),
             (82, 32, 12)]
    for i, (x, y, r) in enumerate(puffs):
        wob = math.sin(t * 1.7 + i) * 1.2
        disc(im, x + wob, y, r, r * 0.8, CLOUD)
    for i, (x, y, r) in enumerate(puffs[:5]):  # lit from the upper left
        disc(im, x - r * 0.3, y - r * 0.35, r * 0.55, r * 0.4, CLOUD_LIGHT)
    for x in range(10, 104):  # a dark, heavy underside
        for y in range(34, 44):
            if im.px[y][x][3]:
                im.set(x, y, CLOUD_DARK)
    # the eye in its heart: the cloud's weak spot
    disc(im, 56, 26, 7, 5, SHADOW)
    disc(im, 56, 26, 4 + t % 2, 3.5, ORB)
    disc(im, 55, 25, 1.6, 1.4, ORB_CORE)
    # a flicker of lightning inside it
    if t == 1:
        line(im, 30, 30, 36, 36, BOLT_EDGE)
        line(im, 80, 29, 75, 36, BOLT_EDGE)
    return outline(im, threshold=120)


BW, BH = 32, 128  # the bolt: four units from the cloud's belly to the floor


def bolt_frame(t):
    im = Image(BW, BH)
    if t == 3:
        return im  # idle: nothing to see
    r = random.Random(40 + t)
    x = BW / 2
    pts = [(x, 0)]
    for y in range(8, BH, 10):
        x = max(6, min(BW - 6, x + r.uniform(-7, 7)))
        pts.append((x, y))
    pts.append((BW / 2, BH - 1))
    width = [5, 3, 2][t]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        line(im, x0, y0, x1, y1, BOLT_EDGE, width + 2)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        line(im, x0, y0, x1, y1, BOLT if t < 2 else BOLT_EDGE, width)
    if t == 0:  # the flash where it meets the floor
        disc(im, BW / 2, BH - 4, 12, 5, BOLT_EDGE)
        disc(im, BW / 2, BH - 4, 7, 3, BOLT)
    return outline(im, threshold=120)


FW, FH = 24, 24  # one fire at scale 1; it grows upward from its foot


def fire_frame(t):
    im = Image(FW, FH)
    r = random.Random(60 + t)
    for layer, (col, k) in enumerate(zip(FIRE[::-1], (1.0, 0.72, 0.42))):
        w = 10 * k
        tip = (2 + t * 2 if layer == 0 else 6 + layer * 3 + t)
        pts = [(FW / 2 - w, FH - 1), (FW / 2 - w * 0.8, FH - 8), (FW / 2 - w * 0.3 + r.uniform(-2, 2), tip + 4),
               (FW / 2 + (t - 1) * 2, tip), (FW / 2 + w * 0.4 + r.uniform(-2, 2), tip + 6),
               (FW / 2 + w * 0.8, FH - 8), (FW / 2 + w, FH - 1)]
        poly(im, pts, col)
    return outline(im, threshold=120)


def book_frame(t):
    """The spinning book: a red cover with gold corners, open and fluttering."""
    im = Image(20, 20)
    spread = [8, 6, 3, 6][t]
    disc(im, 10, 10, 9, 8, (255, 240, 150, 70))  # a faint glow: it is magic
    poly(im, [(10, 4), (10 - spread, 6), (10 - spread, 16), (10, 14)], COVER)
    poly(im, [(10, 4), (10 + spread, 6), (10 + spread, 16), (10, 14)], COVER_DARK)
    if spread > 4:
        poly(im, [(10, 5), (10 - spread + 2, 7), (10 - spread + 2, 14), (10, 13)], PAGES)
        for y in (8, 10, 12):
            im.set(10 - spread // 2, y, (150, 130, 110))
    im.set(10 - spread, 6, TRIM)
    im.set(10 + spread, 6, TRIM)
    im.set(10 - spread, 16, TRIM)
    im.set(10 + spread, 16, TRIM)
    line(im, 10, 4, 10, 14, TRIM)
    return outline(im, threshold=120)


def book_pickup(icon=False):
    size = (20, 24) if icon else (18, 16)
    im = Image(*size)
    w, h = size
    y0 = 4 if icon else 1
    im.rect(2, y0, w - 4, h - y0 - 2, COVER)
    im.rect(2, y0, 3, h - y0 - 2, COVER_DARK)  # the spine
    im.rect(w - 4, y0 + 1, 2, h - y0 - 4, PAGES)
    im.rect(7, y0 + 3, w - 12, 2, TRIM)
    disc(im, w / 2 + 1, y0 + (h - y0) / 2, 2.5, 2.5, TRIM)
    disc(im, w / 2 + 1, y0 + (h - y0) / 2, 1.2, 1.2, ORB)
    return outline(im, threshold=120)


def atlas(name, pictures):
    """Packs (frame name, picture, pivot) in a row or two and writes the atlas and its frames."""
    width = 512
    x = y = row_h = 0
    placed = []
    for frame, pic, pivot in pictures:
        if x + pic.w > width:
            x, y, row_h = 0, y + row_h + 1, 0
        placed.append((frame, pic, pivot, x, y))
        x += pic.w + 1
        row_h = max(row_h, pic.h)
    im = Image(width, y + row_h)
    frames = {}
    for frame, pic, pivot, px, py in placed:
        im.blit(pic, px, py)
        frames[frame] = {"x": px, "y": py, "w": pic.w, "h": pic.h, "pivot": pivot}
    artkit.quantise_frames(im, frames, lambda f: artkit.HOT if name == "lightning_strike" else artkit.ACTOR)
    artkit.write_atlas(os.path.join("Sprites", name), im, frames)


def make_atlases():
    feet = [24 / WW, 0.0]
    wizard = [("%s_%d" % (p, t), wizard_frame(p, t), feet) for p, n in (("idle", 2), ("cast", 3), ("hurt", 1))
              for t in range(n)]
    atlas("wizard_disciple", wizard + [("cloud_%d" % t, cloud_frame(t), [0.5, 0.5]) for t in range(2)])
    atlas("lightning_strike", [("bolt_%d" % t, bolt_frame(t), [0.5, 0.0]) for t in range(4)]
          + [("fire_%d" % t, fire_frame(t), [0.5, 0.0]) for t in range(3)])
    atlas("book_spinning", [("spin_%d" % t, book_frame(t), [0.5, 0.5]) for t in range(4)]
          + [("book", book_pickup(), [0.5, 0.0]), ("book_icon", book_pickup(icon=True), [0.5, 0.5])])


def clip(sheet, frames, duration, loop=True, events=None):
    state = {"loop": loop, "frames": [{"sprite": "Sprites/%s.png#%s" % (sheet, f), "duration": duration}
                                      for f in frames]}
    if events:
        state["events"] = events
    return state




def make_animations():
    w = "wizard_disciple"
    artkit.write_animation(w, {
        "Idle": clip(w, ["idle_0", "idle_1"], 0.35),
        # The cloud is sent as the staff is highest.
        "Attack": clip(w, ["cast_0", "cast_1", "cast_2", "cast_2", "idle_0"], 0.18, loop=False,
                       events=[{"frame": 2, "name": "Attack"}]),
        "Hurt": clip(w, ["hurt_0"], 0.3, loop=False),
    })
    artkit.write_animation("wizard_cloud", {"Idle": clip(w, ["cloud_0", "cloud_1"], 0.3)})
    s = "lightning_strike"
    # The bolt: the fires start from its impact, its first frame.
    artkit.write_animation("lightning_bolt", {
        "Idle": clip(s, ["bolt_3"], 1.0),
        "Attack": clip(s, ["bolt_0", "bolt_1", "bolt_2"], 0.05, loop=False, events=[{"frame": 0, "name": "Attack"}]),
    })
    artkit.write_animation("lightning_fire", {"Idle": clip(s, ["fire_%d" % t for t in range(3)], 0.08)})
    artkit.write_animation("book_spin", {"Idle": clip("book_spinning", ["spin_%d" % t for t in range(4)], 0.07)})


RATE = 22050


def make_sounds():
    # his cast: a rising, shimmering chord with a breath of wind
    n = int(RATE * 0.6)
    write_wav("wizard_cast.wav", [
        min(1, i / 400) * (1 - i / n) * (0.22 * math.sin(2 * math.pi * (330 + 300 * i / n) * i / RATE)
                                         + 0.18 * math.sin(2 * math.pi * (495 + 450 * i / n) * i / RATE)
                                         + 0.12 * rng.uniform(-1, 1))
        for i in range(n)])
    # his teleport: a soft falling whoosh
    n = int(RATE * 0.4)
    write_wav("wizard_teleport.wav", [
        math.sin(math.pi * i / n) * (0.3 * rng.uniform(-1, 1) * (1 - i / n)
                                     + 0.2 * math.sin(2 * math.pi * (900 - 700 * i / n) * i / RATE))
        for i in range(n)])
    # a weak spot struck: a glassy ping over a crack
    n = int(RATE * 0.3)
    write_wav("wizard_hurt.wav", [
        0.45 * math.sin(2 * math.pi * 1320 * i / RATE) * math.exp(-i / 2200)
        + 0.35 * rng.uniform(-1, 1) * math.exp(-i / 500) for i in range(n)])
    # thunder: a sharp crack, then a long low rumble
    n = int(RATE * 1.1)
    rumble, low = [], 0.0
    for i in range(n):
        low += (rng.uniform(-1, 1) - low) * 0.04
        crack = rng.uniform(-1, 1) * math.exp(-i / 900)
        rumble.append(0.6 * crack + 1.6 * low * math.exp(-i / 9000) * min(1, i / 600))
    write_wav("lightning_thunder.wav", rumble)
    # a fire catching the hero: a short roar
    n = int(RATE * 0.5)
    roar, low = [], 0.0
    for i in range(n):
        low += (rng.uniform(-1, 1) - low) * 0.15
        roar.append(1.2 * low * math.sin(math.pi * i / n))
    write_wav("lightning_fire.wav", roar)
    # the book thrown: pages fluttering up
    n = int(RATE * 0.35)
    write_wav("book_throw.wav", [
        (0.35 * rng.uniform(-1, 1) * (0.5 + 0.5 * math.sin(2 * math.pi * 28 * i / RATE))
         + 0.15 * math.sin(2 * math.pi * (500 + 500 * i / n) * i / RATE)) * (1 - i / n)
        for i in range(n)])


if __name__ == "__main__":
    artkit.begin(__doc__)
    make_atlases()
    make_animations()
    make_sounds()
    print("wrote the Wizard Disciple's, the lightning's and the book's art, animations and sounds")
