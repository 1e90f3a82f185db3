#!/usr/bin/env python3
"""Makes the art and sounds of everything thrown or shot, and of the testing grounds' casters:
one atlas per kind (its flying sprite and the frames of its burst), the bursts' animations,
the cast, throw, hit and burst sounds. Draws with artkit.py, so
it is one game with the rest.

    python3 tools/generate_projectile_art.py    # writes into content/

Every flying sprite points right (+x): a launch turns the projectile to its flight, so a
sprite drawn that way points where it goes. Those that may fly upside down (a fireball thrown
left is turned half round) are drawn the same above and below their axis."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402

RATE = 22050
BURST_FRAMES = 4
BURST_FRAME_SECONDS = 0.07


def disc(img, ox, oy, cx, cy, r, colour_at):
    """Fills a disc; colour_at(d, dx, dy) gives the colour (None to skip) at distance d / r."""
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy) / r
            if d <= 1:
                c = colour_at(d, dx, dy)
                if c is not None:
                    img.set(ox + x, oy + y, c)


def burst(img, ox, frame, inner, outer, seed, rays=9):
    """One 32 x 32 frame of a burst: a hot core that opens into a ring of shards and fades."""
    rnd = random.Random(seed)
    t = (frame + 1) / BURST_FRAMES
    core_r = 9 * (1 - t) + 2
    ring_r = 4 + 11 * t
    alpha = int(255 * (1 - 0.55 * t))
    disc(img, ox, 0, 16, 16, core_r, lambda d, dx, dy: shade(inner, 1.25 - 0.4 * d)[:3] + (alpha,))
    for k in range(rays):
        a = 2 * math.pi * k / rays + rnd.uniform(-0.2, 0.2)
        length = rnd.uniform(2, 4)
        for s in range(int(length * 2)):
            r = ring_r + s * 0.5
            x, y = 16 + math.cos(a) * r, 16 + math.sin(a) * r
            img.set(ox + int(x), int(y), outer[:3] + (alpha,))
    for _ in range(int(6 * (1 - t)) + 2):
        a, r = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, ring_r)
        img.set(ox + int(16 + math.cos(a) * r), int(16 + math.sin(a) * r), (255, 250, 220, alpha))


def write_kind(kind, fly_w, fly_h, draw_fly, inner, outer, pivot=(0.5, 0.5), spell=False):
    """projectile_<kind>.png: the flying sprite at (0, 0), then the burst's frames of 32 x 32.
    An enemy's spell is drawn from the palette's hot colours, like everything that hurts."""
    # The flying sprite gets a pixel of room all round for its outline (what flies at the hero
    # reads against any wall); faint trails are not outlined.
    drawn = Image(fly_w, fly_h)
    draw_fly(drawn)
    fly = Image(fly_w + 2, fly_h + 2)
    fly.blit(drawn, 1, 1)
    outline(fly, threshold=120)
    img = Image(max(fly.w, 32) + 32 * BURST_FRAMES, max(fly.h, 32))
    img.blit(fly, 0, 0)
    frames = {"fly": {"x": 0, "y": 0, "w": fly.w, "h": fly.h,
                      "pivot": [round((pivot[0] * fly_w + 1) / fly.w, 4), round((pivot[1] * fly_h + 1) / fly.h, 4)]}}
    base = max(fly.w, 32)
    for i in range(BURST_FRAMES):
        burst(img, base + 32 * i, i, inner, outer, seed=sum(map(ord, kind)) + i)
        frames["burst_%d" % i] = {"x": base + 32 * i, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    if spell:
        artkit.quantise_frames(img, frames, lambda name: artkit.HOT)
    artkit.write_atlas(os.path.join("Sprites", "projectile_%s" % kind), img, frames)
    anim = {"states": {"Explode": {"loop": False, "frames": [
        {"sprite": "Sprites/projectile_%s.png#burst_%d" % (kind, i), "duration": BURST_FRAME_SECONDS}
        for i in range(BURST_FRAMES)]}}}
    with open(artkit.out_path("Animations", "projectile_%s_burst.json" % kind), "w") as f:
        json.dump(anim, f, indent=1)


# ---------------------------------------------------------------- the kinds

STEEL, WOOD = (190, 198, 214), (120, 80, 40)


def axe(img):
    # A throwing axe, 20 x 20: the haft along the flight, a broad bearded blade at its head,
    # its edge curving out above and below.
    img.rect(1, 9, 13, 2, WOOD)
    img.rect(1, 9, 13, 1, shade(WOOD, 1.3))
    img.rect(0, 8, 2, 4, shade(WOOD, 0.7))  # the butt
    for y in range(1, 19):
        off = abs(y + 0.5 - 10) / 9           # 0 at the haft, 1 at the tips
        x0 = 11 + int(3 * off)
        x1 = 15 + int(4 * math.sqrt(1 - off * off * 0.8))
        for x in range(x0, x1 + 1):
            img.set(x, y, (235, 240, 250) if x >= x1 - 1 else shade(STEEL, 1.0 - 0.25 * off))
    img.rect(11, 8, 3, 4, (80, 80, 100))      # the collar round the haft


def magic_ball(img):
    # A magenta orb (a spell: hot, like every hazard) with a white-hot heart and a short trail behind it, 20 x 12.
    for x in range(0, 10):
        a = int(160 * x / 10)
        img.rect(x, 5, 1, 2, (240, 90, 190, a))
    disc(img, 0, 0, 13.5, 6, 5.5, lambda d, dx, dy: (255, 245, 255) if d < 0.35 else
         shade((226, 60, 174), 1.2 - 0.5 * d))


def fire_ball(img):
    # A fireball, 24 x 14: a tail of flame behind a bright round head, even above and below.
    for x in range(0, 16):
        half = 1 + 5 * x / 16
        for y in range(14):
            d = abs(y + 0.5 - 7)
            if d <= half:
                hot = 1 - d / (half + 0.01)
                img.set(x, y, (255, int(90 + 120 * hot), int(20 + 40 * hot), int(120 + 135 * x / 16)))
    disc(img, 0, 0, 17, 7, 6.5, lambda d, dx, dy: (255, 250, 200) if d < 0.4 else
         (255, int(200 - 110 * d), 40))


def web(img):
    # A falling web, 16 x 16: spokes and two rings of pale thread round a knot.
    c = (230, 232, 240)
    for k in range(8):
        a = math.pi * k / 4
        for s in range(8):
            img.set(int(8 + math.cos(a) * s), int(8 + math.sin(a) * s), c)
    for r in (3.2, 6.2):
        for k in range(48):
            a = 2 * math.pi * k / 48
            img.set(int(8 + math.cos(a) * r), int(8 + math.sin(a) * r), shade(c, 0.8))
    img.rect(7, 7, 2, 2, (255, 255, 255))


def rolling_stone(img):
    # A rolling rune stone, 16 x 16: round and even all round, so it reads alike however turned.
    disc(img, 0, 0, 8, 8, 7.5, lambda d, dx, dy: shade((120, 110, 100), 1.15 - 0.35 * d))
    for r, c in ((5.2, (90, 230, 160)), (2.2, (160, 255, 200))):
        for k in range(40):
            a = 2 * math.pi * k / 40
            img.set(int(8 + math.cos(a) * r), int(8 + math.sin(a) * r), c)


def potion(colour):
    def draw(img):
        # A flask lying along its throw, 16 x 12: the round belly behind, the neck and cork ahead.
        disc(img, 0, 0, 6, 6, 5.5, lambda d, dx, dy: (255, 255, 255) if (dx < -1 and dy < -1 and d > 0.5 and d < 0.75)
             else shade(colour, 1.2 - 0.5 * d))
        img.rect(11, 4, 3, 4, (200, 220, 230))
        img.rect(14, 4, 2, 4, (140, 95, 50))
    return draw


def purple_flame_pillar():
    """projectile_purple_flame.png: four frames, 24 x 40, of a column of violet fire rising off
    the ground; the pivot is its foot."""
    W, H = 24, 40
    img = Image(W * 4, H)
    frames = {}
    for i in range(4):
        rnd = random.Random(40 + i)
        height = [30, 38, 34, 22][i]
        for y in range(H - height, H):
            up = (H - y) / height
            half = 10 * (1 - up) ** 0.6 + 1
            wobble = math.sin(y * 0.5 + i * 1.7) * 1.5
            for x in range(W):
                d = abs(x + 0.5 - 12 - wobble)
                if d <= half:
                    hot = 1 - d / half
                    a = int(255 * min(1, (1 - up) * 2.2))
                    img.set(W * i + x, y, (int(150 + 100 * hot), int(60 + 150 * hot * hot), 255, a))
        for _ in range(6):
            img.set(W * i + rnd.randrange(4, 20), rnd.randrange(H - height, H - 4), (255, 230, 255))
        cell = Image(W, H)
        cell.px = [row[W * i:W * (i + 1)] for row in img.px]
        outline(cell, threshold=120)
        img.blit(cell, W * i, 0)
        frames["burn_%d" % i] = {"x": W * i, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}
    artkit.write_atlas(os.path.join("Sprites", "projectile_purple_flame"), img, frames)
    anim = {"states": {"Burn": {"loop": False, "frames": [
        {"sprite": "Sprites/projectile_purple_flame.png#burn_%d" % i, "duration": d}
        for i, d in enumerate((0.08, 0.16, 0.16, 0.1))]}}}
    with open(artkit.out_path("Animations", "projectile_purple_flame.json"), "w") as f:
        json.dump(anim, f, indent=1)


# ---------------------------------------------------------------- the testing grounds

def caster_and_dummy():
    """spell_range.png: the stand-in caster (a stone idol with a glowing eye, facing right, in
    four tints, one per trajectory kind) and the straw training dummy; pivots at their feet."""
    W, H = 28, 40
    tints = {"arc": (230, 190, 90), "aimed": (190, 120, 255), "fire": (255, 140, 50), "web": (220, 225, 235),
             "chaser": (90, 230, 160)}
    img = Image(W * (len(tints) + 1), H)
    frames = {}
    stone = (96, 92, 112)
    for i, (name, eye) in enumerate(tints.items()):
        ox = W * i
        img.rect(ox + 4, 34, 20, 6, shade(stone, 0.7))          # plinth
        img.rect(ox + 7, 12, 14, 22, stone)                       # body
        img.rect(ox + 7, 12, 2, 22, shade(stone, 1.2))
        img.rect(ox + 5, 4, 18, 10, shade(stone, 1.1))            # head
        img.rect(ox + 5, 2, 4, 4, shade(stone, 0.9))              # horns
        img.rect(ox + 19, 2, 4, 4, shade(stone, 0.9))
        img.rect(ox + 15, 7, 6, 3, eye)                           # the eye looks right
        img.rect(ox + 21, 16, 5, 4, shade(stone, 0.9))            # the casting hand
        img.rect(ox + 24, 15, 3, 3, eye)
        for y in range(16, 32, 5):
            img.rect(ox + 9, y, 10, 1, shade(stone, 0.75))        # carved bands
        frames["caster_" + name] = {"x": ox, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}
    ox = W * len(tints)
    straw, cloth, post = (220, 190, 100), (150, 60, 60), (110, 75, 40)
    img.rect(ox + 12, 22, 4, 18, post)                            # the post
    img.rect(ox + 7, 12, 14, 14, cloth)                           # the sack body
    img.rect(ox + 2, 14, 24, 4, straw)                            # arms of straw
    disc(img, ox, 0, 14, 7, 5.5, lambda d, dx, dy: shade(straw, 1.1 - 0.3 * d))
    img.rect(ox + 11, 5, 2, 2, (60, 40, 30))
    img.rect(ox + 15, 5, 2, 2, (60, 40, 30))
    disc(img, ox, 0, 14, 19, 3.5, lambda d, dx, dy: (240, 230, 210) if d > 0.6 else (200, 40, 40))  # target
    frames["dummy"] = {"x": ox, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}
    artkit.write_atlas(os.path.join("Sprites", "spell_range"), img, frames)


# ---------------------------------------------------------------- sounds

def sounds():
    rnd = random.Random(18)
    n = lambda s: int(RATE * s)
    # A cast: a shimmer rising an octave, with a soft attack.
    cast = []
    for i in range(n(0.35)):
        t = i / RATE
        f = 420 * 2 ** (t / 0.35)
        env = min(1, t * 30) * (1 - t / 0.35)
        cast.append(0.35 * env * (math.sin(2 * math.pi * f * t) + 0.4 * math.sin(2 * math.pi * f * 1.5 * t)))
    write_wav("spell_cast.wav", cast)
    # A throw: a whoosh of filtered noise that swells and passes.
    whoosh, low = [], 0.0
    for i in range(n(0.3)):
        t = i / RATE
        low += (rnd.uniform(-1, 1) - low) * (0.05 + 0.3 * t / 0.3)
        whoosh.append(0.9 * low * math.sin(math.pi * t / 0.3))
    write_wav("projectile_throw.wav", whoosh)
    # Fire leaving: a roar of low noise under a crackle.
    roar, low = [], 0.0
    for i in range(n(0.45)):
        t = i / RATE
        low += (rnd.uniform(-1, 1) - low) * 0.08
        crackle = rnd.uniform(-1, 1) if rnd.random() < 0.02 else 0
        roar.append((1.2 * low + 0.3 * crackle) * min(1, t * 20) * math.exp(-t * 4))
    write_wav("projectile_fire.wav", roar)
    # A web let go: a short falling "thwip".
    thwip = [0.4 * math.sin(2 * math.pi * (900 - 1400 * i / n(0.12)) * i / RATE) * (1 - i / n(0.12))
             for i in range(n(0.12))]
    write_wav("projectile_web.wav", thwip)
    # A hit that counted: a dull thump with a bite.
    hit = [0.8 * math.sin(2 * math.pi * 120 * i / RATE) * math.exp(-i / 1200) + 0.35 * rnd.uniform(-1, 1) * math.exp(-i / 250)
           for i in range(n(0.18))]
    write_wav("projectile_hit.wav", hit)
    # A burst against anything: a pop and a fizz.
    pop = [0.6 * math.sin(2 * math.pi * 300 * i / RATE) * math.exp(-i / 500) + 0.25 * rnd.uniform(-1, 1) * math.exp(-i / 2500)
           for i in range(n(0.25))]
    write_wav("projectile_burst.wav", pop)
    # Glass breaking: bright ringing partials over a crunch.
    glass = []
    partials = [(2300, 0.3), (3170, 0.22), (4410, 0.15), (5230, 0.1)]
    for i in range(n(0.4)):
        t = i / RATE
        ring = sum(a * math.sin(2 * math.pi * f * t) for f, a in partials) * math.exp(-t * 9)
        glass.append(ring + 0.5 * rnd.uniform(-1, 1) * math.exp(-t * 40))
    write_wav("projectile_potion_break.wav", glass)
    # The chain of the purple potion: a low whump per flame.
    whump = [0.7 * math.sin(2 * math.pi * (90 - 40 * i / n(0.3)) * i / RATE) * math.exp(-i / 2200)
             + 0.2 * rnd.uniform(-1, 1) * math.exp(-i / 900) for i in range(n(0.3))]
    write_wav("projectile_flame.wav", whump)


if __name__ == "__main__":
    artkit.begin(__doc__)
    write_kind("axe", 20, 20, axe, (240, 240, 255), (200, 210, 230))
    write_kind("magic_ball", 20, 12, magic_ball, (255, 120, 210), (255, 200, 235), pivot=(13.5 / 20, 0.5),
               spell=True)
    write_kind("fire_ball", 24, 14, fire_ball, (255, 170, 60), (255, 90, 20), pivot=(17 / 24, 0.5), spell=True)
    write_kind("web", 16, 16, web, (235, 235, 245), (200, 200, 215))
    write_kind("rolling_stone", 16, 16, rolling_stone, (140, 255, 190), (150, 140, 120))
    write_kind("blue_potion", 16, 12, potion((60, 110, 240)), (120, 170, 255), (200, 230, 255), pivot=(6 / 16, 0.5))
    write_kind("purple_potion", 16, 12, potion((170, 50, 200)), (220, 120, 255), (250, 200, 255), pivot=(6 / 16, 0.5))
    purple_flame_pillar()
    caster_and_dummy()
    sounds()
    print("projectile art and sounds written to", artkit.OUT)
