#!/usr/bin/env python3
"""Makes the placeholder art and sounds of the game: the hero's sprite atlas, the tower's
tile set and a few sound effects. Pure Python (zlib, struct, wave), so it runs anywhere.

    python3 tools/generate_art.py            # writes into content/
"""
import json
import math
import os
import random
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


# ---------------------------------------------------------------- PNG writing

class Image:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c if len(c) == 4 else (c[0], c[1], c[2], 255)

    def rect(self, x, y, w, h, c):
        for j in range(h):
            for i in range(w):
                self.set(x + i, y + j, c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x][3]:
                    self.set(ox + x, oy + y, other.px[y][x])

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


# ---------------------------------------------------------------- the hero

FW, FH = 32, 56  # one frame; 32 pixels make one world unit
FEET_BELOW_ORIGIN = 0.04  # the bottom of the hero's capsule (standing and crouching), in units
STEEL = (150, 160, 180)
DARK = (40, 42, 58)
CAPE = (150, 30, 45)
SKIN = (230, 190, 150)
GOLD = (220, 180, 60)


def hero_frame(pose, t):
    """Draws the hero facing right. pose: idle, walk, jump, climb, crouch, attack, hurt, finish, lever."""
    im = Image(FW, FH)
    bob = 0
    leg_a = leg_b = 0
    arm = 0
    crouch = pose == "crouch"
    if pose == "idle":
        bob = 1 if t % 2 else 0
    if pose == "walk":
        phase = [0, 1, 0, -1][t % 4]
        leg_a, leg_b = 3 * phase, -3 * phase
        bob = abs(phase)
    if pose == "jump":
        leg_a, leg_b = -3, 2
    if pose == "attack":
        arm = t + 1
    top = 10 + bob + (16 if crouch else 0)
    foot = FH - 4  # the boots stand on the frame's bottom row while the body bobs
    cx = 15
    # cape behind
    im.rect(cx - 7, top + 12, 5, 20 - (10 if crouch else 0), shade(CAPE, 0.8))
    # legs
    if not crouch:
        for dx, off in ((-3, leg_a), (2, leg_b)):
            im.rect(cx + dx + (off // 2), top + 30, 4, foot - (top + 30), DARK)
            im.rect(cx + dx + (off // 2), foot, 5, 4, shade(STEEL, 0.6))
    else:
        im.rect(cx - 5, top + 22, 11, foot - (top + 22), DARK)
        im.rect(cx - 6, foot, 13, 4, shade(STEEL, 0.6))
    # body (armour)
    body_h = 18 if not crouch else 12
    im.rect(cx - 6, top + 12, 12, body_h, STEEL)
    im.rect(cx - 6, top + 12, 12, 2, shade(STEEL, 1.2))
    im.rect(cx - 6, top + 12 + body_h - 3, 12, 3, shade(GOLD, 0.9))  # belt
    for y in range(top + 14, top + 12 + body_h - 3):
        im.set(cx - 6, y, shade(STEEL, 0.7))
    # head with helmet and visor
    im.rect(cx - 5, top, 10, 11, shade(STEEL, 1.1))
    im.rect(cx - 1, top + 4, 6, 3, DARK)          # visor slit
    im.rect(cx + 1, top + 7, 4, 3, SKIN)          # chin
    im.rect(cx - 2, top - 3, 3, 4, CAPE)          # plume
    # arm and weapon
    if pose in ("climb", "finish"):
        im.rect(cx + 4, top + 2 - 2 * (t % 2), 4, 14, STEEL)
        im.rect(cx - 8, top + 2 + 2 * (t % 2), 4, 14, STEEL)
    elif pose == "lever":
        im.rect(cx + 5, top + 14 + 3 * t, 8, 4, STEEL)
    elif pose == "attack":
        im.rect(cx + 5, top + 14, 4 + 4 * arm, 4, STEEL)
        im.rect(cx + 7 + 4 * arm, top + 10, 4, 10, (120, 220, 120))  # a thrown potion
    else:
        im.rect(cx + 5, top + 14 + bob, 4, 11, shade(STEEL, 0.9))
    if pose == "hurt":
        for y in range(FH):
            for x in range(FW):
                p = im.px[y][x]
                if p[3]:
                    im.px[y][x] = (min(255, p[0] + 80), p[1] // 2, p[2] // 2, 255)
    return im


HERO_POSES = [("idle", 2), ("walk", 4), ("jump", 1), ("climb", 2), ("crouch", 1), ("attack", 3), ("hurt", 1),
              ("finish", 2), ("lever", 2)]


def make_hero():
    frames = sum(n for _, n in HERO_POSES)
    atlas = Image(FW * frames, FH)
    meta = {"pixelsPerUnit": 32, "frames": {}}
    i = 0
    for pose, n in HERO_POSES:
        for t in range(n):
            atlas.blit(hero_frame(pose, t), i * FW, 0)
            # The feet are the frame's bottom edge. The hero's colliders reach 0.04 units below
            # its origin, so the pivot sits that far above the feet: the boots touch the ground.
            meta["frames"][f"{pose}_{t}"] = {"x": i * FW, "y": 0, "w": FW, "h": FH, "pivot": [0.5, FEET_BELOW_ORIGIN * 32 / FH]}
            i += 1
    atlas.save(os.path.join(ROOT, "Sprites", "hero.png"))
    with open(os.path.join(ROOT, "Sprites", "hero.json"), "w") as f:
        json.dump(meta, f, indent=1)


# ---------------------------------------------------------------- the tower's tiles

def make_tiles():
    T = 32
    names = ["brick_top", "brick", "wall", "wall_window", "pillar", "torch", "ladder"]
    atlas = Image(T * len(names), T)
    rnd = random.Random(7)
    stone = (92, 88, 110)
    for i, name in enumerate(names):
        tile = Image(T, T)
        if name in ("brick_top", "brick"):
            tile.rect(0, 0, T, T, stone)
            for row in range(4):
                y0 = row * 8
                tile.rect(0, y0, T, 1, shade(stone, 0.55))
                off = 0 if row % 2 else 8
                for x0 in range(off, T + 16, 16):
                    tile.rect(x0 % T, y0, 1, 8, shade(stone, 0.55))
            for _ in range(40):
                tile.set(rnd.randrange(T), rnd.randrange(T), shade(stone, rnd.uniform(0.8, 1.2)))
            if name == "brick_top":
                tile.rect(0, 0, T, 4, (70, 120, 60))  # moss
                for x in range(0, T, 3):
                    tile.rect(x, 4, 1, rnd.randrange(1, 5), (60, 100, 50))
        elif name in ("wall", "wall_window"):
            base = (38, 36, 54)
            tile.rect(0, 0, T, T, base)
            for row in range(2):
                tile.rect(0, row * 16, T, 1, shade(base, 0.7))
                tile.rect(8 + 16 * (row % 2), row * 16, 1, 16, shade(base, 0.7))
            if name == "wall_window":
                tile.rect(10, 6, 12, 20, (20, 22, 40))
                tile.rect(12, 8, 8, 16, (60, 70, 130))
                tile.rect(15, 8, 2, 16, (20, 22, 40))
        # Pillars and torches are decorations: transparent around them, so the wall tile
        # drawn beneath shows through.
        elif name == "pillar":
            tile.rect(8, 0, 16, T, (70, 66, 88))
            tile.rect(10, 0, 3, T, (95, 90, 115))
        elif name == "torch":
            tile.rect(14, 14, 4, 12, (90, 60, 30))
            tile.rect(12, 6, 8, 8, (250, 170, 40))
            tile.rect(14, 4, 4, 6, (255, 230, 120))
        elif name == "ladder":
            wood = (150, 105, 55)
            tile.rect(6, 0, 3, T, wood)
            tile.rect(23, 0, 3, T, wood)
            tile.rect(7, 0, 1, T, shade(wood, 1.25))
            tile.rect(24, 0, 1, T, shade(wood, 1.25))
            for y0 in (4, 20):
                tile.rect(6, y0, 20, 3, shade(wood, 1.1))
                tile.rect(6, y0 + 2, 20, 1, shade(wood, 0.7))
        atlas.blit(tile, i * T, 0)
    atlas.save(os.path.join(ROOT, "Tiles", "tower.png"))
    meta = {"pixelsPerUnit": 32, "frames": {n: {"x": i * T, "y": 0, "w": T, "h": T, "pivot": [0, 1]}
                                           for i, n in enumerate(names)}}
    with open(os.path.join(ROOT, "Tiles", "tower.json"), "w") as f:
        json.dump(meta, f, indent=1)


# ---------------------------------------------------------------- the room door

def make_door():
    """A two-tile-wide, three-tile-high wooden door in its frame: closed, half open, open."""
    W, H = 64, 96
    frame, wood, iron = (70, 66, 88), (120, 78, 40), (50, 50, 60)
    poses = ["closed", "half", "open"]
    atlas = Image(W * len(poses), H)
    for i, pose in enumerate(poses):
        img = Image(W, H)
        img.rect(0, 0, W, 6, frame)          # lintel
        img.rect(0, 0, 5, H, frame)          # posts
        img.rect(W - 5, 0, 5, H, frame)
        leaf = {"closed": W - 10, "half": (W - 10) // 2, "open": 6}[pose]
        img.rect(5, 6, leaf, H - 6, wood)
        for x0 in range(5, 5 + leaf, 9):     # planks
            img.rect(x0, 6, 1, H - 6, shade(wood, 0.7))
        if leaf > 12:
            img.rect(5, 24, leaf, 4, iron)   # bands
            img.rect(5, 70, leaf, 4, iron)
            img.rect(5 + leaf - 8, 46, 4, 6, (200, 180, 90))  # handle
        atlas.blit(img, i * W, 0)
    atlas.save(os.path.join(ROOT, "Sprites", "door.png"))
    meta = {"pixelsPerUnit": 32, "frames": {p: {"x": i * W, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}
                                           for i, p in enumerate(poses)}}
    with open(os.path.join(ROOT, "Sprites", "door.json"), "w") as f:
        json.dump(meta, f, indent=1)
    frame_of = lambda p, d: {"sprite": "Sprites/door.png#" + p, "duration": d}
    anim = {"states": {
        "Idle": {"loop": True, "frames": [frame_of("closed", 1.0)]},
        "OpenDoor": {"loop": False, "frames": [frame_of("half", 0.15), frame_of("open", 1.0)]},
        "CloseDoor": {"loop": False, "frames": [frame_of("half", 0.15), frame_of("closed", 1.0)]},
    }}
    with open(os.path.join(ROOT, "Animations", "room_door.json"), "w") as f:
        json.dump(anim, f, indent=1)


# ---------------------------------------------------------------- hazards and breakables

def make_combat():
    """The spike strip, the spiked ball and the crate; the hit and break sounds."""
    frames = {}
    atlas = Image(96 + 32 + 32, 32)
    # Spikes: warm red steel, three tiles wide, standing on a dark base; the pivot is the
    # strip's bottom centre.
    spikes = Image(96, 16)
    base, steel = (70, 30, 24), (210, 70, 40)
    spikes.rect(0, 12, 96, 4, base)
    for k in range(12):
        x0 = k * 8
        for j in range(12):
            half = j * 4 // 12
            for i in range(-half, half + 1):
                spikes.set(x0 + 4 + i, j, shade(steel, 1.25 if i < 0 else 0.9))
        spikes.set(x0 + 4, 0, (255, 200, 150))
    atlas.blit(spikes, 0, 16)
    frames["spikes"] = {"x": 0, "y": 16, "w": 96, "h": 16, "pivot": [0.5, 0]}
    # The spiked ball: an orange core with eight points; the pivot is its centre.
    ball = Image(32, 32)
    core = (230, 120, 30)
    for y in range(32):
        for x in range(32):
            dx, dy = x - 15.5, y - 15.5
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            point = 9 + 6 * max(0.0, math.cos(4 * a)) ** 6
            if r <= 9:
                ball.set(x, y, shade(core, 1.2 - 0.5 * (dx + dy + 18) / 36))
            elif r <= point:
                ball.set(x, y, (200, 200, 210) if r < point - 1 else (120, 120, 135))
    atlas.blit(ball, 96, 0)
    frames["spikedball"] = {"x": 96, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]}
    # The crate: planks in a frame with a cross brace; the pivot is its bottom centre.
    crate = Image(28, 28)
    wood, dark = (160, 110, 60), (90, 58, 30)
    crate.rect(0, 0, 28, 28, wood)
    for y in (7, 14, 21):
        crate.rect(0, y, 28, 1, shade(wood, 0.75))
    crate.rect(0, 0, 28, 3, dark); crate.rect(0, 25, 28, 3, dark)
    crate.rect(0, 0, 3, 28, dark); crate.rect(25, 0, 3, 28, dark)
    for i in range(22):
        crate.rect(3 + i, 3 + i, 2, 1, dark)
    atlas.blit(crate, 128 + 2, 4)
    frames["crate"] = {"x": 130, "y": 4, "w": 28, "h": 28, "pivot": [0.5, 0]}
    atlas.save(os.path.join(ROOT, "Sprites", "combat.png"))
    with open(os.path.join(ROOT, "Sprites", "combat.json"), "w") as f:
        json.dump({"pixelsPerUnit": 32, "frames": frames}, f, indent=1)

    rnd = random.Random(11)
    rate = 22050
    hit = [math.sin(2 * math.pi * 180 * t / rate) * math.exp(-t / 900) * 0.8 + rnd.uniform(-0.3, 0.3) * math.exp(-t / 400)
           for t in range(int(rate * 0.15))]
    write_wav("hit.wav", hit)
    crack = [rnd.uniform(-1, 1) * math.exp(-t / 1800) * (0.6 + 0.4 * math.sin(t / 7)) for t in range(int(rate * 0.3))]
    write_wav("crate_break.wav", crack)


# ---------------------------------------------------------------- sounds

def write_wav(name, samples, rate=22050):
    path = os.path.join(ROOT, "Sounds", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def make_sounds():
    rate = 22050
    rnd = random.Random(3)
    step = [rnd.uniform(-1, 1) * math.exp(-i / 300) * 0.6 for i in range(int(rate * 0.08))]
    write_wav("footstep.wav", step)
    jump = []
    for i in range(int(rate * 0.18)):
        t = i / rate
        f = 300 + 900 * t / 0.18
        jump.append(0.4 * math.sin(2 * math.pi * f * t) * (1 - t / 0.18))
    write_wav("jump.wav", jump)
    # a slow, low loop for the floors
    notes = [110, 131, 147, 131, 98, 110, 123, 98]
    music = []
    for k, n in enumerate(notes):
        for i in range(int(rate * 0.75)):
            t = i / rate
            env = min(1, t * 20) * math.exp(-t * 2.5)
            v = 0.25 * env * (math.sin(2 * math.pi * n * t) + 0.3 * math.sin(2 * math.pi * n * 2 * t))
            music.append(v)
    write_wav("tower_theme.wav", music)
    # the room door: a creak up, and a thud
    creak = [0.3 * math.sin(2 * math.pi * (180 + 120 * i / (rate * 0.3)) * i / rate) * (1 - i / (rate * 0.3))
             for i in range(int(rate * 0.3))]
    write_wav("door_open.wav", creak)
    thud = [rnd.uniform(-1, 1) * math.exp(-i / 600) * 0.7 + 0.4 * math.sin(2 * math.pi * 60 * i / rate) * math.exp(-i / 1500)
            for i in range(int(rate * 0.25))]
    write_wav("door_close.wav", thud)


if __name__ == "__main__":
    make_hero()
    make_tiles()
    make_door()
    make_sounds()
    make_combat()
    print("art and sounds written to", os.path.normpath(ROOT))
