#!/usr/bin/env python3
"""Makes the enemy roster's placeholder art and sounds: one sprite atlas and one animation
file per enemy (idle, move, attack, hurt and death frames, a corpse), the particle bursts they
die in, and an attack, a hurt and a death sound per family. Draws with artkit.py, in
the game's look: flat shapes, one highlight, 32 pixels a unit.

    python3 tools/generate_enemy_art.py            # writes into content/
    python3 tools/generate_enemy_art.py --sheet out.png   # also a contact sheet to look at

Art faces right; the object's origin is the feet (walkers) or the body's centre (fliers)."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, squash, shade, write_wav  # noqa: E402

OUTLINE = (18, 14, 26)
# Nothing in the roster is brighter than this (relative luminance): the hero's polished steel
# stays the brightest thing on screen, white bone and eyeballs included.
HERO_BRIGHTEST = 0.5


# ---------------------------------------------------------------- drawing helpers

def blank(w, h):
    return Image(w, h)


def disc(img, cx, cy, rx, ry, c):
    for y in range(int(cy - ry - 1), int(cy + ry + 2)):
        for x in range(int(cx - rx - 1), int(cx + rx + 2)):
            dx, dy = (x + 0.5 - cx) / max(rx, 0.01), (y + 0.5 - cy) / max(ry, 0.01)
            if dx * dx + dy * dy <= 1:
                img.set(x, y, c)


def line(img, x0, y0, x1, y1, c, w=1):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for k in range(n + 1):
        t = k / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if w <= 1:
            img.set(int(round(x)), int(round(y)), c)
        else:
            disc(img, x, y, w / 2, w / 2, c)


def poly(img, pts, c):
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
                img.set(x, y, c)



def recolour(img, f):
    out = blank(img.w, img.h)
    for y in range(img.h):
        for x in range(img.w):
            p = img.px[y][x]
            if p[3]:
                out.px[y][x] = f(p)
    return out


def hurt_tint(p):  # the hero's hurt frame does the same: towards red
    return (min(255, p[0] + 80), p[1] // 2, p[2] // 2, p[3])


def corpse_tint(p):
    g = (p[0] + p[1] + p[2]) / 3
    return (int((p[0] * 0.6 + g * 0.4) * 0.62), int((p[1] * 0.6 + g * 0.4) * 0.62), int((p[2] * 0.6 + g * 0.4) * 0.66), p[3])


def alpha(img, a):
    return recolour(img, lambda p: (p[0], p[1], p[2], min(p[3], a)))


def transform(img, anchor, angle=0.0, sx=1.0, sy=1.0, flip_y=False):
    """Turns (degrees, clockwise on screen) and scales the picture about its anchor. Answers a
    new picture and its anchor; the canvas grows to hold the result."""
    ax, ay = anchor
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for y in range(img.h):
        for x in range(img.w):
            if img.px[y][x][3]:
                pts.append((x, y))
    if not pts:
        return img, anchor

    def fwd(x, y):
        dx, dy = (x + 0.5 - ax) * sx, (y + 0.5 - ay) * (-sy if flip_y else sy)
        return ax + dx * ca - dy * sa, ay + dx * sa + dy * ca

    corners = [fwd(x, y) for x, y in ((0, 0), (img.w, 0), (0, img.h), (img.w, img.h))]
    minx = int(math.floor(min(c[0] for c in corners))) - 1
    maxx = int(math.ceil(max(c[0] for c in corners))) + 1
    miny = int(math.floor(min(c[1] for c in corners))) - 1
    maxy = int(math.ceil(max(c[1] for c in corners))) + 1
    out = blank(maxx - minx, maxy - miny)
    for y in range(out.h):
        for x in range(out.w):
            # inverse map: screen point -> source pixel
            wx, wy = x + minx + 0.5 - ax, y + miny + 0.5 - ay
            rx, ry = wx * ca + wy * sa, -wx * sa + wy * ca
            sxp = ax + rx / sx
            syp = ay + (ry / (-sy if flip_y else sy))
            ix, iy = int(math.floor(sxp)), int(math.floor(syp))
            if 0 <= ix < img.w and 0 <= iy < img.h and img.px[iy][ix][3]:
                out.px[y][x] = img.px[iy][ix]
    return out, (ax - minx, ay - miny)


def crop(img, anchor, floor_at_anchor=True):
    """Trims empty rows and columns; a walker's frame keeps the anchor row as its bottom."""
    xs, ys = [], []
    for y in range(img.h):
        for x in range(img.w):
            if img.px[y][x][3]:
                xs.append(x)
                ys.append(y)
    if not xs:
        return img, anchor
    x0, x1 = min(xs), max(xs) + 1
    y0, y1 = min(ys), max(ys) + 1
    if floor_at_anchor:
        y1 = max(y1, int(round(anchor[1])))
    out = blank(x1 - x0, y1 - y0)
    for y in range(y0, y1):
        for x in range(x0, x1):
            if 0 <= y < img.h:
                out.px[y - y0][x - x0] = img.px[y][x]
    return out, (anchor[0] - x0, anchor[1] - y0)


def sit_on_ground(img, anchor):
    """Moves the anchor to the lowest drawn row, so a corpse lies on the floor it fell on."""
    lowest = max((y for y in range(img.h) for x in range(img.w) if img.px[y][x][3]), default=img.h - 1)
    return img, (anchor[0], lowest + 1)


# ---------------------------------------------------------------- the humanoids

