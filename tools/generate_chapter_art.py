#!/usr/bin/env python3
"""Draws each chapter's look: its tile set (content/Tiles/<key>.png and .json, the same tile ids
as every other chapter, so a floor changes chapter by changing its tile set reference), its far
layer in three parallax rows (content/Sprites/Backgrounds/<key>_sky/_far/_near), the soft glow
sprite the lights share, and the templates that place them: the parallax rows, the chapter's
ambient particles and its lights (content/Resources/Effects/Chapters/).

Every colour comes from the master palette: each chapter names the palette colours it is made of
(8 to 12, no two chapters the same set), and the tiles use no others. Walls are the darkest,
least saturated colours of a chapter, so the actors drawn over them stand out.

    generate_chapter_art.py [--out DIR]     (DIR defaults to the repo's content/ folder)
"""
import math
import os
import random

import artkit

T = 32  # one tile, one world unit

# The tile ids every chapter's set keeps (the map's gid is the index + 1). The first seven are
# the ids the floors were drawn with; the rest are the chapter's own extras.
TILES = ["brick_top", "brick", "wall", "wall_window", "pillar", "torch", "ladder",
         "platform", "door", "decor", "wall_alt", "glow_decor"]

CHAPTERS = ["cursed_forest", "village", "clock_tower", "bridge", "cave", "mountains",
            "castle_entrance", "main_tower", "big_room", "beast_tower"]

# Each chapter's colours by role, as names in the master palette:
#   wall_dark, wall     the room's backdrop: the darkest, least saturated colours of the chapter
#   dark, mid, light    the play layer's ground and its shading
#   top                 the ground's upper face (moss, snow, carpet...)
#   wood                ladders, platforms, frames
#   foliage             trees and pines standing before the wall
#   accent              decorations
#   lamp, lamp_core     lights: windows, flames, crystals
# Roles may share a colour; the distinct ones are the chapter's palette (8 to 12 of them).
# No hazard colour (hot_red, flame, magenta) and no actor colour appears here: those are kept
# for what hurts and what moves.
SCHEMES = {
    "cursed_forest": dict(wall_dark="ink", wall="moss_dark", dark="bark", mid="timber", light="leaf", top="moss",
                          wood="bark", foliage="bark", accent="pine", lamp="ice", lamp_core="white"),
    "village": dict(wall_dark="ink", wall="bark", dark="slate", mid="stone", light="ash", top="thatch",
                    wood="timber", foliage="timber", accent="thatch", lamp="candle", lamp_core="white"),
    "clock_tower": dict(wall_dark="night", wall="dusk", dark="bark", mid="timber", light="thatch", top="brass",
                        wood="timber", foliage="timber", accent="brass", lamp="candle", lamp_core="white"),
    "bridge": dict(wall_dark="dusk", wall="slate", dark="stone", mid="ash", light="bone", top="timber",
                   wood="timber", foliage="timber", accent="thatch", lamp="dawn", lamp_core="white"),
    "cave": dict(wall_dark="ink", wall="cave_rock", dark="dusk", mid="slate", light="stone", top="river",
                 wood="bark", foliage="slate", accent="violet", lamp="crystal", lamp_core="white"),
    "mountains": dict(wall_dark="night", wall="pine", dark="slate", mid="stone", light="ash", top="snow",
                      wood="bark", foliage="pine", accent="ice", lamp="white", lamp_core="white"),
    "castle_entrance": dict(wall_dark="ink", wall="dusk", dark="stone", mid="sandstone", light="bone",
                            top="moss", wood="timber", foliage="timber", accent="banner", lamp="candle",
                            lamp_core="white"),
    "main_tower": dict(wall_dark="night", wall="plum", dark="slate", mid="stone", light="ash", top="violet",
                       wood="bark", foliage="bark", accent="banner", lamp="candle", lamp_core="white"),
    "big_room": dict(wall_dark="night", wall="dusk", dark="ash", mid="marble", light="white", top="blood_sky",
                     wood="timber", foliage="timber", accent="brass", lamp="candle", lamp_core="white"),
    "beast_tower": dict(wall_dark="ink", wall="blood_sky", dark="dusk", mid="stone", light="bone", top="slate",
                        wood="slate", foliage="slate", accent="ash", lamp="brass", lamp_core="candle"),
}

# The glow added at the chapter's lights: its torches (or lanterns, crystals, lava) and its
# windows, as palette names. Glows are light, not tiles: a warm one may use a hot colour.
LIGHTS = {
    "cursed_forest": ("ice", "ice"), "village": ("candle", "candle"), "clock_tower": ("candle", "white"),
    "bridge": ("dawn", "dawn"), "cave": ("crystal", "violet"), "mountains": ("white", "ice"),
    "castle_entrance": ("flame", "candle"), "main_tower": ("candle", "violet"), "big_room": ("candle", "candle"),
    "beast_tower": ("hot_red", "flame"),
}

