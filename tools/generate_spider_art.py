#!/usr/bin/env python3
"""Makes The Spider's art, animations and sounds: the boss hanging, crawling, dropping and
hurt; the thread it hangs from; the sticky web it lets fall and the web's splash; the burst it
vanishes in; its skitter, its web spit, its web's splash and its death shriek. Draws with
artkit.py, like generate_boss_art.py: flat shapes lit from
the upper left, one dark outline, 32 pixels a unit.

    python3 tools/generate_spider_art.py       # writes spider_* into content/

It hangs head down from the ceiling, held at the top of its abdomen, so its pictures have their
pivot at the top: that is where the thread meets it. It is drawn in a dark wine red with a
bone-white skull on its back and four red eyes, larger than any walker, against the tower's
dark purple wall; its web is the pale grey of the thread, the thing of the floor that falls."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, shade, write_wav  # noqa: E402

rng = random.Random(53)

BODY = (122, 34, 48)
BODY_DARK = (78, 20, 34)
BODY_LIGHT = (170, 62, 70)
LEG = (128, 44, 56)
LEG_JOINT = (176, 80, 80)
MARK = (226, 220, 196)     # the skull on its back, the colour of the tower's bones
MARK_DARK = (150, 140, 120)
EYE = (255, 70, 60)
EYE_HOT = (255, 230, 200)
FANG = (240, 236, 220)
OUTLINE = (26, 30, 34)
SILK = (220, 225, 235)
SILK_DARK = (160, 164, 180)

FW, FH = 80, 64  # one frame: two and a half units wide, two high; pivot at the top centre
CX = 40


def disc(im, cx, cy, rx, ry, c):
    for y in range(int(cy - ry - 1), int(cy + ry + 2)):
        for x in range(int(cx - rx - 1), int(cx + rx + 2)):
            dx, dy = (x + 0.5 - cx) / max(rx, 0.01), (y + 0.5 - cy) / max(ry, 0.01)
            if dx * dx + dy * dy <= 1:
                im.set(x, y, c)


def line(im, x0, y0, x1, y1, c, w=2):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for k in range(n + 1):
        t = k / n
        disc(im, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, w / 2, w / 2, c)



def leg(im, hip, knee, foot):
    line(im, hip[0], hip[1], knee[0], knee[1], LEG, 3)
    line(im, knee[0], knee[1], foot[0], foot[1], LEG, 2)
    disc(im, knee[0], knee[1], 1.6, 1.6, LEG_JOINT)


def spider_frame(pose, t):
    """pose: idle, walk, drop, hurt. t: the frame's number within its pose. Head down: the
    abdomen is at the top, where the thread holds it, the head and fangs below."""
    im = Image(FW, FH)
    ay = 17 + (1 if pose == "idle" and t % 2 else 0)  # the abdomen's centre
    hy = ay + 20                                        # the head's centre
    # Eight legs, four a side, from the head's sides: the front pair reaches down, the back
    # pair up towards the ceiling. Crawling, opposite pairs lift in turn; dropping, they fold in.
    for side in (-1, 1):
        for i in range(4):
            hip = (CX + side * 6, hy - 6 + i * 3)
            spread = [1.0, 1.1, 1.05, 0.9][i]
            up = [-1.0, -0.35, 0.3, 0.95][i]  # how far the foot sits above (-) or below (+) the hip
            if pose == "walk":
                lift = 4 * math.sin(math.pi / 2 * t + i * math.pi / 2 + (side > 0) * math.pi)
            elif pose == "idle":
                lift = (i % 2) * (t % 2) * 1.5
            else:
                lift = 0
            reach = 28 * spread
            if pose == "drop":
                reach *= 0.55
                up = up * 0.6 + 0.2
            if pose == "hurt":
                reach *= 0.8
                lift = 3 * side * (1 if i % 2 else -1)
            foot = (CX + side * reach, hip[1] + up * 20 + lift)
            knee = (CX + side * reach * 0.62, min(hip[1], foot[1]) - 8 + (4 if pose == "drop" else 0) + lift * 0.4)
            leg(im, hip, knee, foot)
    # the abdomen: a big oval lit from the upper left, the skull mark on its back
    for y in range(int(ay - 15), int(ay + 16)):
        for x in range(CX - 15, CX + 16):
            dx, dy = (x + 0.5 - CX) / 14.5, (y + 0.5 - ay) / 14.5
            d = dx * dx + dy * dy
            if d <= 1:
                c = BODY_DARK if dx + 0.7 * dy > 0.45 else (BODY_LIGHT if dx + dy < -0.9 else BODY)
                im.set(x, y, c)
    disc(im, CX, ay - 1, 6.5, 5.5, MARK)        # the skull
    disc(im, CX + 2, ay + 1, 4, 3.5, MARK_DARK)  # its shadowed side
    disc(im, CX, ay - 2, 6, 4.5, MARK)
    im.rect(CX - 4, ay - 2, 3, 3, BODY_DARK)    # eye sockets
    im.rect(CX + 1, ay - 2, 3, 3, BODY_DARK)
    im.rect(CX - 3, ay + 4, 7, 2, MARK)          # teeth
    for k in range(-3, 4, 2):
        im.set(CX + k, ay + 5, BODY_DARK)
    # the waist, the head with four eyes, the fangs at the bottom
    disc(im, CX, ay + 13, 5, 3, BODY_DARK)
    disc(im, CX, hy, 9, 8, BODY)
    disc(im, CX + 3, hy + 3, 5, 4, BODY_DARK)
    eye = EYE_HOT if pose == "hurt" else EYE
    for ex, ey, r in ((-4, 0, 1.8), (4, 0, 1.8), (-2, 3, 1.2), (2, 3, 1.2)):
        disc(im, CX + ex, hy + ey, r, r, eye)
        im.set(CX + ex - 1, hy + ey - 1, (255, 240, 230))  # a glint
    fang_open = 2 if pose in ("drop", "hurt") else (t % 2)
    for side in (-1, 1):
        line(im, CX + side * 3, hy + 6, CX + side * (2 + fang_open), hy + 11, FANG, 2)
    if pose == "hurt":  # the frame flashes pale, as the hero's and the other bosses' do
        for y in range(FH):
            for x in range(FW):
                c = im.px[y][x]
                if c[3]:
                    im.set(x, y, tuple(min(255, int(v * 0.7 + 80)) for v in c[:3]) + (255,))
    return outline(im)


def thread_frame():
    """One unit of thread, four pixels wide: a pale strand with a darker side. The spider's
    thread object stretches it, so it has no detail along its length."""
    im = Image(4, 32)
    for y in range(32):
        im.set(1, y, SILK)
        im.set(2, y, SILK_DARK)
    return im


def web_frame(t):
    """The web it lets fall, 24 x 24: a sticky wheel of spokes and rings that turns as it falls."""
    im = Image(24, 24)
    c = 11.5
    spin = t * math.pi / 12
    for k in range(8):
        a = spin + math.pi * k / 4
        for s in range(11):
            im.set(int(c + math.cos(a) * s), int(c + math.sin(a) * s), SILK)
    for r, col in ((3.5, SILK), (6.5, SILK_DARK), (9.5, SILK)):
        for k in range(72):
            a = 2 * math.pi * k / 72
            im.set(int(c + math.cos(a) * r), int(c + math.sin(a) * r), col)
    disc(im, c, c, 2, 2, (255, 255, 255))
    outline(im)
    return im


def splash_frame(t):
    """The web bursting where it lands: strands flung out, thinning."""
    im = Image(32, 32)
    r_rng = random.Random(90 + t)
    r = [5, 9, 13][t]
    for k in range(12):
        a = 2 * math.pi * k / 12 + r_rng.uniform(-0.2, 0.2)
        for s in range(int(r * 0.4), r):
            if t < 2 or r_rng.random() < 0.6:
                im.set(int(16 + math.cos(a) * s), int(16 + math.sin(a) * s), SILK if s % 3 else SILK_DARK)
    if t == 0:
        disc(im, 16, 16, 3, 3, (255, 255, 255))
    return im


def burst_frame(t):
    """The burst it vanishes in: a splash of dark ichor and bone-white shreds that swells and thins."""
    im = Image(64, 64)
    c = 32
    r = [8, 16, 22, 26, 28][t]
    r_rng = random.Random(400 + t)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            wob = r * (0.8 + 0.2 * math.sin(math.atan2(y - c, x - c) * 5 + t * 1.3))
            if d > wob:
                continue
            k = d / max(1, wob)
            if t == 0:
                col = EYE_HOT if k < 0.5 else EYE
            elif t == 1:
                col = (255, 200, 160) if k < 0.3 else (BODY_LIGHT if k < 0.7 else BODY)
            elif t == 2:
                col = BODY if k < 0.6 else BODY_DARK
            else:
                if r_rng.random() < (0.45 if t == 3 else 0.7):
                    continue
                col = (90, 70, 90)  # smoke, as the other bursts thin to
            im.set(x, y, col[:3])
    for _ in range(10 if t < 4 else 4):  # shreds of the skull and legs
        a, dist = r_rng.uniform(0, 2 * math.pi), r * r_rng.uniform(0.6, 1.1)
        x, y = int(c + dist * math.cos(a)), int(c + dist * math.sin(a))
        im.rect(x, y, 2, 2, MARK if r_rng.random() < 0.5 else LEG)
    return im


def make_atlas():
    poses = [("idle", 2), ("walk", 4), ("drop", 1), ("hurt", 1)]
    cols = 4
    frames_list = [(p, t) for p, n in poses for t in range(n)]
    rows = (len(frames_list) + cols - 1) // cols
    base = rows * FH
    atlas = Image(cols * FW, base + 64)
    frames = {}
    for i, (pose, t) in enumerate(frames_list):
        x, y = (i % cols) * FW, (i // cols) * FH
        atlas.blit(spider_frame(pose, t), x, y)
        frames["%s_%d" % (pose, t)] = {"x": x, "y": y, "w": FW, "h": FH, "pivot": [0.5, 1]}
    # the thread: pivot at its top, so its scale stretches it downward
    atlas.blit(thread_frame(), 0, base)
    frames["thread"] = {"x": 0, "y": base, "w": 4, "h": 32, "pivot": [0.5, 1]}
    for t in range(4):
        atlas.blit(web_frame(t), 8 + t * 24, base)
        frames["web_%d" % t] = {"x": 8 + t * 24, "y": base, "w": 24, "h": 24, "pivot": [0.5, 0.5]}
    for t in range(3):
        atlas.blit(splash_frame(t), 8 + t * 32, base + 28)
        frames["splash_%d" % t] = {"x": 8 + t * 32, "y": base + 28, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    # the burst gets a row of its own: five frames of 64
    burst = Image(5 * 64, 64)
    for t in range(5):
        burst.blit(burst_frame(t), t * 64, 0)
    full = Image(max(atlas.w, burst.w), atlas.h + 64)
    full.blit(atlas, 0, 0)
    full.blit(burst, 0, atlas.h)
    for t in range(5):
        frames["burst_%d" % t] = {"x": t * 64, "y": atlas.h, "w": 64, "h": 64, "pivot": [0.5, 0.5]}
    artkit.quantise_frames(full, frames, lambda f: artkit.ACTOR)
    artkit.write_atlas(os.path.join("Sprites", "spider"), full, frames)


def clip(frames, duration, loop=True):
    return {"loop": loop, "frames": [{"sprite": "Sprites/spider.png#" + f, "duration": duration} for f in frames]}


def make_animations():
    states = {
        "Idle": clip(["idle_0", "idle_1"], 0.35),
        "Walk": clip(["walk_%d" % i for i in range(4)], 0.1),
        "Drop": clip(["drop_0"], 0.3),
        "Hurt": clip(["hurt_0"], 0.3, loop=False),
    }
    artkit.write_animation("spider", states)
    artkit.write_animation("spider_web", {"Idle": clip(["web_%d" % t for t in range(4)], 0.08)})
    artkit.write_animation("spider_web_splash", {"Idle": clip(["splash_%d" % t for t in range(3)], 0.09, loop=False)})
    artkit.write_animation("spider_burst", {"Idle": clip(["burst_%d" % t for t in range(5)], 0.09, loop=False)})


def make_sounds():
    rate = 22050
    # its skitter: a quick run of dry clicks, as its legs take the ceiling
    n = int(rate * 0.4)
    skitter = [0.0] * n
    for k in range(10):
        at = int(k * n / 11 + rng.uniform(0, n / 30))
        for i in range(min(180, n - at)):
            skitter[at + i] += rng.uniform(-1, 1) * math.exp(-i / 40) * 0.6
    write_wav("spider_skitter.wav", skitter)
    # its web spit: a wet hiss with a falling tone
    n = int(rate * 0.3)
    write_wav("spider_spit.wav", [min(1, i / 300) * (1 - i / n) * (0.45 * rng.uniform(-1, 1)
                                  + 0.3 * math.sin(2 * math.pi * (900 - 600 * i / n) * i / rate))
                                  for i in range(n)])
    # its web splashing on what it meets: a soft sticky slap
    n = int(rate * 0.15)
    write_wav("spider_web_hit.wav", [math.exp(-i / 600) * (0.5 * rng.uniform(-1, 1)
                                     + 0.4 * math.sin(2 * math.pi * 180 * i / rate)) for i in range(n)])
    # its death: a shriek that cracks into a wet burst
    n = int(rate * 0.7)
    death = []
    for i in range(n):
        t = i / rate
        env = min(1, t * 40) * (1 - i / n)
        f = 1400 - 900 * i / n
        death.append(env * (0.35 * math.sin(2 * math.pi * f * t + 4 * math.sin(2 * math.pi * 23 * t))
                            + 0.35 * rng.uniform(-1, 1) * (1 if i > n * 0.3 else 0.3)))
    write_wav("spider_death.wav", death)


if __name__ == "__main__":
    artkit.begin(__doc__)
    make_atlas()
    make_animations()
    make_sounds()
    print("wrote The Spider's art, animations and sounds")
