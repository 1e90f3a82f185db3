#!/usr/bin/env python3
"""Makes the hero (every frame and its animation states), the tower's tile set, the room door,
the spikes, spiked ball and crate, and a few sound effects. Pure Python, so it runs anywhere.

    python3 tools/generate_art.py [--out DIR]   # writes into content/ (or DIR)
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, shade, write_wav  # noqa: E402,F401  (write_wav: the music generator's too)

ROOT = artkit.CONTENT  # the committed content; the writers go to artkit.OUT


# ---------------------------------------------------------------- the hero

FW, FH = 32, 56  # one frame; 32 pixels make one world unit
FEET_BELOW_ORIGIN = 0.04  # the bottom of the hero's capsule (standing and crouching), in units
GROUND = FH - 1  # the boots' bottom row: the feet stand on the frame's bottom edge

# The hero is the brightest, most saturated thing on screen: polished steel over an azure
# tabard and cape, gold trim. The legs are azure above bright greaves, so they read on dark
# brick and on snow alike; the selective outline does the rest.
HI = artkit.colour("white")
STEEL = artkit.colour("hero_steel")
STEEL_MID = artkit.colour("ash")
AZURE = artkit.colour("hero_azure")
AZURE_DARK = artkit.colour("banner")
GOLD = artkit.colour("gold")
SKIN = artkit.colour("skin")
DARK = artkit.colour("night")  # the visor slit
CAPE = AZURE
POTION = artkit.colour("violet")


def limb(im, a, b, w, c):
    """A limb from a to b, w pixels thick."""
    n = int(max(abs(b[0] - a[0]), abs(b[1] - a[1])) * 2) + 1
    for k in range(n + 1):
        x = a[0] + (b[0] - a[0]) * k / n
        y = a[1] + (b[1] - a[1]) * k / n
        im.rect(int(round(x - (w - 1) / 2)), int(round(y - (w - 1) / 2)), w, w, c)


def knee(hip, ankle, length, forward=1):
    """Where the knee of a two-part leg of the given part length bends, towards `forward`."""
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = math.hypot(dx, dy)
    mx, my = (hip[0] + ankle[0]) / 2, (hip[1] + ankle[1]) / 2
    if d >= 2 * length:
        return mx, my
    out = math.sqrt(length * length - d * d / 4)
    # perpendicular to hip->ankle, on the side the leg faces
    px, py = -dy / d, dx / d
    if px * forward < 0:
        px, py = -px, -py
    return mx + px * out, my + py * out


def leg(im, hip, foot_x, lift, near, bend=1):
    """One leg from the hip to a boot standing lift pixels above the ground at foot_x."""
    thigh, shin = (AZURE, STEEL) if near else (AZURE_DARK, STEEL_MID)
    ankle = (foot_x, GROUND - 3 - lift)
    k = knee(hip, ankle, 8.5, bend)
    limb(im, hip, k, 4, thigh)
    limb(im, k, ankle, 4, shin)
    if near:
        im.set(int(round(k[0])) + 1, int(round(k[1])), HI)  # the knee cop's glint
    bx, by = int(round(ankle[0])) - 2, GROUND - 3 - lift
    im.rect(bx, by, 6, 4, STEEL_MID if near else artkit.colour("slate"))
    im.rect(bx + 1, by, 4, 1, STEEL if near else STEEL_MID)
    im.rect(bx + 4, by + 1, 2, 2, STEEL if near else STEEL_MID)  # the toe cap


def arm(im, shoulder, hand, near, holding=False, open_hand=False):
    elbow = ((shoulder[0] + hand[0]) / 2 - 1, (shoulder[1] + hand[1]) / 2 + 1)
    c = STEEL if near else STEEL_MID
    limb(im, shoulder, elbow, 3, c)
    limb(im, elbow, hand, 3, c)
    hx, hy = int(round(hand[0])), int(round(hand[1]))
    im.rect(hx - 1, hy - 1, 3, 3, SKIN if open_hand else (GOLD if near else artkit.colour("brass")))
    if holding:
        im.rect(hx - 2, hy - 6, 5, 5, POTION)
        im.rect(hx - 1, hy - 8, 3, 2, artkit.colour("bone"))  # the stopper
        im.set(hx - 1, hy - 5, HI)


def body(im, hx, hy, cape_sway=0, crouch=False):
    """The cape, torso and helmeted head over hips at (hx, hy); answers the shoulder points."""
    torso_h = 12 if crouch else 15
    top = hy - torso_h
    # the cape, behind: hangs from the shoulders and trails with the motion
    length = 12 if crouch else 19
    for k in range(length):
        trail = cape_sway * k / length
        x0 = int(round(hx - 6 - trail))
        im.rect(x0, top + 1 + k, 4, 1, AZURE_DARK if k > length - 4 else AZURE)
        im.set(x0, top + 1 + k, AZURE_DARK)
    # the torso: breastplate, tabard, belt
    im.rect(hx - 5, top, 10, torso_h, STEEL)
    im.rect(hx - 5, top, 10, 2, HI)
    im.rect(hx - 5, top + 2, 2, torso_h - 4, STEEL_MID)  # the side in shade
    im.rect(hx - 3, top + 5, 7, torso_h - 7, AZURE)      # the tabard
    im.rect(hx, top + 6, 1, torso_h - 9, GOLD)            # its gold stripe
    im.rect(hx - 5, hy - 2, 10, 2, GOLD)                  # the belt
    # the helmet
    ht = top - 11
    im.rect(hx - 4, ht, 9, 11, STEEL)
    im.rect(hx - 4, ht, 9, 2, HI)
    im.rect(hx - 4, ht + 2, 2, 8, STEEL_MID)
    im.rect(hx, ht + 4, 5, 2, DARK)        # the visor slit
    im.rect(hx + 1, ht + 7, 3, 2, SKIN)    # the chin
    im.rect(hx - 2, ht - 3, 3, 3, GOLD)    # the plume
    im.set(hx - 3, ht - 2 - (1 if cape_sway > 1 else 0), GOLD)
    return (hx + 2, top + 2), (hx - 3, top + 2)


def hurt_flash(im):
    """The hit frame: every colour pushed towards red, snapped back to the palette."""
    for row in im.px:
        for x, p in enumerate(row):
            if p[3]:
                row[x] = artkit.nearest((min(255, p[0] + 90), p[1] // 2, p[2] // 2)) + (255,)
    return im


def stride(s):
    """A foot's place in the walk at s in 0..1: on the ground sliding back for the first half,
    lifted and swinging forward for the second. Answers (x offset, lift)."""
    s %= 1.0
    if s < 0.5:
        return 5 - 20 * s, 0
    return -5 + 20 * (s - 0.5), int(round(3 * math.sin(math.pi * (s - 0.5) * 2)))


def hero_frame(pose, t):
    """Draws the hero facing right. pose: idle, walk, jump, climb, crouch, finish, lever,
    windup (the throw's wind-up, potion in hand), reach (the wind-up with an empty hand), lift
    (arm overhead), release, follow, shrug, hurt."""
    im = Image(FW, FH)
    hx, hy = 15, 36
    feet = [(hx + 2, 0), (hx - 2, 0)]  # near, far: x and lift
    hand_near = hand_far = None
    sway, holding, open_hand, tilt, crouch, bend = 1, False, False, 0, False, 1
    if pose == "idle":
        # breathing: the chest settles a pixel and rises again
        hy += (0, 0, 1, 1)[t]
        sway = (1, 1, 2, 1)[t]
        hand_near, hand_far = (hx + 4, hy - 1), (hx - 4, hy - 1)
    elif pose == "walk":
        (nx, nl), (fx, fl) = stride(t / 6), stride(t / 6 + 0.5)
        feet = [(hx + 1 + nx, nl), (hx - 1 + fx, fl)]
        hy += 1 if t % 3 == 0 else 0  # lowest as the feet meet the ground
        sway = 3
        hand_near, hand_far = (hx + 2 - nx * 0.7, hy - 2), (hx - 2 - fx * 0.7, hy - 2)
    elif pose == "jump":
        hy -= 2
        feet = [(hx + 4, 6), (hx - 3, 4)] if t == 0 else [(hx + 5, 2), (hx - 4, 5)]
        sway = 4
        hand_near, hand_far = (hx + 7, hy - 18), (hx - 6, hy - 14)
    elif pose in ("climb", "finish"):
        up = t % 2 == 0
        feet = [(hx + 2, 5 if up else 0), (hx - 2, 0 if up else 5)] if pose == "climb" else [(hx + 3, 6), (hx - 2, 2)]
        if pose == "climb" and t >= 2:
            feet = [(hx + 2, 2), (hx - 2, 3)]
        reach = (3, 0, 1, 2)[t] if pose == "climb" else 2 * t
        hand_near, hand_far = (hx + 4, hy - 28 - reach), (hx - 3, hy - 25 + reach - 3)
        sway = 0
    elif pose == "crouch":
        crouch, hy = True, 46
        feet = [(hx + 5, 0), (hx - 4, 0)]
        hand_near, hand_far = (hx + 5, hy - 3), (hx - 4, hy - 3)
    elif pose == "lever":
        hand_near, hand_far = (hx + 10, hy - 10 + 3 * t), (hx + 7, hy - 8 + 3 * t)
        tilt = 1
    elif pose in ("windup", "reach"):
        # the anticipation: weight back, knees giving, the arm drawn back over the shoulder
        k = t + 1
        hy += (0, 1, 1)[t]
        feet = [(hx + 4, 0), (hx - 3, 0)]
        hand_near = (hx - 2 - 3 * k, hy - 16 - 2 * k)
        hand_far = (hx + 4, hy - 6 + k)
        holding = pose == "windup"
        tilt = -k
        sway = 0
    elif pose == "lift":
        feet = [(hx + 4, 0), (hx - 3, 0)]
        hand_near, hand_far = (hx + 1, hy - 30), (hx + 3, hy - 6)
        holding, tilt = True, -1
    elif pose in ("release", "follow", "shrug"):
        feet = [(hx + 5, 0), (hx - 4, 0)]
        reach = {"release": (hx + 13, hy - 17), "follow": (hx + 12, hy - 10), "shrug": (hx + 9, hy - 14)}[pose]
        hand_near, hand_far, open_hand = reach, (hx - 5, hy - 4), True
        tilt, sway = (2 if pose == "release" else 1), 2
    elif pose == "hurt":
        feet = [(hx + 3, 0), (hx - 4, 1)]
        hand_near, hand_far = (hx + 6, hy - 20), (hx - 7, hy - 16)
        sway, tilt = 4, -(3 + t)
    # far limbs first, then the body, then the near ones over it
    hip = (hx, hy - 1)
    leg(im, (hip[0] - 1, hip[1]), feet[1][0], feet[1][1], False, bend)
    if hand_far:
        arm(im, (hx - 3, hy - (10 if crouch else 13)), hand_far, False)
    near_sh, _ = body(im, hx, hy, sway, crouch)
    leg(im, (hip[0] + 1, hip[1]), feet[0][0], feet[0][1], True, bend)
    if hand_near:
        arm(im, near_sh, hand_near, True, holding, open_hand)
    if tilt:
        im = artkit.lean(im, tilt)
    if pose == "hurt":
        im = hurt_flash(im)
        for k in range(4):  # a white spark where the blow landed
            im.set(24 + k, 19 - k, HI)
            im.set(24 + k, 16 + k, HI)
    return artkit.outline(artkit.quantise(im))


HERO_POSES = [("idle", 4), ("walk", 6), ("jump", 2), ("climb", 4), ("crouch", 1), ("finish", 2), ("lever", 2),
              ("windup", 3), ("reach", 2), ("lift", 1), ("release", 1), ("follow", 1), ("shrug", 1), ("hurt", 2)]

HERO_SHEET = "Sprites/hero.png"


def hero_states():
    """The hero's animation states. Each keeps the length and the event times the game was
    tuned and recorded with (its beats); the extra frames only cut those beats finer."""
    def beats(*b, loop=True, was=None):
        return artkit.beats_clip(HERO_SHEET, list(b), loop, was)

    def poses(name, n):
        return ["%s_%d" % (name, t) for t in range(n)]
    return {
        "Idle": beats((1.0, poses("idle", 4)), was=[0.5, 0.5]),
        "Walk": beats((0.48, poses("walk", 6)), was=[0.12] * 4),
        "Jump": beats((0.2, poses("jump", 2)), loop=False),
        "Climb": beats((0.36, poses("climb", 4)), was=[0.18] * 2),
        "Crouch": beats((0.2, ["crouch_0"]), loop=False),
        # The potion leaves the hand as the release frame starts, 0.18 s in, after three
        # frames of wind-up.
        "StandAttack": beats((0.1, poses("windup", 3)), (0.08, ["lift_0"]),
                             (0.3, ["release_0", "follow_0"], ["UsePowerUp"]), loop=False),
        # An empty hand: the wind-up, then a shrug back to the stand.
        "StandAttackEmpty": beats((0.12, poses("reach", 2)), (0.12, ["shrug_0"], ["UsePowerUp"]), loop=False),
        "Hurt": beats((0.08, ["hurt_0"]), (0.3, ["hurt_1"]), loop=False),
        "FinishClimb": beats((0.15, ["finish_0"]), (0.15, ["finish_1"]), loop=False),
        "UseLever": beats((0.2, ["lever_0"]), (0.2, ["lever_1"]), loop=False),
    }


def make_hero():
    # The hero's colliders reach 0.04 units below its origin, so every frame's pivot sits that
    # far above its bottom row, where the boots stand: they touch the ground.
    pivot = (0.5, FEET_BELOW_ORIGIN * 32 / FH)
    cells = [("%s_%d" % (pose, t), hero_frame(pose, t), pivot) for pose, n in HERO_POSES for t in range(n)]
    artkit.write_sheet("Sprites/hero", cells, max_width=FW * 12)
    artkit.write_animation("hero", hero_states())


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
    atlas.save(artkit.out_path("Tiles", "tower.png"))
    meta = {"pixelsPerUnit": 32, "frames": {n: {"x": i * T, "y": 0, "w": T, "h": T, "pivot": [0, 1]}
                                           for i, n in enumerate(names)}}
    with open(artkit.out_path("Tiles", "tower.json"), "w") as f:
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
    atlas.save(artkit.out_path("Sprites", "door.png"))
    meta = {"pixelsPerUnit": 32, "frames": {p: {"x": i * W, "y": 0, "w": W, "h": H, "pivot": [0.5, 0]}
                                           for i, p in enumerate(poses)}}
    with open(artkit.out_path("Sprites", "door.json"), "w") as f:
        json.dump(meta, f, indent=1)
    frame_of = lambda p, d: {"sprite": "Sprites/door.png#" + p, "duration": d}
    anim = {"states": {
        "Idle": {"loop": True, "frames": [frame_of("closed", 1.0)]},
        "OpenDoor": {"loop": False, "frames": [frame_of("half", 0.15), frame_of("open", 1.0)]},
        "CloseDoor": {"loop": False, "frames": [frame_of("half", 0.15), frame_of("closed", 1.0)]},
    }}
    with open(artkit.out_path("Animations", "room_door.json"), "w") as f:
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
    artkit.write_atlas(os.path.join("Sprites", "combat"), atlas, frames)

    rnd = random.Random(11)
    rate = 22050
    hit = [math.sin(2 * math.pi * 180 * t / rate) * math.exp(-t / 900) * 0.8 + rnd.uniform(-0.3, 0.3) * math.exp(-t / 400)
           for t in range(int(rate * 0.15))]
    write_wav("hit.wav", hit)
    crack = [rnd.uniform(-1, 1) * math.exp(-t / 1800) * (0.6 + 0.4 * math.sin(t / 7)) for t in range(int(rate * 0.3))]
    write_wav("crate_break.wav", crack)


# ---------------------------------------------------------------- sounds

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
    artkit.begin(__doc__)
    make_hero()
    make_tiles()
    make_door()
    make_sounds()
    make_combat()
    print("art and sounds written to", artkit.OUT)