# The chapter's ambient motion and its light, for the templates.
AMBIENT = {
    # kind, rate per 100 square units of room, lifetime, speed range, angle, spread, gravity,
    # size, palette colour, opacity
    "cursed_forest": [("fog", 1.0, 9.0, (0.15, 0.35), 0, 30, 0.0, 1.6, "ash", 0.3),
                      ("leaves", 1.0, 7.0, (0.3, 0.7), 250, 40, 0.02, 0.08, "leaf", 0.9)],
    "village": [("smoke", 1.2, 6.0, (0.2, 0.5), 80, 20, -0.01, 0.6, "ash", 0.2)],
    "clock_tower": [("dust", 1.2, 6.0, (0.05, 0.2), 270, 60, 0.0, 0.05, "thatch", 0.6)],
    "bridge": [("wind", 1.4, 4.0, (1.5, 2.5), 185, 10, 0.0, 0.05, "bone", 0.4)],
    "cave": [("drips", 0.8, 1.6, (0.0, 0.1), 270, 10, 0.5, 0.06, "crystal", 0.8),
             ("spores", 0.8, 6.0, (0.05, 0.2), 90, 90, -0.01, 0.06, "violet", 0.7)],
    "mountains": [("snow", 2.5, 7.0, (0.5, 1.0), 250, 30, 0.01, 0.07, "snow", 0.9),
                  ("gust", 12.0, 4.0, (4.0, 7.0), 180, 6, 0.0, 0.5, "snow", 0.8)],
    "castle_entrance": [("ash", 0.8, 6.0, (0.1, 0.3), 90, 60, -0.005, 0.05, "ash", 0.5)],
    "main_tower": [("dust", 1.2, 7.0, (0.03, 0.15), 270, 90, 0.0, 0.05, "candle", 0.4)],
    "big_room": [("dust", 1.0, 7.0, (0.03, 0.12), 270, 90, 0.0, 0.05, "candle", 0.35)],
    "beast_tower": [("embers", 2.0, 4.0, (0.4, 1.0), 90, 40, -0.03, 0.07, "flame", 0.9)],
}


# Kinds that blow in gusts: a room's emitter holds only this many seconds of its rate, so it
# fills in a rush, waits while its streaks cross the room and fade, and fills again as they die
# (every particle lives as long): a gust every lifetime, with no timer and no code of its own.
GUST_SECONDS = {"gust": 0.6}
BANNER_FRAMES = 4
BANNER_FRAME_SECONDS = 0.22


# ---------------------------------------------------------------- palette

def schemes():
    """Each chapter's roles as colours, (r, g, b)."""
    return {key: {role: artkit.PALETTE[name] for role, name in roles.items()} for key, roles in SCHEMES.items()}


# ---------------------------------------------------------------- tiles

class Tile:
    """A 32 × 32 picture of colour roles (None: transparent), coloured by the chapter's roles
    when the set is written: a tile can use no colour outside them."""

    def __init__(self):
        self.px = [[None] * T for _ in range(T)]

    def set(self, x, y, role):
        if 0 <= x < T and 0 <= y < T:
            self.px[y][x] = role

    def rect(self, x, y, w, h, role):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, role)

    def disc(self, cx, cy, r, role):
        for j in range(int(cy - r) - 1, int(cy + r) + 2):
            for i in range(int(cx - r) - 1, int(cx + r) + 2):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.set(i, j, role)

    def copy(self):
        t = Tile()
        t.px = [row[:] for row in self.px]
        return t


