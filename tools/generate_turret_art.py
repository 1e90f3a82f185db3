#!/usr/bin/env python3
"""Makes the turrets' placeholder art and sounds: the wall mount, the half-moon head with its
emitter, the chasing head with its barrel, a spent shell, and the shot and the shell's clink.
Draws with artkit.py, in the mechanisms' iron, so it is one
look with the rest.

    python3 tools/generate_turret_art.py    # writes content/Sprites/turret_sprites.*,
                                            # content/Sounds/turret_*.wav

The heads point right (angle 0): the game turns them to aim. What fires is iron with a warm
red eye, like the laser's emitter."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, outline, write_wav  # noqa: E402

IRON, IRON_DARK, IRON_LIGHT = (110, 112, 128), (60, 60, 74), (170, 172, 190)
HOT, HOT_LIGHT = (214, 62, 36), (255, 196, 140)
BRASS, BRASS_DARK = (214, 170, 70), (140, 100, 36)

def main():
    atlas = artkit.Atlas(128, 64)
    put = atlas.put


    def disc(img, cx, cy, r, c, edge=None):
        for j in range(-r, r + 1):
            for i in range(-r, r + 1):
                d = i * i + j * j
                if d <= r * r:
                    img.set(cx + i, cy + j, edge if edge and d > (r - 1.5) ** 2 else c)


    # The mount: a riveted plate the heads sit on, bolted to a wall or a ceiling.
    mount = Image(32, 32)
    mount.rect(2, 2, 28, 28, (40, 40, 52))
    mount.rect(4, 4, 24, 24, IRON_DARK)
    for x, y in ((5, 5), (25, 5), (5, 25), (25, 25)):
        mount.rect(x, y, 2, 2, IRON)
    put("turret_mount", mount, (0.5, 0.5))

    # The half-moon head: a dome with a red emitter at its right.
    half = Image(32, 32)
    for j in range(-12, 13):
        for i in range(-12, 13):
            if i * i + j * j <= 144 and i > -7:
                edge = i * i + j * j > 110 or i < -5
                half.set(16 + i, 16 + j, IRON if edge else IRON_LIGHT if j < -3 else (150, 152, 170))
    half.rect(24, 13, 6, 6, IRON_DARK)
    disc(half, 27, 16, 2, HOT, HOT_LIGHT)
    put("turret_halfmoon", outline(half), (0.5, 0.5))

    # The chasing head: a round body and a long barrel to the right, so its aim reads at a glance.
    chase = Image(48, 32)
    disc(chase, 14, 16, 11, IRON, IRON_DARK)
    disc(chase, 14, 16, 4, HOT, HOT_LIGHT)
    chase.rect(22, 13, 24, 6, IRON_DARK)
    chase.rect(22, 14, 24, 2, IRON_LIGHT)
    chase.rect(43, 12, 4, 8, IRON_DARK)
    put("turret_chaser", outline(chase), (14 / 48, 0.5))

    # A spent shell: a small brass case.
    shell = Image(8, 4)
    shell.rect(0, 0, 8, 4, BRASS_DARK)
    shell.rect(1, 1, 6, 2, BRASS)
    put("turret_shell", shell, (0.5, 0.5))

    atlas.save(os.path.join("Sprites", "turret_sprites"))

    rate = 22050
    rnd = random.Random(26)
    # The shot: a short hard crack falling off fast.
    write_wav("turret_shot.wav", [rnd.uniform(-1, 1) * math.exp(-i / (rate * 0.02)) * 0.7
                                  + 0.3 * math.sin(2 * math.pi * 140 * i / rate) * math.exp(-i / (rate * 0.05))
                                  for i in range(int(rate * 0.2))])
    # The clink: two high metallic partials ringing briefly.
    write_wav("turret_shell_clink.wav", [(0.35 * math.sin(2 * math.pi * 3100 * i / rate)
                                          + 0.25 * math.sin(2 * math.pi * 4700 * i / rate)) * math.exp(-i / (rate * 0.04))
                                         for i in range(int(rate * 0.15))])
    print("turret art and sounds written to", artkit.OUT)


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