def humanoid(p, pose, t):
    """p: the enemy's look. pose: idle walk attack hurt crouch crouch_attack jump rise.
    Answers the picture and its anchor (the feet's centre on the ground line)."""
    W, H = p["w"], p["h"]
    img = blank(W, H)
    cx, ground = p.get("cx", W // 2), H
    height = p["height"]
    leg = int(height * 0.42)
    torso = int(height * 0.31)
    head = p.get("head_size", 9)
    bulk = p.get("bulk", 10)
    crouch = pose in ("crouch", "crouch_attack")
    lift = 0
    step = 0
    bob = 0
    lean = p.get("lean", 0)
    if pose == "idle":
        bob = t % 2
    elif pose == "walk":
        step = [0, 1, 0, -1][t % 4]
        bob = 1 if step == 0 else 0
    elif pose == "hurt":
        lean -= 3
    elif pose == "jump":
        lift = 0
    elif pose == "attack":
        lean += [-1, 2, 2][t]
    if crouch:
        leg = int(leg * 0.55)
    hip = (cx, ground - leg - bob)
    neck = (hip[0] + lean, hip[1] - torso)
    skin = p["skin"]
    # legs: thighs and shins with a knee; a step swings them apart
    for side, ph in ((-1, step), (1, -step)):
        fx = cx + side * 3 + ph * 4
        if pose == "jump":
            fx = cx + side * 2 + (4 if side > 0 else -3)
        fy = ground - 1 - (leg // 3 if pose == "jump" and side > 0 else 0)
        knee = ((hip[0] + fx) / 2 + (4 if crouch else 1), (hip[1] + fy) / 2 - (0 if not crouch else 2))
        col = p["legs"] if side > 0 else shade(p["legs"], 0.78)
        w = p.get("leg_w", 3)
        line(img, hip[0] + side, hip[1], knee[0], knee[1], col, w)
        line(img, knee[0], knee[1], fx, fy, col, w)
        if p.get("boots"):
            img.rect(int(fx) - 2, int(fy) - 2, 6, 3, p["boots"] if side > 0 else shade(p["boots"], 0.8))
    # back arm (behind the body)
    shoulder = (neck[0], neck[1] + 3)
    back_hand = (shoulder[0] - 4 - step * 2, shoulder[1] + torso - 6)
    if p.get("shield_back_arm"):
        back_hand = (shoulder[0] + 5, shoulder[1] + 8)
    line(img, shoulder[0] - 2, shoulder[1], back_hand[0], back_hand[1], shade(p.get("arms", skin), 0.75), p.get("arm_w", 3))
    if p.get("tail"):
        line(img, hip[0] - 3, hip[1] - 2, hip[0] - 10, hip[1] + 2 - bob, p["tail"], 3)
    # torso
    if p.get("ribs"):
        line(img, hip[0], hip[1], neck[0], neck[1], skin, 2)  # spine
        for k in range(3):
            y = neck[1] + 4 + k * 3
            x = neck[0] + (hip[0] - neck[0]) * (y - neck[1]) / max(1, hip[1] - neck[1])
            line(img, x - 4 + k // 2, y, x + 4 - k // 2, y, skin, 1)
        disc(img, hip[0], hip[1], 4, 2, skin)  # pelvis
        if p.get("torso"):
            poly(img, [(neck[0] - bulk // 2, neck[1] + 1), (neck[0] + bulk // 2, neck[1] + 1),
                       (hip[0] + bulk // 2 - 1, neck[1] + torso * 0.6), (hip[0] - bulk // 2 + 1, neck[1] + torso * 0.6)],
                 p["torso"])
            img.rect(int(neck[0] - bulk // 2), int(neck[1] + 1), bulk, 2, shade(p["torso"], 1.25))
    else:
        tor = p["torso"]
        poly(img, [(neck[0] - bulk // 2, neck[1]), (neck[0] + bulk // 2, neck[1]),
                   (hip[0] + bulk // 2 - 1, hip[1] + 1), (hip[0] - bulk // 2 + 1, hip[1] + 1)], tor)
        img.rect(int(neck[0] - bulk // 2), int(neck[1]), bulk, 2, shade(tor, 1.25))
        if p.get("belt"):
            img.rect(int(hip[0] - bulk // 2 + 1), int(hip[1] - 2), bulk - 2, 2, p["belt"])
        if p.get("rags"):
            for k in range(3):
                x = hip[0] - bulk // 2 + 2 + k * 3
                line(img, x, hip[1], x - 1, hip[1] + 3 + (k + t) % 2, shade(tor, 0.8), 1)
        if p.get("pauldron"):
            disc(img, neck[0] + 1, neck[1] + 2, 4, 3, p["pauldron"])
    # head
    hx, hy = neck[0] + 1, neck[1] - head // 2 - 1
    draw_head(img, p, hx, hy, head, pose, t)
    # front arm and weapon
    arm_col = p.get("arms", skin)
    fs = (shoulder[0] + 1, shoulder[1])
    if pose in ("attack", "crouch_attack"):
        ang = p.get("swing", [-120, -10, 25])[t]
    elif pose == "hurt":
        ang = -150
    elif pose == "walk":
        ang = p.get("carry", 60) + step * 12
    else:
        ang = p.get("carry", 60)
    reach = p.get("arm_len", torso - 2)
    if p.get("thrust") and pose in ("attack", "crouch_attack"):
        reach = [reach - 4, reach + 4, reach + 1][t]
        ang = 0
    hand = (fs[0] + math.cos(math.radians(ang)) * reach, fs[1] + math.sin(math.radians(ang)) * reach)
    line(img, fs[0], fs[1], hand[0], hand[1], arm_col, p.get("arm_w", 3))
    draw_weapon(img, p, hand, ang, pose, t)
    if p.get("shield"):
        sx = neck[0] + bulk // 2 + 1
        sy = neck[1] + 2
        sw, sh = p["shield"]
        if pose == "hurt":
            sx -= 2
        img.rect(int(sx), int(sy), sw, sh, p["shield_col"])
        img.rect(int(sx), int(sy), sw, 1, shade(p["shield_col"], 1.3))
        img.rect(int(sx + sw // 2 - 1), int(sy + 2), 2, sh - 4, p.get("shield_mark", shade(p["shield_col"], 0.6)))
    return img, (cx, ground)


def draw_head(img, p, hx, hy, s, pose, t):
    kind = p["head"]
    eye = p.get("eye", (230, 40, 40))
    if kind == "skull":
        bone = p["skin"]
        disc(img, hx, hy, s / 2, s / 2, bone)
        img.rect(int(hx - 1), int(hy + s / 2 - 2), s // 2 + 1, 3, bone)  # jaw
        img.rect(int(hx + 1), int(hy - 1), 2, 2, OUTLINE)
        img.rect(int(hx + 1), int(hy), 2, 1, eye)
        img.rect(int(hx + s / 2 - 1), int(hy + 1), 1, 2, OUTLINE)  # nose
        for k in range(3):
            img.set(int(hx + k * 2), int(hy + s / 2), OUTLINE)
        if p.get("helmet"):
            hc = p["helmet"]
            img.rect(int(hx - s / 2), int(hy - s / 2 - 1), s, 4, hc)
            img.rect(int(hx - s / 2 - 1), int(hy - s / 2 + 2), s + 2, 1, shade(hc, 0.7))
            img.rect(int(hx - 1), int(hy - s / 2 - 4), 2, 3, p.get("crest", hc))
    elif kind == "zombie":
        sk = p["skin"]
        img.rect(int(hx - s / 2), int(hy - s / 2), s, s, sk)
        img.rect(int(hx - s / 2), int(hy - s / 2), s, 2, p.get("hair", shade(sk, 0.5)))
        img.rect(int(hx + 1), int(hy - 1), 3, 2, (250, 240, 120))  # one bulging eye
        img.rect(int(hx + 2), int(hy + 2), 3, 2, (90, 20, 20))  # open mouth
        if p.get("parasite"):
            pc = p["parasite"]
            wob = t % 2
            disc(img, hx - 1, hy - s / 2 - 3, 5, 4 + wob, pc)
            for k in range(3):
                line(img, hx - 4 + k * 3, hy - s / 2 - 5 - wob, hx - 6 + k * 4, hy - s / 2 - 10 - wob + k % 2, shade(pc, 1.2), 1)
            img.rect(int(hx), int(hy - s / 2 - 4), 2, 2, (255, 220, 60))
    elif kind == "helmet":  # the human soldier: a kettle helmet over a face
        img.rect(int(hx - s / 2), int(hy - s / 2 + 2), s, s - 2, p.get("face", (220, 180, 140)))
        img.rect(int(hx - s / 2 - 1), int(hy - s / 2), s + 2, 4, p["helmet"])
        img.rect(int(hx - s / 2 - 3), int(hy - s / 2 + 3), s + 6, 1, shade(p["helmet"], 0.8))
        img.rect(int(hx + 1), int(hy), 2, 2, OUTLINE)
        img.rect(int(hx), int(hy + 3), 4, 1, shade(p.get("face", (220, 180, 140)), 0.7))
    elif kind == "wolf":
        fur = p["skin"]
        disc(img, hx, hy, s / 2, s / 2 - 1, fur)
        poly(img, [(hx + 2, hy - 1), (hx + s / 2 + 6, hy + 1), (hx + s / 2 + 5, hy + 4), (hx + 2, hy + 4)], fur)  # snout
        poly(img, [(hx - 4, hy - s / 2 + 1), (hx - 2, hy - s / 2 - 5), (hx, hy - s / 2 + 1)], shade(fur, 0.8))  # ears
        poly(img, [(hx, hy - s / 2 + 1), (hx + 2, hy - s / 2 - 5), (hx + 4, hy - s / 2 + 1)], fur)
        img.rect(int(hx + 1), int(hy - 2), 2, 2, eye)
        img.rect(int(hx + s / 2 + 4), int(hy), 2, 2, OUTLINE)
        if pose in ("attack",) and t > 0:
            img.rect(int(hx + 3), int(hy + 3), s // 2 + 2, 2, (120, 20, 30))
            img.set(int(hx + 5), int(hy + 3), (240, 240, 240))
    elif kind == "fish":
        sc = p["skin"]
        disc(img, hx + 1, hy, s / 2 + 1, s / 2, sc)
        poly(img, [(hx - 4, hy - s / 2), (hx - 1, hy - s / 2 - 6), (hx + 3, hy - s / 2)], p.get("fin", (220, 120, 60)))
        disc(img, hx + 3, hy - 1, 2, 2, (250, 250, 200))
        img.set(int(hx + 3), int(hy - 1), OUTLINE)
        img.rect(int(hx + 2), int(hy + 3), s // 2 + 1, 1, shade(sc, 0.5))  # wide mouth
        for k in range(2):
            img.rect(int(hx - 3 + k * 2), int(hy + 1), 1, 3, shade(sc, 0.7))  # gills
    elif kind == "knight":
        ar = p["helmet"]
        img.rect(int(hx - s / 2), int(hy - s / 2), s, s + 1, ar)
        img.rect(int(hx - s / 2), int(hy - s / 2), s, 2, shade(ar, 1.3))
        img.rect(int(hx), int(hy - 1), s // 2 + 1, 2, OUTLINE)  # visor slit
        img.rect(int(hx + 1), int(hy - 1), 2, 1, eye)
        crest = p.get("crest")
        if p.get("horns"):
            line(img, hx - s / 2, hy - s / 2 + 2, hx - s / 2 - 3, hy - s / 2 - 5, p["horns"], 2)
            line(img, hx + s / 2 - 1, hy - s / 2 + 2, hx + s / 2 + 2, hy - s / 2 - 5, p["horns"], 2)
        if crest:
            line(img, hx - 1, hy - s / 2, hx - 6, hy - s / 2 - 4, crest, 3)
            line(img, hx - 5, hy - s / 2 - 3, hx - 9, hy - s / 2 + 2, shade(crest, 0.8), 2)


def draw_weapon(img, p, hand, ang, pose, t):
    kind = p.get("weapon")
    hx, hy = hand
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    # the weapon points along the arm, turned a quarter up when carried
    if pose in ("attack", "crouch_attack") or p.get("thrust"):
        wa = math.radians(ang)
    else:
        wa = math.radians(ang - 90)
    wc, ws = math.cos(wa), math.sin(wa)
    if kind == "sword":
        L = p.get("blade", 14)
        line(img, hx, hy, hx + wc * L, hy + ws * L, p.get("metal", (200, 205, 220)), 2)
        line(img, hx - ws * 3, hy + wc * 3, hx + ws * 3, hy - wc * 3, p.get("hilt", (160, 120, 50)), 1)
    elif kind == "bone":
        L = 10
        line(img, hx, hy, hx + wc * L, hy + ws * L, p["skin"], 2)
        disc(img, hx + wc * L, hy + ws * L, 2, 2, p["skin"])
    elif kind == "axe":
        L = p.get("haft", 16)
        ex, ey = hx + wc * L, hy + ws * L
        line(img, hx - wc * 3, hy - ws * 3, ex, ey, (120, 80, 40), 2)
        # blade on the forward side of the haft's end
        nx, ny = -ws, wc
        if nx < 0 or (abs(nx) < 0.01 and ny > 0):
            nx, ny = -nx, -ny
        blade = p.get("metal", (190, 195, 210))
        poly(img, [(ex - wc * 6, ey - ws * 6), (ex + wc * 1, ey + ws * 1),
                   (ex + nx * 7 + wc * 3, ey + ny * 7 + ws * 3), (ex + nx * 7 - wc * 9, ey + ny * 7 - ws * 9)], blade)
        line(img, ex + nx * 7 + wc * 3, ey + ny * 7 + ws * 3, ex + nx * 7 - wc * 9, ey + ny * 7 - ws * 9, shade(blade, 1.3), 1)
    elif kind == "lance":
        L = p.get("lance", 28)
        ex, ey = hx + ca * L, hy + sa * L
        line(img, hx - ca * 6, hy - sa * 6, ex, ey, (150, 110, 60), 2)
        poly(img, [(ex, ey - 2), (ex + ca * 7, ey + sa * 7), (ex, ey + 2)], (220, 225, 235))
        img.rect(int(hx - 1), int(hy - 3), 3, 6, p.get("metal", (180, 180, 200)))  # vamplate
    elif kind == "gun":
        gx, gy = hx, hy
        img.rect(int(gx - 3), int(gy - 2), 14, 3, (70, 70, 80))
        img.rect(int(gx - 5), int(gy - 1), 4, 4, (110, 70, 40))
        if pose == "attack" and t == 1:
            disc(img, gx + 13, gy - 1, 3, 2, (255, 220, 90))
    elif kind == "claws":
        for k in range(3):
            line(img, hx, hy, hx + wc * 4 + k - 1, hy + ws * 4 + (k - 1) * 2, (240, 235, 220), 1)
    elif kind == "staff":
        L = 18
        line(img, hx - wc * 6, hy - ws * 6, hx + wc * L, hy + ws * L, (110, 80, 50), 2)
        disc(img, hx + wc * L, hy + ws * L, 2.5, 2.5, p.get("orb", (120, 220, 255)))


# ---------------------------------------------------------------- four legs

def beast(p, pose, t):
    W, H = p["w"], p["h"]
    img = blank(W, H)
    ground = H
    fur, belly = p["skin"], p.get("belly", shade(p["skin"], 1.25))
    leg = p.get("leg", 9)
    bl = p.get("body_len", 24)
    bh = p.get("body_h", 9)
    cx = W // 2 - 3
    step = [0, 1, 0, -1][t % 4] if pose == "walk" else 0
    bob = (t % 2) if pose == "idle" else (1 if pose == "walk" and step == 0 else 0)
    lunge = pose == "attack" and t >= 1
    crouchf = pose == "attack" and t == 0
    by = ground - leg - bh // 2 - bob + (2 if crouchf else 0)
    # tail
    tail = p.get("tail_col", fur)
    line(img, cx - bl // 2, by - 1, cx - bl // 2 - 7, by - 5 + step, tail, 3)
    if p.get("flame"):
        for k in range(4):
            disc(img, cx - bl // 2 - 7 - k, by - 6 - k * 2 + (t + k) % 2, 2 - k * 0.3, 2 - k * 0.3,
                 p["flame"][k % len(p["flame"])])
    # legs: far pair darker
    spread = 7 if lunge else 0
    for i, (lx, ph) in enumerate(((cx - bl // 2 + 4, step), (cx + bl // 2 - 4, -step))):
        for far in (1, 0):
            col = shade(fur, 0.7) if far else fur
            off = (ph if far else -ph) * 3
            fx = lx + off + (spread if i == 1 else -spread // 2) + (2 if far else 0)
            line(img, lx + (2 if far else 0), by + 2, fx, ground - 1, col, 3)
            img.rect(int(fx) - 1, ground - 2, 4, 2, shade(col, 0.8))
    # body
    disc(img, cx, by, bl / 2, bh / 2, fur)
    disc(img, cx + 1, by + 2, bl / 2 - 3, bh / 3, belly)
    disc(img, cx, by - 1, bl / 2 - 2, bh / 3, fur)
    if p.get("spikes"):
        for k in range(5):
            x = cx - bl // 2 + 5 + k * 4
            poly(img, [(x - 2, by - bh // 2 + 1), (x, by - bh // 2 - 4 - (k + t) % 2), (x + 2, by - bh // 2 + 1)], p["spikes"])
    # head
    hx = cx + bl // 2 + (5 if lunge else 2)
    hy = by - bh // 2 - 2 + (3 if crouchf else 0) + (2 if lunge else 0)
    hs = p.get("head", 8)
    line(img, cx + bl // 2 - 4, by - 1, hx - 2, hy + 1, fur, 6)  # neck
    disc(img, hx, hy, hs / 2, hs / 2 - 0.5, fur)
    jaw_open = 3 if lunge else (1 if pose == "hurt" else 0)
    poly(img, [(hx + 1, hy - 2), (hx + hs / 2 + 6, hy), (hx + hs / 2 + 6, hy + 2), (hx + 1, hy + 2)], fur)
    if jaw_open:
        poly(img, [(hx + 1, hy + 2), (hx + hs / 2 + 5, hy + 2 + jaw_open), (hx + hs / 2 + 3, hy + 4 + jaw_open), (hx, hy + 4)],
             shade(fur, 0.8))
        img.rect(int(hx + 2), int(hy + 2), int(hs / 2 + 3), jaw_open, (130, 20, 30))
        for k in range(3):
            img.set(int(hx + 3 + k * 2), int(hy + 2), (245, 245, 235))
    img.rect(int(hx + hs / 2 + 5), int(hy - 1), 2, 2, OUTLINE)  # nose
    poly(img, [(hx - 3, hy - hs / 2 + 1), (hx - 1, hy - hs / 2 - 5), (hx + 1, hy - hs / 2 + 1)], shade(fur, 0.85))
    img.rect(int(hx + 1), int(hy - 2), 2, 2, p.get("eye", (240, 200, 60)))
    if p.get("flame"):  # a burning mane along the neck
        for k in range(4):
            disc(img, hx - 4 - k * 3, hy - 4 + k - (t + k) % 2, 2.2, 2.6, p["flame"][(k + t) % len(p["flame"])])
    return img, (cx + 2, ground)


# ---------------------------------------------------------------- fliers

def wings(img, cx, cy, span, flap, col, kind):
    """flap: -1 up, 0 level, 1 down. kind: bat (scalloped), feather, demon."""
    for side in (-1, 1):
        tip = (cx + side * span, cy - 6 * (-flap) - 2)
        mid = (cx + side * span * 0.55, cy - 4 * (-flap) - 4)
        base_top, base_low = (cx + side * 2, cy - 3), (cx + side * 2, cy + 3)
        c = col if side > 0 else shade(col, 0.75)
        if kind == "feather":
            poly(img, [base_top, mid, tip, (tip[0] - side * 3, tip[1] + 5), (mid[0], mid[1] + 7), base_low], c)
            for k in range(3):
                line(img, mid[0] - side * k * 3, mid[1] + 3, tip[0] - side * (2 + k * 3), tip[1] + 4, shade(c, 0.8), 1)
        else:
            low = (tip[0] - side * span * 0.3, tip[1] + 6)
            low2 = (mid[0] - side * 2, mid[1] + 6)
            poly(img, [base_top, mid, tip, low, (mid[0] + side * 1, mid[1] + 3), low2, base_low], c)
            line(img, base_top[0], base_top[1], tip[0], tip[1], shade(c, 1.35), 1)


def bat(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, cy = p["w"] / 2, p["h"] / 2
    flap = [-1, 0, 1, 0][t % 4] if pose in ("walk", "idle", "attack") else -1
    wings(img, cx, cy, p["w"] / 2 - 2, flap, p["wing"], "bat")
    disc(img, cx, cy + 1, 4, 5, p["skin"])
    poly(img, [(cx - 3, cy - 3), (cx - 2, cy - 8), (cx, cy - 3)], p["skin"])
    poly(img, [(cx + 1, cy - 3), (cx + 3, cy - 8), (cx + 4, cy - 3)], p["skin"])
    img.rect(int(cx), int(cy - 1), 1, 1, p["eye"])
    img.rect(int(cx + 2), int(cy - 1), 1, 1, p["eye"])
    img.set(int(cx + 1), int(cy + 3), (240, 240, 240))
    img.set(int(cx + 2), int(cy + 3), (240, 240, 240))
    return img, (cx, cy)


def owl(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, cy = p["w"] / 2, p["h"] / 2 + 2
    flap = [-1, 0, 1, 0][t % 4] if pose in ("walk", "attack") else (0 if t % 2 else 1)
    wings(img, cx, cy, p["w"] / 2 - 1, flap, shade(p["skin"], 0.85), "feather")
    disc(img, cx, cy, 7, 9, p["skin"])
    disc(img, cx + 1, cy + 3, 4, 5, p["belly"])
    for k in range(3):
        line(img, cx - 1 + k * 2, cy + 1, cx - 1 + k * 2, cy + 2, shade(p["belly"], 0.7), 1)
    # ear tufts and the two burning eyes
    poly(img, [(cx - 6, cy - 6), (cx - 6, cy - 13), (cx - 2, cy - 8)], p["skin"])
    poly(img, [(cx + 6, cy - 6), (cx + 6, cy - 13), (cx + 2, cy - 8)], p["skin"])
    for ex in (cx - 2.5, cx + 3.5):
        disc(img, ex, cy - 4, 2.5, 2.5, p["eye"])
        img.set(int(ex), int(cy - 4), OUTLINE)
    poly(img, [(cx, cy - 2), (cx + 2, cy - 2), (cx + 1, cy + 1)], (230, 170, 50))
    if pose == "attack" and t == 1:
        disc(img, cx + 8, cy - 4, 3, 3, (255, 150, 60))
    return img, (cx, cy)


def fly_demon(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, cy = p["w"] / 2, p["h"] / 2
    flap = [-1, 0, 1, 0][t % 4] if pose != "hurt" else -1
    wings(img, cx - 2, cy - 2, p["w"] / 2 - 2, flap, p["wing"], "bat")
    line(img, cx - 3, cy + 4, cx - 10, cy + 8, p["skin"], 2)  # tail
    poly(img, [(cx - 12, cy + 7), (cx - 9, cy + 10), (cx - 11, cy + 11)], p["skin"])
    disc(img, cx, cy + 2, 5, 6, p["skin"])
    disc(img, cx + 1, cy - 6, 4, 4, p["skin"])
    line(img, cx - 2, cy - 9, cx - 4, cy - 14, (240, 220, 180), 2)  # horns
    line(img, cx + 3, cy - 9, cx + 5, cy - 14, (240, 220, 180), 2)
    img.rect(int(cx + 2), int(cy - 7), 2, 2, (255, 230, 60))
    claw = [0, 3, 6][t] if pose == "attack" else 0
    line(img, cx + 3, cy + 2, cx + 7 + claw, cy + 5, p["skin"], 2)
    line(img, cx - 1, cy + 7, cx - 1, cy + 11, shade(p["skin"], 0.8), 2)
    line(img, cx + 2, cy + 7, cx + 3, cy + 11, p["skin"], 2)
    return img, (cx, cy)


def ghost_skeleton(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, cy = p["w"] / 2, p["h"] / 2
    bone = p["skin"]
    wisp = p["wisp"]
    # the lower body: a tail of mist waving
    for k in range(10):
        y = cy + 4 + k * 1.8
        x = cx - 2 + math.sin((k + t * 2) * 0.8) * (1 + k * 0.3)
        disc(img, x, y, max(1, 5 - k * 0.45), 1.5, wisp)
    disc(img, cx, cy - 1, 7, 7, wisp)  # the glow round the bones
    line(img, cx, cy - 6, cx, cy + 5, bone, 2)
    for k in range(3):
        line(img, cx - 4 + k // 2, cy - 3 + k * 3, cx + 4 - k // 2, cy - 3 + k * 3, bone, 1)
    disc(img, cx + 1, cy - 11, 4.5, 4.5, bone)
    img.rect(int(cx + 1), int(cy - 12), 2, 2, OUTLINE)
    img.rect(int(cx + 2), int(cy - 12), 1, 1, p["eye"])
    img.rect(int(cx), int(cy - 8), 4, 2, bone)
    reach = [4, 9, 7][t] if pose == "attack" else 5 + (t % 2)
    line(img, cx + 1, cy - 5, cx + reach, cy - 1, bone, 1)
    line(img, cx + reach, cy - 1, cx + reach + 3, cy - 4 + (t % 2), bone, 1)
    line(img, cx - 1, cy - 5, cx - 6, cy + 1 - (t % 2), shade(bone, 0.8), 1)
    return alpha(img, 215), (cx, cy)


def eyeball(p, pose, t):
    img = blank(p["w"], p["h"])
    r = p["r"]
    cx = p["w"] / 2
    cy = p["h"] - r - 1 if not p.get("flying") else p["h"] / 2
    if p.get("flying"):  # a trail of red nerves behind
        for k in range(5):
            disc(img, cx - r - k * 2.2, cy + math.sin(k + t) * 1.5, max(1, 2.4 - k * 0.35), max(1, 2.4 - k * 0.35),
                 p["trail"])
    disc(img, cx, cy, r, r, p["white"])
    disc(img, cx - r * 0.3, cy - r * 0.3, r * 0.45, r * 0.35, shade(p["white"], 1.1))
    rnd = random.Random(5)
    for k in range(4):  # veins
        a = rnd.uniform(0, 6.28)
        line(img, cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95,
             cx + math.cos(a + 0.3) * r * 0.55, cy + math.sin(a + 0.3) * r * 0.55, (200, 50, 60), 1)
    if p.get("flying"):
        ia = 0.0 if pose != "hurt" else 3.0
        dist = r * 0.45
    else:  # rolling: the iris goes round with the ball
        ia = -t * math.pi / 2 if pose == "walk" else 0.0
        dist = r * 0.45
    if pose == "attack":
        dist = r * 0.5
    ix, iy = cx + math.cos(ia) * dist, cy + math.sin(ia) * dist
    disc(img, ix, iy, r * 0.42, r * 0.42, p["iris"])
    disc(img, ix, iy, r * 0.2, r * 0.2 if pose != "attack" else r * 0.12, OUTLINE)
    img.set(int(ix - 1), int(iy - 2), (255, 255, 255))
    if p.get("flying"):
        return alpha(img, p.get("alpha", 255)), (cx, cy)
    return img, (cx, p["h"])


def slime(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, ground = p["w"] / 2, p["h"]
    # squash before a hop, stretch in the air, spread on landing
    if pose == "jump":
        rx, ry, lift = 7, 11, 5
    elif pose == "walk":
        rx, ry, lift = [(11, 7, 0), (9, 9, 0), (7, 11, 4), (12, 6, 0)][t % 4]
    elif pose == "attack":
        rx, ry, lift = [(12, 6, 0), (8, 11, 2), (11, 7, 0)][t]
    elif pose == "hurt":
        rx, ry, lift = 12, 6, 0
    else:
        rx, ry, lift = (10, 8, 0) if t % 2 == 0 else (10.5, 7.5, 0)
    cy = ground - ry - lift
    body = p["skin"]
    disc(img, cx, cy, rx, ry, alpha_col(body, 230))
    disc(img, cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.25, (220, 255, 210, 230))
    disc(img, cx + 1, cy + ry * 0.35, rx * 0.55, ry * 0.3, alpha_col(shade(body, 0.75), 230))
    img.rect(int(cx + 1), int(cy - 2), 2, 3, OUTLINE)
    img.rect(int(cx + 5), int(cy - 2), 2, 3, OUTLINE)
    if pose == "attack":
        img.rect(int(cx + 2), int(cy + 2), 4, 2, (40, 80, 30))
    return img, (cx, ground)


def alpha_col(c, a):
    return (c[0], c[1], c[2], a)


def demon_head(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, cy = p["w"] / 2, p["h"] / 2
    s = p["r"]
    bob = [0, 1][t % 2] if pose == "idle" else 0
    cy += bob
    skin = p["skin"]
    # horns curling back
    line(img, cx - s * 0.5, cy - s * 0.6, cx - s * 0.9, cy - s * 1.15, p["horn"], 4)
    line(img, cx - s * 0.9, cy - s * 1.15, cx - s * 0.55, cy - s * 1.4, p["horn"], 3)
    line(img, cx + s * 0.5, cy - s * 0.6, cx + s * 0.9, cy - s * 1.15, p["horn"], 4)
    line(img, cx + s * 0.9, cy - s * 1.15, cx + s * 0.55, cy - s * 1.4, p["horn"], 3)
    disc(img, cx, cy, s, s * 0.95, skin)
    disc(img, cx - s * 0.3, cy - s * 0.45, s * 0.35, s * 0.22, shade(skin, 1.25))
    brow = 1 if pose == "attack" else 0
    for ex in (cx - s * 0.38, cx + s * 0.38):
        poly(img, [(ex - 4, cy - 4 + brow), (ex + 4, cy - 2 - brow), (ex + 3, cy + 1), (ex - 3, cy)], OUTLINE)
        disc(img, ex, cy - 1, 2, 1.5, p["eye"])
    jaw = [2, 7, 5][t] if pose == "attack" else (3 if pose == "hurt" else 1)
    img.rect(int(cx - s * 0.5), int(cy + s * 0.35), int(s), jaw + 1, (60, 10, 10))
    for k in range(4):
        x = cx - s * 0.45 + k * s * 0.3
        poly(img, [(x, cy + s * 0.35), (x + 2, cy + s * 0.35), (x + 1, cy + s * 0.35 + 3)], (240, 230, 200))
    if pose == "attack" and t >= 1:
        disc(img, cx, cy + s * 0.45 + jaw / 2, 3, jaw / 2, (255, 160, 40))
    return img, (cx, p["h"] / 2)


def plant(p, pose, t):
    img = blank(p["w"], p["h"])
    cx, ground = p["w"] / 2 - 4, p["h"]
    # a clay pot, a bent stem, a head of two jaws
    img.rect(int(cx - 7), ground - 9, 14, 9, (150, 80, 50))
    img.rect(int(cx - 8), ground - 10, 16, 3, (180, 100, 60))
    sway = [0, 1][t % 2] if pose == "idle" else 0
    lunge = [0, 6, 3][t] if pose == "attack" else (-2 if pose == "hurt" else 0)
    top = (cx + 5 + lunge + sway, ground - 36 + abs(lunge) // 2)
    mid = (cx - 4 + sway, ground - 22)
    line(img, cx, ground - 10, mid[0], mid[1], p["stem"], 3)
    line(img, mid[0], mid[1], top[0] - 3, top[1] + 6, p["stem"], 3)
    for side in (-1, 1):  # leaves
        poly(img, [(cx, ground - 14), (cx + side * 9, ground - 18), (cx + side * 11, ground - 14), (cx + side * 2, ground - 11)],
              shade(p["stem"], 1.15 if side > 0 else 0.85))
    hx, hy = top
    open_ = [3, 8, 5][t] if pose == "attack" else (2 if t % 2 else 3)
    head = p["skin"]
    poly(img, [(hx - 6, hy), (hx + 9, hy - 2 - open_), (hx + 10, hy - open_ / 2), (hx - 4, hy + 2)], head)  # upper jaw
    poly(img, [(hx - 6, hy + 2), (hx + 9, hy + 3 + open_), (hx + 10, hy + 1 + open_ / 2), (hx - 4, hy)], shade(head, 0.8))
    disc(img, hx - 3, hy + 1, 5, 5, head)
    for k in range(4):  # spots
        img.set(int(hx - 4 + k * 3), int(hy - 2 + (k % 2)), p["spot"])
    if open_ > 2:
        img.rect(int(hx - 1), int(hy + 1 - open_ / 2), 9, int(open_), (110, 20, 40))
        for k in range(4):
            img.set(int(hx + k * 2), int(hy + 1 - open_ / 2), (245, 245, 230))
            img.set(int(hx + 1 + k * 2), int(hy + open_ / 2), (245, 245, 230))
    return img, (cx + 4, ground)


# ---------------------------------------------------------------- the roster's looks

BONE = (226, 220, 196)
ROSTER = {
    # walkers
    "skeleton": dict(draw=humanoid, w=40, h=54, height=50, head="skull", skin=BONE, legs=BONE, arms=BONE, ribs=True,
                     leg_w=2, arm_w=2, weapon="bone", head_size=10, family="skeleton", effect="BoneBurst"),
    "skeleton_soldier": dict(draw=humanoid, w=56, cx=22, h=56, height=52, head="skull", skin=BONE, legs=BONE, arms=BONE,
                             ribs=True, torso=(150, 60, 50), helmet=(120, 120, 135), crest=(200, 40, 40), leg_w=2, arm_w=2,
                             weapon="sword", blade=16, boots=(90, 80, 80), head_size=10, family="skeleton",
                             effect="BoneBurst"),
    "skeleton_shield": dict(draw=humanoid, w=56, cx=22, h=56, height=52, head="skull", skin=BONE, legs=BONE, arms=BONE,
                            ribs=True, torso=(60, 90, 140), helmet=(120, 120, 135), leg_w=2, arm_w=2, weapon="staff",
                            orb=(120, 230, 255), shield=(6, 15), shield_col=(150, 110, 60), shield_mark=(220, 200, 80),
                            boots=(90, 80, 80), head_size=10, family="skeleton", effect="BoneBurst"),
    "zombie": dict(draw=humanoid, w=40, h=54, height=49, head="zombie", skin=(130, 170, 110), legs=(80, 70, 90),
                   torso=(110, 90, 70), arms=(130, 170, 110), rags=True, carry=-10, lean=3, bulk=11, head_size=10,
                   hair=(60, 50, 40), family="zombie", effect="GoreBurst"),
    "parasite_zombie": dict(draw=humanoid, w=40, h=62, height=52, head="zombie", skin=(150, 150, 120),
                            legs=(70, 60, 60), torso=(90, 60, 90), arms=(150, 150, 120), rags=True, carry=-10, lean=2,
                            parasite=(170, 60, 200), bulk=11, head_size=10, hair=(40, 30, 30), family="zombie",
                            effect="GoreBurst"),
    "soldier": dict(draw=humanoid, w=60, cx=24, h=58, height=54, head="helmet", skin=(220, 180, 140), face=(220, 180, 140),
                    helmet=(90, 110, 70), legs=(70, 80, 60), torso=(100, 120, 80), arms=(100, 120, 80),
                    belt=(60, 40, 30), boots=(50, 40, 35), weapon="gun", carry=20, swing=[10, 0, 5], bulk=12,
                    head_size=10, family="soldier", effect="BloodBurst"),
    "wolf": dict(draw=beast, w=56, h=34, skin=(140, 140, 150), belly=(190, 190, 195), eye=(250, 210, 60), leg=9,
                 body_len=24, body_h=10, head=9, family="beast", effect="BloodBurst"),
    "wolf_man": dict(draw=humanoid, w=56, cx=24, h=64, height=58, head="wolf", skin=(120, 85, 60), legs=(120, 85, 60),
                     torso=(150, 110, 80), arms=(120, 85, 60), tail=(100, 70, 50), weapon="claws", bulk=14, lean=3,
                     leg_w=4, arm_w=4, head_size=11, eye=(255, 220, 60), swing=[-100, -20, 30], family="beast",
                     effect="BloodBurst"),
    "hell_hound": dict(draw=beast, w=64, h=40, skin=(80, 32, 40), belly=(110, 35, 30), eye=(255, 240, 80), leg=10,
                       body_len=28, body_h=12, head=11, spikes=(200, 60, 30),
                       flame=[(255, 120, 30), (255, 200, 60), (230, 60, 20)], tail_col=(80, 30, 30), family="beast",
                       effect="EmberBurst"),
    "fish_man": dict(draw=humanoid, w=44, h=58, height=52, head="fish", skin=(70, 150, 140), legs=(60, 130, 120),
                     torso=(90, 175, 160), arms=(70, 150, 140), fin=(230, 120, 60), weapon="claws", bulk=12, lean=2,
                     head_size=11, leg_w=3, arm_w=3, family="fish", effect="SplashBurst"),
    "dark_knight": dict(draw=humanoid, w=68, cx=26, h=64, height=58, head="knight", skin=(88, 84, 112), legs=(78, 74, 100),
                        torso=(104, 98, 132), arms=(88, 84, 112), helmet=(104, 98, 132), crest=(210, 30, 40),
                        pauldron=(130, 124, 160), belt=(200, 40, 50), eye=(255, 60, 60), weapon="sword", blade=20, metal=(200, 200, 215),
                        boots=(40, 38, 50), bulk=14, leg_w=4, arm_w=4, head_size=11, family="knight",
                        effect="SparkBurst"),
    "dark_axe_knight": dict(draw=humanoid, w=80, cx=30, h=64, height=58, head="knight", skin=(96, 70, 52), legs=(88, 64, 48),
                            torso=(120, 84, 58), arms=(96, 70, 52), helmet=(120, 84, 58), horns=(210, 200, 170),
                            pauldron=(110, 70, 40), eye=(255, 140, 40), weapon="axe", haft=18, metal=(160, 160, 170),
                            boots=(35, 30, 28), bulk=15, leg_w=4, arm_w=4, head_size=11, family="knight",
                            effect="SparkBurst"),
    "light_axe_knight": dict(draw=humanoid, w=80, cx=30, h=64, height=58, head="knight", skin=(200, 205, 220),
                             legs=(180, 185, 200), torso=(220, 225, 235), arms=(200, 205, 220), helmet=(225, 228, 240),
                             crest=(240, 200, 60), pauldron=(230, 190, 70), eye=(90, 200, 255), weapon="axe", haft=18,
                             metal=(230, 190, 70), boots=(150, 120, 60), belt=(230, 190, 70), bulk=15, leg_w=4, arm_w=4,
                             head_size=11, family="knight", effect="SparkBurst"),
    "lance_knight": dict(draw=humanoid, w=76, h=64, cx=26, height=58, head="knight", skin=(60, 80, 140),
                         legs=(55, 70, 120), torso=(70, 95, 160), arms=(60, 80, 140), helmet=(70, 95, 160),
                         crest=(230, 230, 240), eye=(255, 255, 255), weapon="lance", lance=30, thrust=True, carry=0,
                         shield=(7, 18), shield_col=(200, 200, 210), shield_mark=(60, 80, 160), shield_back_arm=True,
                         boots=(40, 45, 70), bulk=14, leg_w=4, arm_w=4, head_size=11, family="knight",
                         effect="SparkBurst"),
    # fliers (origin at the body's centre)
    "vampire_bat": dict(draw=bat, w=42, h=26, skin=(112, 62, 128), wing=(158, 78, 172), eye=(255, 60, 60), flying=True,
                        family="flyer", effect="GoreBurst"),
    "hell_owl": dict(draw=owl, w=46, h=40, skin=(140, 60, 40), belly=(210, 150, 90), eye=(255, 200, 40), flying=True,
                     family="flyer", effect="FeatherBurst"),
    "ghost_skeleton": dict(draw=ghost_skeleton, w=34, h=48, skin=(215, 240, 245), wisp=(110, 200, 220, 150),
                           eye=(120, 255, 255), flying=True, family="ghost", effect="EctoplasmBurst"),
    "ghostly_eyeball": dict(draw=eyeball, w=40, h=30, r=10, white=(210, 235, 255), iris=(120, 70, 200),
                            trail=(160, 120, 255, 170), flying=True, alpha=225, family="eye", effect="EctoplasmBurst"),
    "fly_demon": dict(draw=fly_demon, w=50, h=40, skin=(200, 50, 40), wing=(120, 30, 40), flying=True, family="demon",
                      effect="EmberBurst"),
    "demon_head": dict(draw=demon_head, w=52, h=52, r=15, skin=(170, 40, 50), horn=(230, 215, 180),
                       eye=(255, 230, 60), flying=True, family="demon", effect="EmberBurst"),
    # small ground things
    "eyeball": dict(draw=eyeball, w=30, h=30, r=12, white=(240, 235, 225), iris=(200, 40, 40), family="eye",
                    effect="GoreBurst"),
    "slime": dict(draw=slime, w=32, h=30, skin=(80, 200, 70), family="slime", effect="GooBurst"),
    "carnivorous_plant": dict(draw=plant, w=44, h=58, skin=(200, 50, 90), spot=(250, 230, 120), stem=(70, 150, 60),
                              family="plant", effect="LeafBurst"),
}

# The poses each enemy's animation set has, with the frames of each and their clip state.
COMMON = [("idle", 2), ("walk", 4), ("attack", 3), ("hurt", 1)]
EXTRA = {
    "zombie": [("rise", 3)], "parasite_zombie": [], "wolf_man": [("jump", 1)], "fish_man": [("jump", 1)],
    "dark_axe_knight": [("crouch", 1), ("crouch_attack", 3)], "light_axe_knight": [("crouch", 1), ("crouch_attack", 3)],
    "slime": [("jump", 1)], "skeleton_soldier": [], "hell_hound": [],
}


def frame_picture(name, pose, t):
    p = ROSTER[name]
    draw = p["draw"]
    if pose == "rise":  # out of the ground: the lower part hidden below the floor line
        img, anchor = draw(p, "idle", 0)
        show = [0.35, 0.65, 1.0][t]
        cut = blank(img.w, img.h)
        sink = int(anchor[1] * (1 - show))
        for y in range(img.h):
            sy = y - sink
            if 0 <= sy < img.h and y < anchor[1]:
                cut.px[y] = list(img.px[sy])
        for x in range(img.w):  # a mound of earth where it climbs out
            for y in range(int(anchor[1]) - 3, int(anchor[1])):
                if abs(x - anchor[0]) < 9 - (anchor[1] - y):
                    cut.set(x, y, (90, 70, 50))
        return cut, anchor
    img, anchor = draw(p, pose, t)
    if pose == "hurt":
        img = recolour(img, hurt_tint)
    return img, anchor


def death_pictures(name):
    """Three frames of falling and the corpse (the last frame) for the enemy's look."""
    p = ROSTER[name]
    img, anchor = p["draw"](p, "hurt", 0)
    frames = []
    if p["draw"] is humanoid:
        for ang in (-20, -55):
            frames.append(transform(img, anchor, angle=ang))
        lying, la = transform(img, anchor, angle=-90)
        frames.append(sit_on_ground(recolour(lying, corpse_tint), la))
    elif p["draw"] is beast:
        frames.append(transform(img, anchor, sy=0.8))
        frames.append(transform(img, anchor, angle=-25, sy=0.7))
        up, ua = transform(img, anchor, flip_y=True, sy=0.9)
        frames.append(sit_on_ground(recolour(up, corpse_tint), ua))
    elif p["draw"] is ghost_skeleton:
        # the mist goes and its bones drop in a heap
        frames.append(transform(img, anchor, sy=0.85))
        frames.append(transform(alpha(img, 140), anchor, angle=60, sx=0.8, sy=0.8))
        frames.append(bone_heap(p["skin"]))
    elif p.get("flying"):
        # falls out of the air and lies crumpled on the floor below
        frames.append(transform(img, anchor, angle=30))
        frames.append(transform(img, anchor, angle=90, sx=0.9, sy=0.9))
        lie, la = transform(img, anchor, flip_y=True, sy=0.55)
        frames.append(sit_on_ground(recolour(lie, corpse_tint), la))
    else:
        frames.append(transform(img, anchor, sx=1.1, sy=0.75))
        frames.append(transform(img, anchor, sx=1.25, sy=0.45))
        flat, fa = transform(img, anchor, sx=1.35, sy=0.28)
        frames.append(sit_on_ground(recolour(flat, corpse_tint), fa))
    return frames


def bone_heap(bone):
    img = blank(24, 10)
    for x0, y0, x1, y1 in ((2, 8, 12, 6), (8, 9, 20, 8), (5, 5, 15, 8), (14, 6, 22, 9)):
        line(img, x0, y0, x1, y1, shade(bone, 0.8), 2)
    disc(img, 17, 5, 3.5, 3.5, shade(bone, 0.85))
    img.rect(17, 4, 2, 2, OUTLINE)
    return recolour(img, corpse_tint), (12, 10)


def build_enemy(name):
    """Writes Sprites/Enemies/<name>.png/.json and Animations/Enemies/<name>.json; answers the
    frames for the contact sheet."""
    p = ROSTER[name]
    pieces = []  # (frame name, image, anchor)
    poses = COMMON + EXTRA.get(name, [])
    for pose, n in poses:
        for t in range(n):
            img, anchor = frame_picture(name, pose, t)
            pieces.append(("%s_%d" % (pose, t), img, anchor))
        if pose in ATTACKS:
            pieces += [("%s_ready_%d" % (pose, k), img, anchor) for k, (img, anchor) in enumerate(anticipation(name, pose))]
    for t, (img, anchor) in enumerate(death_pictures(name)):
        pieces.append(("dead_%d" % t, img, anchor))
    last, la = pieces[-1][1], pieces[-1][2]
    pieces.append(("corpse", last, la))
    # outline, crop and pack in one row
    packed = []
    for fname, img, anchor in pieces:
        # (a copy: the corpse shares its picture with the last fall frame)
        # dimmed below the hero, then drawn from the palette's actor colours
        img = artkit.quantise(artkit.dim(img.copy(), HERO_BRIGHTEST), among=artkit.ACTOR)
        img = outline(img, threshold=120, among=artkit.ACTOR)
        img, anchor = crop(img, anchor, floor_at_anchor=not p.get("flying") or fname.startswith("dead_2") or fname == "corpse")
        packed.append((fname, img, anchor))
    W = sum(img.w + 2 for _, img, _ in packed)
    H = max(img.h for _, img, _ in packed)
    atlas = blank(W, H)
    frames = {}
    x = 0
    for fname, img, (ax, ay) in packed:
        atlas.blit(img, x, 0)
        frames[fname] = {"x": x, "y": 0, "w": img.w, "h": img.h,
                         "pivot": [round(ax / img.w, 4), round((img.h - ay) / img.h, 4)]}
        x += img.w + 2
    artkit.write_atlas("Sprites/Enemies/" + name, atlas, frames)
    write_animations(name, "Sprites/Enemies/%s.png" % name, poses)
    return packed


ATTACKS = ("attack", "crouch_attack")


def anticipation(name, pose):
    """The two frames before an attack's wind-up (its first frame): gathering from the stand,
    then pulling back past the wind-up, so the blow is seen coming."""
    rest, rest_anchor = frame_picture(name, "crouch" if pose == "crouch_attack" else "idle", 0)
    wind, wind_anchor = frame_picture(name, pose, 0)
    rest_base, wind_base = int(round(rest_anchor[1])) - 1, int(round(wind_anchor[1])) - 1
    gather = squash(rest, 1, rest_base)
    pull = artkit.lean(squash(wind, 2, wind_base), -2, wind_base)
    return [(gather, rest_anchor), (pull, wind_anchor)]


CLIPS = {  # pose -> (state names, seconds a frame, loops)
    "idle": (["Idle"], 0.5, True),
    "walk": (["Walk", "Run", "Fly", "Climb"], 0.13, True),
    "attack": (["Attack", "StandAttack"], 0.14, False),
    "hurt": (["Hurt"], 0.3, False),
    "jump": (["Jump"], 0.2, False),
    "crouch": (["Crouch"], 0.2, False),
    "crouch_attack": (["CrouchAttack"], 0.14, False),
    "rise": (["Rise"], 0.3, False),
}


def write_animations(name, sprite, poses):
    states = {}
    for pose, n in poses:
        names, d, loop = CLIPS[pose]
        frames = ["%s_%d" % (pose, t) for t in range(n)]
        if pose in ATTACKS:
            # Two frames of anticipation and the wind-up share the first beat; the strike
            # frame, where a weapon is armed, a spell cast or a volley fired, starts on the
            # second beat, as it always has.
            ready = ["%s_ready_%d" % (pose, k) for k in range(2)]
            st = artkit.beats_clip(sprite, [(d, ready + frames[:1]), (d, frames[1:2], ["Attack"])]
                                   + [(d, [f]) for f in frames[2:]], loop)
        else:
            st = artkit.clip(sprite, frames, d, loop)
        for s in names:
            states[s] = st
    # The corpse plays its fall once and rests on its last frame.
    states["Dead"] = {"loop": False, "frames": [{"sprite": "%s#dead_%d" % (sprite, t), "duration": 0.12}
                                                for t in range(3)]}
    artkit.write_animation(name, states, folder="Animations/Enemies")


# ---------------------------------------------------------------- death bursts

BURSTS = {
    # name: colours (start, end), count, speeds, gravity, lifetime, size
    "BoneBurst": ([0.9, 0.88, 0.78, 1], [0.7, 0.68, 0.6, 0.0], 22, (2, 5.5), 1.3, 1.2, 0.14),
    "GoreBurst": ([0.45, 0.55, 0.2, 1], [0.3, 0.35, 0.1, 0.4], 26, (2, 6), 1.0, 1.2, 0.11),
    "EmberBurst": ([1.0, 0.75, 0.2, 1], [0.8, 0.15, 0.05, 0.0], 34, (1, 4), -0.25, 1.0, 0.1),
    "EctoplasmBurst": ([0.6, 0.95, 1.0, 0.9], [0.4, 0.5, 1.0, 0.0], 30, (0.5, 2.5), -0.3, 1.2, 0.16),
    "GooBurst": ([0.35, 0.85, 0.3, 1], [0.2, 0.5, 0.15, 0.5], 28, (2, 5), 1.0, 1.1, 0.13),
    "SplashBurst": ([0.45, 0.75, 0.95, 1], [0.3, 0.5, 0.8, 0.2], 28, (2, 5), 1.0, 1.0, 0.1),
    "SparkBurst": ([1.0, 0.95, 0.7, 1], [0.6, 0.6, 0.65, 0.0], 30, (3, 7), 0.8, 0.7, 0.08),
    "FeatherBurst": ([0.65, 0.3, 0.2, 1], [0.8, 0.6, 0.4, 0.0], 20, (1, 3), 0.15, 1.6, 0.14),
    "LeafBurst": ([0.3, 0.65, 0.25, 1], [0.75, 0.2, 0.35, 0.0], 24, (1.5, 4), 0.4, 1.4, 0.13),
}


def write_bursts():
    for name, (c0, c1, count, (v0, v1), g, life, size) in BURSTS.items():
        tree = {"name": name, "components": [
            {"type": "ParticleSystem", "fields": {
                "sortingLayerName": "Effects", "maxParticles": count + 10, "playOnAwake": True, "burstCount": count,
                "startLifetime": life, "startSpeedMin": v0, "startSpeedMax": v1, "angle": 90, "spread": 200,
                "gravityScale": g, "startColor": c0, "endColor": c1, "startSize": size, "endSize": size * 0.5,
                "collides": g > 0.5, "collisionMask": ["Ground"]}},
            {"type": "AutoDestroy", "fields": {"destructionDelay": life + 0.5}}]}
        path = artkit.out_path("Resources", "Enemies", "Effects", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(tree, f, indent=1)


# ---------------------------------------------------------------- sounds

RATE = 22050


def tone(f0, f1, dur, vol=0.5, kind="sin", decay=None, noise=0.0, seed=1, vib=0.0):
    rnd = random.Random(seed)
    out = []
    n = int(RATE * dur)
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * t / dur
        f *= 1 + vib * math.sin(2 * math.pi * 7 * t)
        ph += 2 * math.pi * f / RATE
        if kind == "sin":
            v = math.sin(ph)
        elif kind == "saw":
            v = 2 * ((ph / (2 * math.pi)) % 1) - 1
        else:  # square
            v = 1 if math.sin(ph) > 0 else -1
        env = math.exp(-t / decay) if decay else (1 - t / dur)
        env *= min(1, t * 200)
        out.append(vol * env * ((1 - noise) * v + noise * rnd.uniform(-1, 1)))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def rattle(dur, seed, clicks=9, vol=0.6):
    rnd = random.Random(seed)
    out = [0.0] * int(RATE * dur)
    for k in range(clicks):
        at = int(rnd.uniform(0, dur * 0.85) * RATE)
        f = rnd.uniform(900, 1800)
        for i in range(int(RATE * 0.025)):
            if at + i < len(out):
                out[at + i] += vol * math.sin(2 * math.pi * f * i / RATE) * math.exp(-i / 120) + rnd.uniform(-0.2, 0.2) * math.exp(-i / 60)
    return out


SOUNDS = {
    "skeleton": {
        "attack": lambda: mix(tone(700, 300, 0.12, 0.4, noise=0.6, decay=0.05, seed=2), rattle(0.15, 3, 3)),
        "hurt": lambda: rattle(0.25, 4, 7),
        "death": lambda: mix(rattle(0.7, 5, 18), tone(200, 80, 0.5, 0.25, kind="saw", decay=0.3)),
    },
    "zombie": {
        "attack": lambda: tone(140, 90, 0.35, 0.5, kind="saw", noise=0.3, vib=0.08, seed=6),
        "hurt": lambda: tone(180, 120, 0.25, 0.5, kind="saw", noise=0.4, decay=0.12, seed=7),
        "death": lambda: tone(150, 50, 0.9, 0.55, kind="saw", noise=0.35, vib=0.12, seed=8),
        "idle": lambda: tone(110, 95, 0.8, 0.4, kind="saw", noise=0.25, vib=0.15, seed=43),
    },
    "soldier": {
        "attack": lambda: mix(tone(0, 0, 0.25, 0.8, noise=1.0, decay=0.04, seed=9), tone(120, 40, 0.2, 0.5, decay=0.08)),
        "hurt": lambda: tone(320, 220, 0.2, 0.45, kind="saw", decay=0.1, seed=10),
        "death": lambda: tone(300, 120, 0.6, 0.45, kind="saw", vib=0.05, seed=11),
        "idle": lambda: mix(tone(220, 200, 0.25, 0.3, kind="saw", decay=0.2), tone(180, 190, 0.3, 0.25, kind="saw", decay=0.25)),
    },
    "beast": {
        "attack": lambda: tone(260, 140, 0.3, 0.55, kind="saw", noise=0.5, decay=0.15, seed=12),
        "hurt": lambda: tone(900, 500, 0.25, 0.45, kind="saw", vib=0.1, seed=13),
        "death": lambda: tone(700, 200, 0.8, 0.45, kind="saw", vib=0.15, seed=14),
        "bark": lambda: mix(tone(330, 160, 0.14, 0.6, kind="saw", noise=0.4, decay=0.07, seed=15),
                            [0.0] * int(RATE * 0.2) + tone(330, 160, 0.14, 0.6, kind="saw", noise=0.4, decay=0.07, seed=16)),
    },
    "flyer": {
        "attack": lambda: tone(2200, 1500, 0.15, 0.4, kind="square", decay=0.06, seed=17),
        "hurt": lambda: tone(1800, 2600, 0.12, 0.35, kind="square", decay=0.05, seed=18),
        "death": lambda: tone(2000, 400, 0.45, 0.4, kind="square", decay=0.25, seed=19),
    },
    "ghost": {
        "attack": lambda: tone(500, 900, 0.4, 0.35, vib=0.15, seed=20),
        "hurt": lambda: tone(800, 500, 0.3, 0.35, vib=0.2, seed=21),
        "death": lambda: tone(900, 150, 1.0, 0.4, vib=0.25, seed=22),
    },
    "eye": {
        "attack": lambda: tone(400, 800, 0.2, 0.4, noise=0.2, decay=0.1, seed=23),
        "hurt": lambda: tone(0, 0, 0.18, 0.5, noise=1.0, decay=0.05, seed=24),
        "death": lambda: mix(tone(0, 0, 0.3, 0.6, noise=1.0, decay=0.08, seed=25), tone(300, 60, 0.3, 0.4, decay=0.1)),
    },
    "slime": {
        "attack": lambda: tone(200, 500, 0.18, 0.5, decay=0.08, seed=26),
        "hurt": lambda: tone(500, 250, 0.15, 0.5, decay=0.06, seed=27),
        "death": lambda: mix(tone(400, 60, 0.45, 0.55, decay=0.2), tone(0, 0, 0.3, 0.3, noise=1.0, decay=0.1, seed=28)),
    },
    "fish": {
        "attack": lambda: tone(300, 180, 0.25, 0.5, kind="square", noise=0.3, decay=0.12, seed=29),
        "hurt": lambda: tone(600, 350, 0.2, 0.4, kind="square", vib=0.2, seed=30),
        "death": lambda: mix(tone(400, 90, 0.7, 0.45, kind="square", vib=0.2, seed=31),
                             tone(0, 0, 0.5, 0.25, noise=1.0, decay=0.2, seed=32)),
    },
    "demon": {
        "attack": lambda: mix(tone(90, 60, 0.4, 0.5, kind="saw", noise=0.4, seed=33), tone(0, 0, 0.4, 0.3, noise=1.0, seed=34)),
        "hurt": lambda: tone(220, 110, 0.25, 0.5, kind="saw", vib=0.1, seed=35),
        "death": lambda: mix(tone(120, 30, 1.0, 0.55, kind="saw", vib=0.1, seed=36), tone(0, 0, 0.8, 0.3, noise=1.0, decay=0.4, seed=37)),
    },
    "plant": {
        "attack": lambda: mix(tone(0, 0, 0.12, 0.7, noise=1.0, decay=0.03, seed=38), tone(160, 90, 0.15, 0.4, decay=0.05)),
        "hurt": lambda: tone(0, 0, 0.2, 0.5, noise=1.0, decay=0.08, seed=39),
        "death": lambda: mix(tone(250, 70, 0.6, 0.4, decay=0.3), tone(0, 0, 0.6, 0.35, noise=1.0, decay=0.25, seed=40)),
    },
    "knight": {
        "attack": lambda: mix(tone(0, 0, 0.2, 0.6, noise=1.0, decay=0.05, seed=41), tone(1400, 1200, 0.3, 0.3, decay=0.12)),
        "hurt": lambda: mix(tone(1800, 1700, 0.35, 0.35, decay=0.12), tone(2400, 2300, 0.3, 0.2, decay=0.1)),
        "death": lambda: mix(tone(900, 850, 0.6, 0.3, decay=0.3), tone(0, 0, 0.7, 0.5, noise=1.0, decay=0.25, seed=42),
                             tone(90, 50, 0.6, 0.4, decay=0.3)),
    },
}


def write_sounds():
    for family, kinds in SOUNDS.items():
        for kind, make in kinds.items():
            write_wav(os.path.join("Enemies", "%s_%s.wav" % (family, kind)), make())


# ---------------------------------------------------------------- templates
# Each enemy's object template: body, agent, controller with its records' tuning, the sprite
# with its animator, the corpse, the body's hit box and the probes, measured from the art.

U = 32.0  # pixels a unit


def anim(name, state):
    return "Animations/Enemies/%s.json#%s" % (name, state)


def sound(family, kind):
    return "Sounds/Enemies/%s_%s.wav" % (family, kind)


def ray(name, x, y, angle, distance, layers=("Ground", "Platform")):
    return {"name": name, "position": [round(x, 3), round(y, 3)], "components": [{"type": "LayerChecker", "fields": {
        "layerCheckerType": "Ray", "targetLayerMask": list(layers), "angle": angle, "distance": distance}}]}


def box(name, x, y, w, h, layers=("Player",)):
    return {"name": name, "position": [round(x, 3), round(y, 3)], "components": [{"type": "LayerChecker", "fields": {
        "layerCheckerType": "Square", "targetLayerMask": list(layers), "size": [round(w, 3), round(h, 3)]}}]}


def circle(name, x, y, r, layers=("Ladder",)):
    return {"name": name, "position": [round(x, 3), round(y, 3)], "components": [{"type": "LayerChecker", "fields": {
        "layerCheckerType": "Circle", "targetLayerMask": list(layers), "distance": r}}]}


def enemy_template(t):
    """t: the enemy's entry of TEMPLATES (name, art, controller, size, records...)."""
    name, art = t["name"], t["art"]
    look = ROSTER[art]
    family = look["family"]
    w, h = t["size"]
    flying = look.get("flying", False)
    oy = 0.0 if flying else h / 2  # fliers' origin is their centre
    fields = {
        "health": t.get("health", 2), "takingDamageDuration": 0.2, "enemyType": "Flying" if flying else "Terrestial",
        "damageFeedbackEffect": "Sprite", "gameCharacterAnimator": "Sprite",
        "dieEffect": "Enemies/Effects/" + look["effect"] if look["effect"] != "BloodBurst" else "Effects/BloodBurst",
        "hurtSfx": sound(family, "hurt"), "deathSfx": sound(family, "death"),
    }
    vision = t.get("vision", (6, 2.5))
    reach = t.get("reach", (0.8, h))
    probes = [box("Vision", vision[0] / 2, oy, vision[0], vision[1]),
              box("AttackRange", w / 2 + reach[0] / 2 - 0.1, oy, reach[0], reach[1])]
    fields.update({"playerVisionChecker": "Probes/Vision", "attackRangeChecker": "Probes/AttackRange"})
    if not flying:
        mid = min(0.35, h / 2)
        probes += [
            ray("EdgeFront", w / 2 + 0.12, mid, 270, mid + 0.4), ray("EdgeBack", -w / 2 - 0.12, mid, 270, mid + 0.4),
            ray("FootFront", w / 2 - 0.08, 0.05, 270, 0.15), ray("FootBack", -w / 2 + 0.08, 0.05, 270, 0.15),
            ray("WallFront", 0, mid, 0, w / 2 + 0.2, ("Ground",)), ray("WallBack", 0, mid, 180, w / 2 + 0.2, ("Ground",)),
            circle("LadderUp", 0, h - 0.1, 0.2), circle("LadderDown", 0, 0.05, 0.2)]
        fields.update({"groundCheckerA": "Probes/EdgeBack", "groundCheckerB": "Probes/EdgeFront",
                       "footCheckerA": "Probes/FootBack", "footCheckerB": "Probes/FootFront",
                       "wallCheckerA": "Probes/WallBack", "wallCheckerB": "Probes/WallFront",
                       "blockCheckerA": "Probes/WallBack", "blockCheckerB": "Probes/WallFront",
                       "ladderCheckerUp": "Probes/LadderUp", "ladderCheckerDown": "Probes/LadderDown"})
    probes += t.get("extra_probes", [])
    # Probes the enemy's behaviours never read are left out: each one is a query every frame.
    unused = set(t.get("unused_probes", ()))
    probes = [p for p in probes if p["name"] not in unused]
    fields = {k: v for k, v in fields.items() if not (isinstance(v, str) and v[len("Probes/"):] in unused
                                                          and v.startswith("Probes/"))}
    fields.update(t.get("fields", {}))
    entry = t.get("entry", "Idle")
    sprite_child = {"name": "Sprite", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Enemies/%s.png#idle_0" % art, "sortingLayerName": "Enemy"}},
        {"type": "Animator", "fields": {"controller": "Animations/Enemies/%s.json" % art, "entryState": entry}},
        {"type": "AnimatorController"},
        {"type": "DamageFeedbackEffect", "fields": {"shakeSpeed": 70, "factorX": 0.06}}]}
    if t.get("blink"):
        sprite_child["components"].append({"type": "BlinkEffect"})
        fields["blinkEffect"] = "Sprite"
    # The corpse plays its fall once where the enemy died and rests on the last frame. It is a
    # template of its own, built only when the enemy dies.
    corpse = {"name": "Corpse", "position": [0, 0 if not flying else -h / 2], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Enemies/%s.png#corpse" % art, "sortingLayerName": "Items"}},
        {"type": "Animator", "fields": {"controller": "Animations/Enemies/%s.json" % art, "entryState": "Dead"}}]}
    # The corpse drops to the floor below: a flier's out of the air, a hopper's from mid-hop.
    corpse["layer"] = "DeadBody"
    corpse["components"] += [
        {"type": "Rigidbody2D", "fields": {"mass": 0.5, "gravityScale": 1, "freezeRotation": True}},
        {"type": "BoxCollider2D", "fields": {"size": [0.4, 0.1], "offset": [0, 0.05], "friction": 1}}]
    os.makedirs(artkit.out_path("Resources", "Enemies", "Corpses"), exist_ok=True)
    with open(artkit.out_path("Resources", "Enemies", "Corpses", name + ".json"), "w") as f:
        json.dump(corpse, f, indent=1)
        f.write("\n")
    fields["corpse"] = "Enemies/Corpses/" + name
    children = [sprite_child]
    if t.get("damage", 2) > 0:
        # The hit box only ever meets the hero: the floor is kept out of its contacts.
        children.append({"name": "HitBox", "layer": "Enemy", "components": [
            {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [round(w * 0.9, 3), round(h * 0.9, 3)],
                                                 "offset": [0, round(oy, 3)], "ignoreLayers": ["Ground"]}},
            {"type": "DamageController", "fields": {"damagePoints": t.get("damage", 2), "targetTags": ["Player"],
                                                    "damageSfx": sound(family, "attack")}}]})
    children += t.get("extra_children", [])
    children.append({"name": "Probes", "children": probes})
    controller = {"type": t["controller"], "fields": fields}
    body = [{"type": "Rigidbody2D", "fields": {"mass": t.get("mass", 1), "gravityScale": 0 if flying else 1,
                                               "linearDrag": t.get("drag", 0), "freezeRotation": True}},
            {"type": "BoxCollider2D", "fields": {"size": [w, h], "offset": [0, round(oy, 3)], "friction": 0}}]
    # The controller comes before the agent: a state begun this frame is driven this frame.
    body += [controller, {"type": "EnemyAgentPlatformer2D"}] + t.get("extra_components", [])
    if t.get("sway"):  # the picture sways in the air while the body keeps its course
        sprite_child["components"].append({"type": "EnemyWaveStaticMovement", "fields": {"moveSpeed": 3, "amplitude": 0.15}})
    tree = {"name": name, "tag": "Enemy", "layer": "Enemy", "components": body, "children": children}
    path = artkit.out_path("Resources", "Enemies", name + ".json")
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)


def clip(art, state):
    return anim(art, state)


def rec(art, start=None, exit_time=None, **kw):
    """A behaviour record: its start clip (a state of the enemy's animation set), exit time and
    own fields."""
    r = dict(kw)
    if start:
        r["startAnimation"] = clip(art, start)
    if exit_time is not None:
        r["exitTime"] = exit_time
    return r


def chase(art, speed, **kw):
    r = {"animationWalk": clip(art, "Run"), "animationIdle": clip(art, "Idle"), "standBlock": clip(art, "Idle"),
         "animationJump": clip(art, "Jump") if "Jump" in states_of(art) else clip(art, "Run"), "speed": speed,
         "maxDistance": 0.8}
    r.update(kw)
    return r


def states_of(art):
    return {CLIPS[p][0][0] for p, _ in COMMON + EXTRA.get(art, [])}


def caster(launcher, projectile, pivot, **fields):
    """The launcher pair an enemy casts through, and its launch point."""
    comps = [{"type": "SpellHolderController", "fields": {"pivot": "SpellPivot", "attackSfx": "Sounds/spell_cast.wav"}},
             {"type": launcher, "fields": dict({"potionProjectile" if launcher != "PlayerChaserSpellLauncher"
                                                else "projectilePrefab": projectile}, **fields)}]
    return comps, [{"name": "SpellPivot", "position": list(pivot)}]


def weapon(name, x, y, w, h, damage):
    return {"name": name, "position": [x, y], "layer": "Enemy", "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [w, h]}},
        {"type": "DamageController", "fields": {"damagePoints": damage, "targetTags": ["Player"], "active": False,
                                                "damageSfx": sound("skeleton", "attack")}}]}


# The soldier's rifle: held at the hand of its firing frame, the muzzle where that frame's flash
# is drawn. Quiet until the attack clip fires a volley; a direct child of the soldier, so it
# mirrors when the soldier turns.
SOLDIER_GUN = {"name": "Gun", "position": [0.53, 1.09], "components": [
    {"type": "WeaponController", "fields": {"pivot": "Gun/Muzzle", "projectilePrefab": "Projectiles/MagicBall",
                                            "shootForce": 6, "projectilesNumberPerShoot": 2,
                                            "delayBetweenShoots": 0.25, "shootRateDelay": 0.5, "active": False}}],
    "children": [{"name": "Muzzle", "position": [0.41, 0.03]}]}

SHIELD_CAST = caster("PlayerChaserSpellLauncher", "Projectiles/MagicBall", (0.6, 1.1), force=2)
FISH_CAST = caster("PlayerChaserSpellLauncher", "Projectiles/MagicBall", (0.5, 1.2), force=2.5)
OWL_CAST = caster("SpellFireLauncher", "Projectiles/FireBall", (0.4, -0.2), force=4, upForce=0.1)
HEAD_CAST = caster("SpellFireLauncher", "Projectiles/FireBall", (0.4, -0.3), force=4, upForce=0.2)
PLANT_CAST = caster("PlayerChaserSpellLauncher", "Projectiles/MagicBall", (0.5, 1.1), force=2)
AXE_CAST = caster("ParabolicSpellLauncher", "Projectiles/Axe", (0.5, 1.4), force=5.5, angle=60)

TEMPLATES = [
    # ---- the early tower's walkers and fliers
    dict(name="Skeleton", art="skeleton", controller="SkeletonController", size=(0.5, 1.5), health=2, damage=2,
         entry="Walk", vision=(4, 2), fields={"walkOnGroundStateData": {"speed": 1.2}},
         unused_probes=("Vision", "AttackRange", "LadderUp", "LadderDown")),
    dict(name="Zombie", art="zombie", controller="ZombieController", size=(0.55, 1.5), health=3, damage=2, entry="Rise",
         fields={"spawnEnemyStateData": rec("zombie", "Rise", 0.9),
                 "walkOnGroundStateData": rec("zombie", "Walk", speed=0.8)}),
    dict(name="Wolf", art="wolf", controller="WolfController", size=(1.1, 0.8), health=2, damage=2, entry="Run",
         fields={"walkOnGroundStateData": rec("wolf", "Run", speed=3.5)}),
    dict(name="Slime", art="slime", controller="SlimeController", size=(0.6, 0.45), health=2, damage=1,
         fields={"moveJumpingOnGroundStateData": rec("slime", None, speed=1.6, jumpForce=4,
                                                     idleAnimation=clip("slime", "Idle"),
                                                     jumpAnimation=clip("slime", "Jump"))}),
    dict(name="Eyeball", art="eyeball", controller="EyeballController", size=(0.7, 0.7), health=2, damage=2,
         fields={"rollOnGroundStateData": {"speed": 1.6, "rollingSpeed": -240}}),
    dict(name="VampireBat", art="vampire_bat", controller="VampireBatController", size=(0.7, 0.45), health=1, damage=1,
         entry="Fly", fields={"flySinStateData": rec("vampire_bat", "Fly", speed=2, period=4, amplitude=2)}),
    dict(name="GhostSkeleton", art="ghost_skeleton", controller="GhostSkeletonController", size=(0.5, 1.1), health=2,
         damage=2, entry="Fly", fields={"flySinStateData": rec("ghost_skeleton", "Fly", speed=1, period=1.5,
                                                               amplitude=1)}),
    dict(name="GhostlyEyeball", art="ghostly_eyeball", controller="GhostlyEyeballController", size=(0.6, 0.6),
         health=2, damage=2, entry="Fly", fields={"flyToPlayerStateData": rec("ghostly_eyeball", "Fly", speed=1.1)}),
    # ---- soldiers, guards and chasers
    dict(name="SkeletonSoldier", art="skeleton_soldier", controller="SkeletonSoldierController", size=(0.5, 1.55),
         health=3, damage=2, vision=(5, 2), reach=(0.7, 1.4),
         fields={"combatWeapon": "Sword",
                 "walkOnGroundStateData": rec("skeleton_soldier", "Walk", speed=1.2),
                 "idleEnemyStateData": rec("skeleton_soldier", "Idle", 1.0),
                 "chasePlayerStateData": chase("skeleton_soldier", 2.4, maxDistance=0.9),
                 "enemyAttackStateData": rec("skeleton_soldier", "Attack", 0.7)},
         extra_children=[weapon("Sword", 0.65, 0.8, 0.7, 0.5, 3)]),
    dict(name="SkeletonSoldierShield", art="skeleton_shield", controller="SkeletonSoldierShieldController",
         size=(0.55, 1.55), health=4, damage=2, vision=(6, 2), reach=(3, 1.4),
         fields={"walkOnGroundStateData": rec("skeleton_shield", "Walk", speed=1.0),
                 "idleEnemyStateData": rec("skeleton_shield", "Idle", 1.2),
                 "chasePlayerStateData": chase("skeleton_shield", 1.8, maxDistance=2.5),
                 "enemyAttackStateData": rec("skeleton_shield", "Attack", 0.8)},
         extra_components=SHIELD_CAST[0], extra_children=SHIELD_CAST[1]),
    dict(name="ParasiteZombie", art="parasite_zombie", controller="ParasiteZombieController", size=(0.55, 1.55),
         health=4, damage=3, vision=(6, 2), reach=(0.7, 1.4),
         fields={"idleEnemyStateData": rec("parasite_zombie", "Idle", 1.0, idleSfx=sound("zombie", "idle")),
                 "chasePlayerStateData": chase("parasite_zombie", 1.8, maxDistance=0.8),
                 "enemyAttackState": rec("parasite_zombie", "Attack", 0.8)}),
    dict(name="Soldier", art="soldier", controller="SoldierController", size=(0.55, 1.65), health=3, damage=2,
         vision=(7, 2), reach=(0.8, 1.5), extra_children=[SOLDIER_GUN],
         fields={"weaponController": "Gun",
                 "idleEnemyStateData": rec("soldier", "Idle", 1.0, idleSfx=sound("soldier", "idle")),
                 # It stops short to shoot: a gunman that walks into the hero's reach is a brawler.
                 "chasePlayerStateData": chase("soldier", 2.2, maxDistance=3.0),
                 "enemyAttackState": rec("soldier", "Attack", 0.9),
                 "patrolStateData": rec("soldier", "Walk", 0.5, moveSpeed=1.2, changePositionDelay=1,
                                        animationIdle=clip("soldier", "Idle"))}),
    dict(name="WolfMan", art="wolf_man", controller="WolfManController", size=(0.6, 1.75), health=5, damage=3,
         vision=(6, 2.5), fields={"jumpRange": "Probes/JumpRange", "jumpForce": 6,
                                  "walkOnGroundStateData": rec("wolf_man", "Walk", speed=1.4),
                                  "chasePlayerStateData": chase("wolf_man", 3.5, canJump=True, jumpForce=[3, 6],
                                                                jumpDuration=1.5)},
         extra_probes=[box("JumpRange", 1.6, 0.9, 1.6, 1.4)]),
    dict(name="HellHound", art="hell_hound", controller="HellHoundController", size=(1.3, 0.95), health=4, damage=3,
         vision=(7, 2), fields={"barkSfx": sound("beast", "bark"),
                                "idleEnemyStateData": rec("hell_hound", "Idle", 0.8),
                                "chasePlayerStateData": chase("hell_hound", 4.5, maxDistance=0.6)}),
    dict(name="FishMan", art="fish_man", controller="FishManController", size=(0.55, 1.6), health=3, damage=2,
         vision=(6, 2), reach=(3, 1.4), blink=True,
         fields={"playerVisionJump": "Probes/JumpVision",
                 "walkOnGroundStateData": rec("fish_man", "Walk", speed=1.2),
                 "idleEnemyStateData": rec("fish_man", "Idle", 0.5),
                 "fishJumpStateData": rec("fish_man", "Jump", jumpForce=9, jumpSfx=sound("fish", "attack")),
                 "chasePlayerStateData": chase("fish_man", 2.2, maxDistance=2.5),
                 "enemyAttackStateData": rec("fish_man", "Attack", 0.8)},
         extra_probes=[box("JumpVision", 0, 2.5, 6, 6)], extra_components=FISH_CAST[0], extra_children=FISH_CAST[1]),
    # ---- fliers that strike once
    dict(name="HellOwl", art="hell_owl", controller="HellOwlController", size=(0.8, 0.7), health=2, damage=2,
         entry="Fly", vision=(8, 6), reach=(6, 6),
         fields={"idleEnemyStateData": rec("hell_owl", "Fly", 1.5),
                 "chasePlayerStateData": chase("hell_owl", 2.5, chaseOffset=[1.5, 2.5], exitTime=2.5,
                                                 animationWalk=clip("hell_owl", "Fly")),
                 "enemyAttackStateData": rec("hell_owl", "Attack", 0.8),
                 "moveToPositionStateData": rec("hell_owl", "Fly", speed=3)},
         sway=True, extra_components=OWL_CAST[0], extra_children=OWL_CAST[1]),
    dict(name="FlyDemon", art="fly_demon", controller="FlyDemonController", size=(0.6, 0.75), health=2, damage=2,
         entry="Fly", vision=(8, 6),
         fields={"idleEnemyStateData": rec("fly_demon", "Fly", 1.0),
                 "chasePlayerStateData": chase("fly_demon", 2.5, chaseOffset=[2, 2.5], exitTime=2,
                                                 animationWalk=clip("fly_demon", "Fly")),
                 "parabolicLungeFlyStateData": rec("fly_demon", "Attack", impulseForceX=4, impulseForceY=4)},
         sway=True),
    # ---- the rooted casters
    dict(name="DemonHead", art="demon_head", controller="DemonHeadController", size=(0.95, 0.95), health=6, damage=3,
         vision=(7, 4), reach=(7, 4),
         fields={"idleEnemyStateData": rec("demon_head", "Idle", 1.6),
                 "enemyAttackStateData": rec("demon_head", "Attack", 0.7)},
         extra_components=HEAD_CAST[0], extra_children=HEAD_CAST[1], static=True),
    dict(name="CarnivorousPlant", art="carnivorous_plant", controller="CarnivorousPlantController", size=(0.6, 1.5),
         health=3, damage=2, vision=(6, 3), reach=(6, 3),
         fields={"idleEnemyStateData": rec("carnivorous_plant", "Idle", 1.8),
                 "enemyAttackStateData": rec("carnivorous_plant", "Attack", 0.7)},
         extra_components=PLANT_CAST[0], extra_children=PLANT_CAST[1], static=True),
    # ---- the knights
    dict(name="DarkKnight", art="dark_knight", controller="DarkKnightController", size=(0.6, 1.75), health=6, damage=3,
         vision=(6, 2.5), reach=(1.0, 1.5),
         fields={"enemyAttackStateData": rec("dark_knight", "Attack", 0.7),
                 "chasePlayerStateData": chase("dark_knight", 2.8, maxDistance=1.0),
                 "followWayPointsData": rec("dark_knight", "Walk", movementSpeed=1.4),
                 "idleEnemyStateData": rec("dark_knight", "Idle", 0.8)}),
    dict(name="DarkAxeKnight", art="dark_axe_knight", controller="DarkAxeKnightController", size=(0.65, 1.75),
         health=7, damage=3, vision=(6, 2.5), reach=(4, 2),
         fields={"enemyAttackStateData": rec("dark_axe_knight", "Attack", 0.7),
                 "followWayPointsData": rec("dark_axe_knight", "Walk", 4, movementSpeed=1.2, checkIfIsLastPoint=True),
                 "idleEnemyStateData": rec("dark_axe_knight", "Idle", 1.2),
                 "crouchEnemyStateData": rec("dark_axe_knight", "Crouch", 0.4),
                 "crouchAttackEnemyData": rec("dark_axe_knight", "CrouchAttack", 0.7)},
         extra_components=AXE_CAST[0], extra_children=AXE_CAST[1]),
    dict(name="LightAxeKnight", art="light_axe_knight", controller="LightAxeKnightController", size=(0.65, 1.75),
         health=7, damage=3, vision=(6, 2.5), reach=(4, 2),
         fields={"enemyAttackStateData": rec("light_axe_knight", "Attack", 0.7),
                 "followWayPointsData": rec("light_axe_knight", "Walk", 4, movementSpeed=1.4, checkIfIsLastPoint=True),
                 "idleEnemyStateData": rec("light_axe_knight", "Idle", 1.0),
                 "crouchEnemyStateData": rec("light_axe_knight", "Crouch", 0.4),
                 "crouchAttackEnemyData": rec("light_axe_knight", "CrouchAttack", 0.7)},
         extra_components=AXE_CAST[0], extra_children=AXE_CAST[1]),
    # Drag: the body has no friction (walkers would stick to walls), so a thrust would slide on.
    dict(name="LanceKnight", art="lance_knight", controller="LanceKnightController", size=(0.65, 1.75), health=8,
         damage=3, drag=4, vision=(6, 2.5), reach=(3.5, 1.5),
         fields={"deffeseSfx": sound("knight", "hurt"),
                 "lanceKnightAttackStateData": rec("lance_knight", None, animationIdle=clip("lance_knight", "Idle"),
                                                   animationWalk=clip("lance_knight", "Walk"),
                                                   animationAttack=clip("lance_knight", "Attack"), shiftDistance=1.5,
                                                   impulseForce=6, speed=2),
                 "lookAtPlayerStateData": rec("lance_knight", None, 0.6)}),
]


def write_sign():
    """The bestiary's name board on its post, and its template: the name is the map's to set."""
    W, H = 120, 40
    img = blank(W, H)
    wood = (120, 84, 48)
    img.rect(W // 2 - 2, 18, 4, H - 18, shade(wood, 0.7))  # the post
    img.rect(2, 2, W - 4, 18, wood)
    img.rect(2, 2, W - 4, 2, shade(wood, 1.3))
    img.rect(2, 18, W - 4, 2, shade(wood, 0.6))
    for x in (5, W - 7):
        img.rect(x, 9, 2, 2, (60, 60, 70))  # nails
    img = outline(img)
    artkit.write_atlas("Sprites/Enemies/bestiary_sign", img, {"sign": {"x": 0, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}})
    tree = {"name": "BestiarySign", "components": [
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingLayerName": "Foreground"}},
        {"type": "UiText", "fields": {"size": [110, 16], "fontSize": 12, "text": "-", "color": [1, 0.92, 0.7, 1]}}],
        "children": [{"name": "Board", "position": [0, -0.9], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Enemies/bestiary_sign.png#sign",
                                                  "sortingLayerName": "Background", "sortingOrder": 5}}]}]}
    with open(artkit.out_path("Resources", "Enemies", "BestiarySign.json"), "w") as f:
        json.dump(tree, f, indent=1)
    # A route of two points five units apart, for the knights and the soldier to walk.
    route = {"name": "PenRoute", "components": [{"type": "WayPointManager"}],
             "children": [{"name": "Left", "position": [-2.5, 0]}, {"name": "Right", "position": [2.5, 0]}]}
    os.makedirs(artkit.out_path("Resources", "Enemies", "Routes"), exist_ok=True)
    with open(artkit.out_path("Resources", "Enemies", "Routes", "PenRoute.json"), "w") as f:
        json.dump(route, f, indent=1)


def write_templates(only=None):
    for t in TEMPLATES:
        if not only or t["art"] in only or t["name"] in only:
            enemy_template(t)


# ---------------------------------------------------------------- the contact sheet

def contact_sheet(path, built, scale=3):
    """Every enemy's frames in a row on the floors' wall colour, with a ground line."""
    rows = []
    for name, packed in built:
        w = sum(img.w + 4 for _, img, _ in packed)
        h = max(img.h for _, img, _ in packed) + 6
        rows.append((name, packed, w, h))
    W = max(r[2] for r in rows) + 8
    H = sum(r[3] for r in rows) + 8
    sheet = blank(W, H)
    sheet.rect(0, 0, W, H, (38, 36, 54))
    y = 4
    for name, packed, w, h in rows:
        x = 4
        base = y + h - 4
        sheet.rect(0, base, W, 1, (92, 88, 110))
        for fname, img, (ax, ay) in packed:
            sheet.blit(img, x, int(base - ay))
            x += img.w + 4
        y += h
    big = blank(W * scale, H * scale)
    for yy in range(H):
        for xx in range(W):
            c = sheet.px[yy][xx]
            for j in range(scale):
                big.px[yy * scale + j][xx * scale:(xx + 1) * scale] = [c] * scale
    big.save(os.path.abspath(path))


if __name__ == "__main__":
    args = artkit.begin(__doc__, add_arguments=lambda p: (
        p.add_argument("names", nargs="*", help="only these enemies (default: the whole roster)"),
        p.add_argument("--sheet", metavar="PNG", help="also write a contact sheet of every frame there")))
    only = args.names
    built = [(n, build_enemy(n)) for n in ROSTER if not only or n in only]
    write_bursts()
    write_sounds()
    write_templates(only)
    write_sign()
    if args.sheet:
        contact_sheet(args.sheet, built)
    print("enemy art and sounds written to", artkit.OUT)