def blocks(t, rnd, base, seam, course, offset, speck=None, specks=0):
    """Courses of blocks: `course` pixels high, joints every `offset * 2` pixels, shifted by
    `offset` on every other course."""
    t.rect(0, 0, T, T, base)
    for row in range(0, T, course):
        t.rect(0, row, T, 1, seam)
        shift = offset if (row // course) % 2 else 0
        for x in range(shift, T + offset * 2, offset * 2):
            t.rect(x % T, row, 1, course, seam)
    for _ in range(specks):
        t.set(rnd.randrange(T), rnd.randrange(T), speck or seam)


def ground_fill(key, t, rnd):
    if key == "cursed_forest":      # earth with roots through it
        t.rect(0, 0, T, T, "mid")
        for _ in range(60):
            t.set(rnd.randrange(T), rnd.randrange(T), "dark")
        for _ in range(3):
            x, y = rnd.randrange(T), rnd.randrange(T)
            for i in range(12):
                t.set(x + i, y + int(2 * math.sin(i / 2)), "light")
    elif key == "village":          # cobbles
        t.rect(0, 0, T, T, "dark")
        for cy in range(4, T, 8):
            for cx in range((cy // 8 % 2) * 4 + 3, T + 4, 8):
                t.disc(cx, cy, 3.4, "mid")
                t.set(cx - 1, cy - 2, "light")
    elif key == "clock_tower":      # planks on brass-bolted beams
        t.rect(0, 0, T, T, "wood")
        for y in range(0, T, 8):
            t.rect(0, y, T, 1, "dark")
        for y in range(4, T, 8):
            t.set(4, y, "accent")
            t.set(27, y, "accent")
    elif key == "bridge":           # stone pier blocks
        blocks(t, rnd, "mid", "dark", 8, 8, "light", 30)
    elif key == "cave":             # wet rock
        t.rect(0, 0, T, T, "dark")
        for _ in range(9):
            t.disc(rnd.randrange(T), rnd.randrange(T), rnd.uniform(2, 5), "mid")
        for _ in range(20):
            t.set(rnd.randrange(T), rnd.randrange(T), "light")
    elif key == "mountains":        # rock under ice
        t.rect(0, 0, T, T, "mid")
        for _ in range(6):
            x, y = rnd.randrange(T), rnd.randrange(T)
            for i in range(10):
                t.set(x + i, y + i // 2, "dark")
        for _ in range(30):
            t.set(rnd.randrange(T), rnd.randrange(T), "light")
    elif key == "castle_entrance":  # dressed stone
        blocks(t, rnd, "mid", "dark", 16, 16, "light", 20)
        for row in (1, 17):
            t.rect(1, row, T - 2, 1, "light")
    elif key == "main_tower":       # carved stone with a running border
        blocks(t, rnd, "mid", "dark", 16, 8)
        t.rect(0, 7, T, 1, "light")
    elif key == "big_room":         # marble slabs, veined
        t.rect(0, 0, T, T, "mid")
        t.rect(0, 0, T, 1, "dark")
        t.rect(0, 0, 1, T, "dark")
        for i in range(T):
            t.set(i, 10 + int(4 * math.sin(i / 5)), "light")
            t.set(i, 24 + int(3 * math.cos(i / 4)), "dark")
    elif key == "beast_tower":      # cracked stone with bone in it
        blocks(t, rnd, "dark", "wall", 8, 8)
        for _ in range(2):
            x, y = rnd.randrange(4, 24), rnd.randrange(4, 26)
            t.rect(x, y, 6, 2, "light")
            t.rect(x - 1, y - 1, 2, 4, "light")
            t.rect(x + 5, y - 1, 2, 4, "light")


def ground_top(key, t, rnd):
    """The upper face of the ground: what the hero walks on."""
    if key in ("cursed_forest", "castle_entrance"):   # moss
        t.rect(0, 0, T, 4, "top")
        for x in range(0, T, 3):
            t.rect(x, 4, 1, rnd.randrange(1, 5), "top")
    elif key == "mountains":                          # snow lying thick
        t.rect(0, 0, T, 6, "top")
        for x in range(0, T, 2):
            t.rect(x, 6, 1, rnd.randrange(0, 4), "top")
    elif key in ("main_tower", "big_room"):           # a carpet's edge
        t.rect(0, 0, T, 5, "top")
        t.rect(0, 5, T, 1, "accent")
    elif key == "village":                            # packed earth over the cobbles
        t.rect(0, 0, T, 3, "light")
        t.rect(0, 3, T, 1, "wood")
    elif key == "bridge":                             # planks laid over the pier
        t.rect(0, 0, T, 5, "wood")
        for x in range(0, T, 8):
            t.rect(x, 0, 1, 5, "dark")
        t.rect(0, 0, T, 1, "top")
    elif key == "clock_tower":                        # a brass edge
        t.rect(0, 0, T, 3, "accent")
        t.rect(0, 3, T, 1, "dark")
    elif key == "cave":                               # a film of water and algae
        t.rect(0, 0, T, 2, "top")
        for x in range(1, T, 5):
            t.set(x, 2, "top")
    elif key == "beast_tower":                        # iron plate
        t.rect(0, 0, T, 4, "wood")
        for x in range(3, T, 8):
            t.set(x, 1, "light")


def wall(key, t, rnd):
    """The room's backdrop: only the two wall colours, low contrast."""
    if key == "cursed_forest":      # dead tree trunks standing close
        t.rect(0, 0, T, T, "wall_dark")
        for x0 in (2, 13, 23):
            t.rect(x0, 0, 6, T, "wall")
            for y in range(rnd.randrange(4), T, 6):
                t.set(x0 + rnd.randrange(1, 5), y, "wall_dark")
    elif key == "village":          # timber frame and plaster
        t.rect(0, 0, T, T, "wall")
        t.rect(0, 0, T, 2, "wall_dark")
        t.rect(0, 0, 2, T, "wall_dark")
        for i in range(T):
            t.set(i, i, "wall_dark")
    elif key == "clock_tower":      # boards behind beams
        t.rect(0, 0, T, T, "wall_dark")
        for x in range(0, T, 8):
            t.rect(x + 1, 0, 6, T, "wall")
        t.rect(0, 14, T, 3, "wall_dark")
    elif key == "bridge":           # a stone pier, its ropes slung across
        blocks(t, rnd, "wall", "wall_dark", 16, 8)
        for x in range(T):
            t.set(x, 6 + int(3 * math.sin(x * math.pi / T)), "wall_dark")
    elif key == "castle_entrance":  # dressed blocks, each with a bevelled top
        blocks(t, rnd, "wall", "wall_dark", 16, 16)
        for row in (1, 17):
            t.rect(1, row, 15, 1, "dark")
            t.rect(17, row, 15, 1, "dark")
    elif key == "cave":             # the rock face in the dark
        t.rect(0, 0, T, T, "wall_dark")
        for _ in range(7):
            t.disc(rnd.randrange(T), rnd.randrange(T), rnd.uniform(2, 5), "wall")
    elif key == "mountains":        # layered rock
        t.rect(0, 0, T, T, "wall")
        for y in (5, 15, 26):
            for x in range(T):
                t.set(x, y + int(1.5 * math.sin((x + y) / 4)), "wall_dark")
    elif key == "main_tower":       # carved panels
        t.rect(0, 0, T, T, "wall_dark")
        t.rect(3, 3, 26, 26, "wall")
        t.rect(6, 6, 20, 20, "wall_dark")
        t.rect(8, 8, 16, 16, "wall")
    elif key == "big_room":         # tall panels of dark marble
        t.rect(0, 0, T, T, "wall")
        t.rect(0, 0, 2, T, "wall_dark")
        t.rect(16, 0, 1, T, "wall_dark")
        for i in range(T):
            t.set(4 + int(3 * math.sin(i / 3)), i, "wall_dark")
    elif key == "beast_tower":      # cracked stone
        blocks(t, rnd, "wall", "wall_dark", 8, 8)
        x = 10
        for y in range(T):
            x += rnd.choice((-1, 0, 1))
            t.set(x, y, "wall_dark")


def window(key, t, rnd):
    """A wall tile with a lit opening: moonlight, a warm window, a clock face, a crystal."""
    if key == "cave":               # a vein of crystal in the rock
        for (x, y, h) in ((10, 8, 14), (15, 5, 18), (20, 10, 12)):
            t.rect(x, y, 3, h, "lamp")
            t.rect(x + 1, y + 1, 1, h - 2, "lamp_core")
        return
    if key == "clock_tower":        # a small clock face
        t.disc(16, 16, 11, "wood")
        t.disc(16, 16, 9, "lamp")
        t.rect(16, 9, 1, 8, "wall_dark")
        t.rect(16, 16, 6, 1, "wall_dark")
        return
    t.rect(9, 5, 14, 22, "wall_dark")
    t.rect(11, 7, 10, 18, "lamp")
    t.rect(12, 8, 3, 5, "lamp_core")
    t.rect(15, 7, 2, 18, "wall_dark")
    t.rect(11, 15, 10, 1, "wall_dark")
    if key in ("main_tower",):      # stained glass: an accent pane
        t.rect(17, 16, 4, 9, "accent")


def pillar(key, t, rnd):
    """A decoration standing in front of the wall (the rest of the tile is transparent)."""
    if key == "cursed_forest":      # a dead tree with a branch
        t.rect(11, 0, 10, T, "foliage")
        t.rect(13, 0, 2, T, "mid")
        for i in range(8):
            t.set(20 + i, 10 - i // 2, "foliage")
    elif key == "cave":             # a stalagmite
        for y in range(T):
            w = 2 + y * 12 // T
            t.rect(16 - w, y, 2 * w, 1, "mid")
            t.set(16 - w, y, "light")
    elif key == "mountains":        # a pine
        t.rect(15, 24, 3, 8, "wood")
        for y in range(2, 26):
            w = 2 + (y % 8) + y // 4
            t.rect(16 - w // 2, y, w, 1, "foliage")
        for y in range(2, 24, 8):
            t.rect(14, y, 5, 1, "top")
    else:                           # a column in the chapter's stone or wood
        stone = "wood" if key in ("village", "bridge") else "mid"
        t.rect(9, 0, 14, 3, "light")
        t.rect(11, 3, 10, 26, stone)
        t.rect(12, 3, 2, 26, "light")
        t.rect(19, 3, 2, 26, "dark")
        t.rect(9, 29, 14, 3, "light")


def torch(key, t, rnd):
    """The chapter's light source on the wall (a flame, a lantern, a crystal, a wisp)."""
    if key == "cave":
        t.rect(12, 18, 8, 6, "mid")
        for (x, y, h) in ((12, 8, 10), (16, 4, 14), (19, 10, 8)):
            t.rect(x, y, 2, h, "lamp")
            t.set(x, y + 1, "lamp_core")
    elif key == "cursed_forest":    # a will-o'-wisp in a cage of roots
        t.disc(16, 12, 5, "lamp")
        t.disc(16, 12, 2.5, "lamp_core")
        t.rect(15, 18, 2, 10, "dark")
    elif key in ("village", "bridge", "main_tower", "big_room"):  # a lantern or a candle sconce
        t.rect(14, 2, 4, 2, "wood")
        t.rect(12, 4, 8, 12, "wood")
        t.rect(13, 5, 6, 10, "lamp")
        t.rect(15, 7, 2, 5, "lamp_core")
        t.rect(15, 16, 2, 10, "wood")
    else:                           # a torch or a brazier
        t.rect(14, 14, 4, 12, "wood")
        t.rect(12, 6, 8, 8, "lamp")
        t.rect(14, 4, 4, 6, "lamp_core")


def ladder(key, t, rnd):
    rail = "wood"
    t.rect(6, 0, 3, T, rail)
    t.rect(23, 0, 3, T, rail)
    t.rect(7, 0, 1, T, "light" if key != "big_room" else "accent")
    t.rect(24, 0, 1, T, "light" if key != "big_room" else "accent")
    for y0 in (4, 20):
        t.rect(6, y0, 20, 3, rail)
        t.rect(6, y0 + 2, 20, 1, "dark")


def platform(key, t, rnd):
    """A ledge, the top third of the tile, that the chapter's platforms are drawn with."""
    t.rect(0, 0, T, 10, "mid" if key not in ("clock_tower", "bridge", "village") else "wood")
    t.rect(0, 0, T, 2, "top" if key != "clock_tower" else "accent")
    t.rect(0, 9, T, 1, "dark")
    for x in (3, 28):
        t.rect(x, 10, 2, 4, "dark")


def door(key, t, rnd):
    """A lit arch: the way on."""
    t.rect(4, 2, 24, 30, "dark")
    t.disc(16, 10, 10, "dark")
    t.rect(7, 10, 18, 22, "lamp")
    t.disc(16, 11, 8, "lamp")
    t.rect(12, 12, 8, 20, "lamp_core")


def decor(key, t, rnd):
    """One piece of the chapter's materials hung on or stood before the wall."""
    if key == "cursed_forest":      # roots hanging from above
        for x in (6, 13, 22):
            y = 0
            for i in range(rnd.randrange(14, 26)):
                t.set(x + int(1.5 * math.sin(i / 3)), y + i, "dark")
    elif key == "village":          # a fence
        for x in (3, 15, 27):
            t.rect(x, 14, 3, 18, "wood")
        t.rect(0, 18, T, 2, "wood")
        t.rect(0, 26, T, 2, "wood")
    elif key == "clock_tower":      # a gear
        t.disc(16, 16, 13, "accent")
        for a in range(8):
            x = 16 + 13 * math.cos(a * math.pi / 4)
            y = 16 + 13 * math.sin(a * math.pi / 4)
            t.disc(x, y, 2.5, "accent")
        t.disc(16, 16, 8, "dark")
        t.disc(16, 16, 3, "accent")
    elif key == "bridge":           # a coil of rope on a post
        t.rect(14, 4, 4, 28, "wood")
        for y in range(8, 24, 3):
            t.rect(10, y, 12, 2, "accent")
    elif key == "cave":             # stalactites
        for x, h in ((4, 16), (14, 24), (24, 12)):
            for y in range(h):
                w = max(1, (h - y) * 4 // h)
                t.rect(x + 2 - w, y, 2 * w, 1, "mid")
    elif key == "mountains":        # icicles
        for x, h in ((3, 10), (9, 16), (16, 8), (22, 14), (28, 9)):
            for y in range(h):
                t.rect(x, y, max(1, 3 - y * 3 // h), 1, "accent")
    elif key == "castle_entrance":  # a banner
        t.rect(6, 0, 20, 2, "wood")
        t.rect(8, 2, 16, 24, "accent")
        for i in range(8):
            t.rect(8 + i, 26 + i // 2, 1, 1, "accent")
            t.rect(23 - i, 26 + i // 2, 1, 1, "accent")
        t.rect(14, 8, 4, 10, "light")
    elif key == "main_tower":       # a bookshelf
        t.rect(2, 0, 28, T, "wood")
        for y in (2, 12, 22):
            for x in range(4, 28, 3):
                t.rect(x, y, 2, 8, ("accent", "top", "light")[(x + y) % 3])
    elif key == "big_room":         # a chandelier
        t.rect(15, 0, 2, 12, "accent")
        t.rect(4, 12, 24, 2, "accent")
        for x in (4, 10, 16, 22, 27):
            t.rect(x, 8, 1, 4, "lamp_core")
    elif key == "beast_tower":      # bones heaped by the wall
        for (x, y) in ((4, 26), (12, 24), (20, 27), (9, 20)):
            t.rect(x, y, 10, 2, "light")
            t.rect(x - 1, y - 1, 2, 4, "light")
            t.rect(x + 9, y - 1, 2, 4, "light")


def glow_decor(key, t, rnd):
    """The chapter's hazard-free light in the room: lava seams, a lit crystal cluster, candles."""
    if key == "beast_tower":        # a lava seam in the wall
        x = 12
        for y in range(T):
            x += rnd.choice((-1, 0, 1))
            t.rect(x, y, 3, 1, "lamp")
            t.set(x + 1, y, "lamp_core")
    elif key == "cave":
        for (x, y, h) in ((6, 18, 12), (12, 12, 18), (20, 16, 14), (25, 22, 8)):
            t.rect(x, y, 3, h, "accent")
            t.rect(x + 1, y + 1, 1, h - 3, "lamp")
    else:                           # candles
        for x in (9, 16, 23):
            t.rect(x, 18, 3, 10, "light")
            t.rect(x + 1, 14, 1, 4, "lamp")
            t.set(x + 1, 13, "lamp_core")


def chapter_tiles(key):
    rnd = random.Random(key)  # the chapter's own stream: its tiles come out the same every run
    tiles = {}
    t = Tile(); ground_fill(key, t, rnd); tiles["brick"] = t
    t = t.copy(); ground_top(key, t, rnd); tiles["brick_top"] = t
    t = Tile(); wall(key, t, rnd); tiles["wall"] = t
    t = t.copy(); window(key, t, rnd); tiles["wall_window"] = t
    w2 = tiles["wall"].copy()
    # A variant of the wall for breaking up long runs: darker patches, the same two colours.
    for _ in range(6):
        w2.disc(rnd.randrange(T), rnd.randrange(T), rnd.uniform(1.5, 3.5), "wall_dark")
    tiles["wall_alt"] = w2
    for name, draw in (("pillar", pillar), ("torch", torch), ("ladder", ladder), ("platform", platform),
                       ("door", door), ("decor", decor), ("glow_decor", glow_decor)):
        t = Tile(); draw(key, t, rnd); tiles[name] = t
    return tiles


def tileset_image(key, scheme):
    tiles = chapter_tiles(key)
    img = artkit.Image(T * len(TILES), T)
    for i, name in enumerate(TILES):
        for y in range(T):
            for x in range(T):
                role = tiles[name].px[y][x]
                if role is not None:
                    img.set(i * T + x, y, scheme[role])
    return img


def tileset_json(key):
    """A tile set the level editor and the game both read (its tile grid), and a sprite atlas
    (its frames by name) for everything that draws a single tile."""
    return {
        "name": key, "type": "tileset", "version": "1.8", "tiledversion": "1.8.2",
        "image": key + ".png", "imagewidth": T * len(TILES), "imageheight": T,
        "tilewidth": T, "tileheight": T, "columns": len(TILES), "tilecount": len(TILES),
        "margin": 0, "spacing": 0,
        "pixelsPerUnit": T,
        "frames": {n: {"x": i * T, "y": 0, "w": T, "h": T, "pivot": [0, 1]} for i, n in enumerate(TILES)},
    }


# ---------------------------------------------------------------- far layers

SKY_W, SKY_H = 800, 450
ROW_W = 256  # a parallax row's piece, 8 units, repeated side by side


def mix_dither(a, b, t, x, y):
    """Between two palette colours without a third: an ordered dither of a into b."""
    bayer = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
    return b if t * 16 > bayer[y % 4][x % 4] else a


# The sky's bands, top to horizon (palette names): dark and close together, the far layer being
# the lowest-contrast thing on screen.
SKY = {
    "cursed_forest": ("ink", "night", "moss_dark"), "village": ("ink", "night", "dusk"),
    "clock_tower": ("night", "dusk", "bark"), "bridge": ("dusk", "river", "dawn"),
    "cave": ("ink", "ink", "cave_rock"), "mountains": ("night", "dusk", "slate"),
    "castle_entrance": ("ink", "night", "dusk"), "main_tower": ("ink", "night", "plum"),
    "big_room": ("ink", "night", "dusk"), "beast_tower": ("ink", "blood_sky", "blood_sky"),
}


def sky_image(key, scheme, rnd):
    """Three bands meeting in short dithered seams, with the chapter's moon, stars, crystals or
    storm. Drawn at twice the pixel size, so it is 800 × 450 to cover the view wherever the
    camera's clamp leaves the hero."""
    bands = [artkit.PALETTE[n] + (255,) for n in SKY[key]]
    seams, width = (0.45, 0.8), 0.07
    img = artkit.Image(SKY_W, SKY_H)
    for y in range(SKY_H):
        t = y / SKY_H
        i = sum(1 for e in seams if t >= e + width / 2)
        near = [e for e in seams if abs(t - e) < width / 2]
        if near:
            e = near[0]
            a, b = bands[seams.index(e)], bands[seams.index(e) + 1]
            share = (t - e + width / 2) / width
            img.px[y] = [mix_dither(a, b, share, x, y) for x in range(SKY_W)]
        else:
            img.px[y] = [bands[i]] * SKY_W
    if key in ("cursed_forest", "bridge", "mountains", "castle_entrance", "village"):
        # a moon (or a low sun at dawn over the bridge)
        cx, cy, r = (600, 100, 24) if key != "bridge" else (200, 360, 40)
        c = scheme["lamp_core"] if key != "bridge" else scheme["lamp"]
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if math.hypot(x - cx, y - cy) <= r:
                    img.set(x, y, c)
    if key in ("cursed_forest", "village", "mountains", "castle_entrance", "main_tower"):
        for _ in range(120):
            img.set(rnd.randrange(SKY_W), rnd.randrange(SKY_H * 2 // 3), scheme["light"])
    if key == "cave":               # glowing crystals far off in the dark
        for _ in range(60):
            x, y = rnd.randrange(SKY_W), rnd.randrange(SKY_H)
            img.set(x, y, scheme["lamp"])
            img.set(x, y + 1, scheme["accent"])
    if key == "beast_tower":        # a storm's lightning over a lava-lit horizon
        for y in range(SKY_H - 60, SKY_H):
            for x in range(SKY_W):
                if (x * 7 + y * 3) % 23 == 0:
                    img.set(x, y, scheme["lamp"])
        for x0 in (220, 560):
            x = x0
            for y in range(0, 200):
                x += rnd.choice((-2, -1, 0, 1, 2))
                img.set(x, y, scheme["lamp_core"])
    return img


def silhouette(key, rnd, height, which):
    """Heights of a far row's skyline, one per pixel column, tiling across ROW_W."""
    h = [0] * ROW_W
    if key in ("cursed_forest",):                 # trees
        for x0 in range(rnd.randrange(16), ROW_W, 22 + rnd.randrange(10)):
            top = height - rnd.randrange(height // 4, height // 2)
            for dx in range(-10, 11):
                x = (x0 + dx) % ROW_W
                h[x] = max(h[x], int(top * (1 - abs(dx) / 12)) if abs(dx) > 2 else height - 8)
    elif key in ("village",):                     # rooftops, chimneys and a spire
        x = 0
        while x < ROW_W:
            w = rnd.randrange(24, 48)
            top = rnd.randrange(height // 3, height // 2)
            for dx in range(w):
                roof = top + min(dx, w - dx) // 2
                h[(x + dx) % ROW_W] = roof
            h[(x + 6) % ROW_W] = h[(x + 7) % ROW_W] = top + 12
            x += w
        if which == "far":
            for dx in range(-4, 5):
                h[(128 + dx) % ROW_W] = max(h[(128 + dx) % ROW_W], height - 20 - abs(dx) * 8)
    elif key in ("mountains", "bridge"):          # peaks / cliffs
        peaks = [(rnd.randrange(ROW_W), rnd.randrange(height // 2, height)) for _ in range(4)]
        for x in range(ROW_W):
            best = 0
            for px, ph in peaks:
                d = min(abs(x - px), ROW_W - abs(x - px))
                best = max(best, ph - d)
            h[x] = max(8, best)
    elif key in ("clock_tower",):                 # gear teeth and towers
        for x in range(ROW_W):
            h[x] = height // 3 + (8 if (x // 8) % 2 else 0)
    elif key in ("cave",):                        # stalagmites
        for x in range(ROW_W):
            h[x] = 10 + int(abs(math.sin(x / 9.0)) * height / 3)
    else:                                         # battlements, inner shaft, far hall: merlons
        merlon = 16 if which == "far" else 24
        for x in range(ROW_W):
            h[x] = height // 2 + (12 if (x // merlon) % 2 else 0)
    return h


def row_image(key, scheme, rnd, which):
    height = 256 if which == "far" else 192
    img = artkit.Image(ROW_W, height)
    sky = silhouette(key, rnd, height, which)
    c = scheme["wall"] if which == "far" else scheme["wall_dark"]
    for x in range(ROW_W):
        for y in range(height - sky[x], height):
            img.set(x, y, c)
    if key in ("village", "castle_entrance", "main_tower") and which == "near":
        for _ in range(6):  # lit windows far off
            x = rnd.randrange(4, ROW_W - 4)
            y = height - rnd.randrange(4, max(5, sky[x] - 4))
            if sky[x] > 12:
                img.rect(x, y, 2, 3, scheme["lamp"])
    return img


def gear_image(scheme):
    """The clock tower's turning gear: a wheel of twelve teeth round a dark hub, 48 pixels across."""
    size, r = 48, 19
    t = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
            d, a = math.hypot(dx, dy), math.atan2(dy, dx)
            tooth = (a * 12 / (2 * math.pi)) % 1 < 0.5
            if d <= r or (tooth and d <= r + 4):
                t[y][x] = "accent"
            if 6 < d <= 12 or d <= 3:
                t[y][x] = "dark"
            if d <= r and abs(d - r + 2) < 0.7:
                t[y][x] = "light"
    img = artkit.Image(size, size)
    for y in range(size):
        for x in range(size):
            if t[y][x]:
                img.set(x, y, scheme[t[y][x]])
    return img


def streak_image():
    """A wind streak, 16 pixels long and one high in a 16-pixel square (particles are squares),
    in the palette's white for the emitter to tint; its ends fade."""
    img = artkit.Image(16, 16)
    for x in range(1, 15):
        img.set(x, 8, artkit.colour("white", 255 if 4 <= x < 12 else 128))
    return img


def banner_frames(scheme):
    """The castle's banner tile stirring on its pole: the cloth below the pole shifted sideways a
    whole pixel at a time, more the lower it hangs, a wave running down it over the frames."""
    still = Tile()
    decor("castle_entrance", still, None)
    frames = []
    for f in range(BANNER_FRAMES):
        img = artkit.Image(T, T)
        for y in range(T):
            depth = max(0, y - 2) / (T - 2)  # the pole (the top two rows) does not move
            shift = int(round(2.5 * depth * math.sin(2 * math.pi * f / BANNER_FRAMES - y / 5)))
            for x in range(T):
                role = still.px[y][x]
                if role is not None:
                    img.set(x + (shift if y >= 2 else 0), y, scheme[role])
        frames.append(img)
    return frames


def glow_image():
    """A soft round light in the palette's white, its alpha falling off: tinted and added over the room."""
    size = 64
    img = artkit.Image(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
            if d < 1:
                a = int(round(255 * (1 - d) ** 2))
                # in steps of 16, so the falloff reads as pixel art bands, not a smooth blur
                a = (a // 16) * 16
                if a:
                    img.set(x, y, artkit.colour("white", a))
    return img


# ---------------------------------------------------------------- templates

def piece(name, sprite, x, y, order, sx=1, sy=1):
    return {"name": name, "position": [x, y], "scale": [sx, sy, 1],
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": sprite, "sortingLayerName": "Background", "sortingOrder": order}}]}


def parallax_layer(name, k, children):
    return {"name": name, "components": [{"type": "ParallaxController", "fields": {
        "factor": [1, 1, 0], "speedCoefficient": k, "offsetZ": 0}}], "children": children}


def parallax_templates(key):
    """Three rows, slowest first. Wide and tall enough that the view never runs off them on a
    floor of up to 130 × 40 units, whatever the hero does (a row moving by k of the hero's steps
    drifts by 1 - k of them against the view)."""
    bg = "Sprites/Backgrounds/" + key
    sky = parallax_layer("Sky", 1.0, [piece("Sky", bg + "_sky.png#sky", 0, 0, -30, 2, 2)])
    far = [piece("Far%d" % i, bg + "_far.png#far", x, -2, -20) for i, x in enumerate(range(-40, 72, 8))]
    far += [piece("FarFoot%d" % i, bg + "_fill.png#far_fill", x, -26, -20, 8, 24)
            for i, x in enumerate(range(-40, 72, 8))]
    near = [piece("Near%d" % i, bg + "_near.png#near", x, -6, -10) for i, x in enumerate(range(-40, 104, 8))]
    near += [piece("NearFoot%d" % i, bg + "_fill.png#near_fill", x, -38, -10, 8, 32)
             for i, x in enumerate(range(-40, 104, 8))]
    return {"Sky": sky, "Far": parallax_layer("Far", 0.75, far), "Near": parallax_layer("Near", 0.5, near)}


def rgba(c, a=1.0):
    return [round(c[0] / 255, 4), round(c[1] / 255, 4), round(c[2] / 255, 4), a]


def ambient_templates(key):
    """The chapter's ambient motion, one emitter per kind. A floor places one of each over every
    room and gives it the room's box (`shapeSize`) and a rate for the room's area; the particles
    are drawn from the cosmetic random source and meet no collider."""
    out = {}
    for (kind, rate, life, speed, angle, spread, gravity, size, role, alpha) in AMBIENT[key]:
        soft = {"sprite": "Sprites/Backgrounds/glow.png#glow"} if kind in ("fog", "smoke") else {}
        if kind in GUST_SECONDS:
            soft = {"sprite": "Sprites/Backgrounds/streak.png#streak"}
        grows = 1.6 if kind in ("fog", "smoke") else 1.0 if kind in GUST_SECONDS else 0.6
        most = max(1, int(round(rate * 2 * GUST_SECONDS[kind]))) if kind in GUST_SECONDS else 150
        out[kind.capitalize()] = {"name": kind.capitalize(), "components": [{"type": "ParticleSystem", "fields": {
            **soft, "sortingLayerName": "Background", "sortingOrder": 2, "maxParticles": most, "playOnAwake": True,
            "looping": True, "emissionRate": round(rate * 2, 4), "startLifetime": life, "startSpeedMin": speed[0],
            "startSpeedMax": speed[1], "angle": angle, "spread": spread, "gravityScale": gravity,
            "startColor": rgba(artkit.PALETTE[role], alpha), "endColor": rgba(artkit.PALETTE[role], 0),
            "startSize": size, "endSize": round(size * grows, 4),
            "shapeSize": [20, 10]}}]}  # the rate above is for this box; a floor scales it
    return out


def light_template(key, kind):
    """A glow added over the room at a light: a torch's flame, a window, a lit door (the way on),
    a pool of lava (key None: the same hot glow in every chapter)."""
    torch, window = LIGHTS.get(key, (None, None))
    colour = artkit.PALETTE[{"torch": torch, "window": window, "door": "candle", "lava": "flame"}[kind]]
    scale = {"torch": 2.5, "window": 2.0, "door": 3.0, "lava": 3.5}[kind]
    alpha = {"torch": 0.45, "window": 0.35, "door": 0.4, "lava": 0.5}[kind]
    return {"name": "Glow", "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "Sprites/Backgrounds/glow.png#glow", "color": rgba(colour, alpha),
        "sortingLayerName": "Background", "sortingOrder": 3, "additive": True}}]}


# ---------------------------------------------------------------- writing

def main():
    artkit.begin(__doc__)
    for key, s in schemes().items():
        tileset_image(key, s).save(os.path.join("Tiles", key + ".png"))
        artkit.write_json(os.path.join("Tiles", key + ".json"), tileset_json(key))
        rnd = random.Random("far:" + key)
        bg = os.path.join("Sprites", "Backgrounds", key)
        artkit.write_atlas(bg + "_sky", sky_image(key, s, rnd),
                           {"sky": {"x": 0, "y": 0, "w": SKY_W, "h": SKY_H, "pivot": [0.5, 0.5]}})
        for which in ("far", "near"):
            img = row_image(key, s, rnd, which)
            artkit.write_atlas(bg + "_" + which, img, {which: {"x": 0, "y": 0, "w": img.w, "h": img.h, "pivot": [0, 0]}})
        fills = artkit.Image(64, 32)
        fills.rect(0, 0, 32, 32, s["wall"])
        fills.rect(32, 0, 32, 32, s["wall_dark"])
        artkit.write_atlas(bg + "_fill", fills, {"far_fill": {"x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0, 0]},
                                                 "near_fill": {"x": 32, "y": 0, "w": 32, "h": 32, "pivot": [0, 0]}})
        res = os.path.join("Resources", "Effects", "Chapters", key)
        for name, tree in parallax_templates(key).items():
            artkit.write_json(os.path.join(res, name + ".json"), tree)
        for name, tree in ambient_templates(key).items():
            artkit.write_json(os.path.join(res, name + ".json"), tree)
        if key == "clock_tower":
            artkit.write_atlas(bg + "_gear", gear_image(s), {"gear": {"x": 0, "y": 0, "w": 48, "h": 48, "pivot": [0.5, 0.5]}})
            artkit.write_json(os.path.join(res, "Gear.json"), {"name": "Gear", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Backgrounds/clock_tower_gear.png#gear",
                                                      "sortingLayerName": "Background", "sortingOrder": 1}},
                {"type": "GameObjectRotation", "fields": {"eulers": [0, 0, 1], "rotationSpeed": 24}}]})
        if key == "castle_entrance":
            sheet = "Sprites/Backgrounds/castle_entrance_banner.png"
            artkit.write_sheet(bg + "_banner", [("banner_%d" % f, img, (0.5, 0.5))
                                                for f, img in enumerate(banner_frames(s))])
            names = ["banner_%d" % f for f in range(BANNER_FRAMES)]
            # two states a half-cycle apart, so neighbouring banners do not stir in step
            half = BANNER_FRAMES // 2
            artkit.write_animation("castle_entrance_banner", {
                "Idle": artkit.clip(sheet, names, BANNER_FRAME_SECONDS),
                "Late": artkit.clip(sheet, names[half:] + names[:half], BANNER_FRAME_SECONDS)})
            artkit.write_json(os.path.join(res, "Banner.json"), {"name": "Banner", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": sheet + "#banner_0",
                                                      "sortingLayerName": "Background", "sortingOrder": 1}},
                {"type": "Animator", "fields": {"controller": "Animations/castle_entrance_banner.json",
                                                "entryState": "Idle"}}]})
        for kind in ("torch", "window", "door"):
            artkit.write_json(os.path.join(res, kind.capitalize() + "Glow.json"), light_template(key, kind))
    # Lava glows the same in every chapter: it warns.
    artkit.write_json(os.path.join("Resources", "Effects", "Chapters", "LavaGlow.json"), light_template(None, "lava"))
    artkit.write_atlas(os.path.join("Sprites", "Backgrounds", "glow"), glow_image(),
                       {"glow": {"x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5]}})
    artkit.write_atlas(os.path.join("Sprites", "Backgrounds", "streak"), streak_image(),
                       {"streak": {"x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0.5]}})


if __name__ == "__main__":
    main()
