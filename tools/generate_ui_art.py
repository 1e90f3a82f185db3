#!/usr/bin/env python3
"""Makes the screens' art: the HUD's bar cells, the menus' panel and buttons (nine-slice
frames), the achievement badges and the touch controls, in the tower's night palette.
Pure Python, like the other art scripts.

    python3 tools/generate_ui_art.py         # writes content/Sprites/ui.png and ui.json
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, shade  # noqa: E402

NIGHT = (26, 20, 44)
INK = (12, 9, 22)
VIOLET = (92, 70, 140)
MOON = (235, 225, 190)
MANA = (70, 150, 230)
GOLD, CAPE, STEEL = (220, 180, 60), (150, 30, 45), (150, 160, 180)  # the first hero's colours: the HUD keeps them


def frame_box(img, ox, oy, w, h, fill, edge, light):
    """A bevelled box: dark outline, a light top-left edge and a shaded bottom-right one."""
    img.rect(ox, oy, w, h, INK)
    img.rect(ox + 1, oy + 1, w - 2, h - 2, edge)
    img.rect(ox + 2, oy + 2, w - 4, h - 4, fill)
    img.rect(ox + 2, oy + 2, w - 4, 1, light)
    img.rect(ox + 2, oy + 2, 1, h - 4, light)
    img.rect(ox + 2, oy + h - 3, w - 4, 1, shade(fill, 0.7))
    img.rect(ox + w - 3, oy + 2, 1, h - 4, shade(fill, 0.7))
    # rivets in the corners, as on the tower's doors
    for cx, cy in ((ox + 3, oy + 3), (ox + w - 4, oy + 3), (ox + 3, oy + h - 4), (ox + w - 4, oy + h - 4)):
        img.set(cx, cy, GOLD)


def cell(img, ox, oy, w, h, colour, full):
    img.rect(ox, oy, w, h, INK)
    if full:
        img.rect(ox + 1, oy + 1, w - 2, h - 2, colour)
        img.rect(ox + 1, oy + 1, w - 2, 2, shade(colour, 1.35))
        img.rect(ox + 1, oy + h - 3, w - 2, 2, shade(colour, 0.7))
    else:
        img.rect(ox + 1, oy + 1, w - 2, h - 2, shade(NIGHT, 1.3))


def disc(img, cx, cy, r, colour, rim, alpha=255):
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            d = math.hypot(x, y)
            if d <= r:
                c = rim if d > r - 2 else colour
                img.set(cx + x, cy + y, (c[0], c[1], c[2], alpha))


def trophy(img, ox, oy, colour):
    """A cup on a stand, 24 x 24."""
    dark = shade(colour, 0.6)
    img.rect(ox + 6, oy + 3, 12, 9, colour)
    img.rect(ox + 7, oy + 12, 10, 2, colour)
    img.rect(ox + 10, oy + 14, 4, 4, dark)
    img.rect(ox + 7, oy + 18, 10, 3, colour)
    img.rect(ox + 3, oy + 4, 3, 5, dark)
    img.rect(ox + 18, oy + 4, 3, 5, dark)
    img.rect(ox + 8, oy + 4, 2, 6, shade(colour, 1.4))


def padlock(img, ox, oy):
    img.rect(ox + 7, oy + 3, 10, 2, STEEL)
    img.rect(ox + 6, oy + 4, 2, 7, STEEL)
    img.rect(ox + 16, oy + 4, 2, 7, STEEL)
    img.rect(ox + 4, oy + 10, 16, 12, shade(STEEL, 0.7))
    img.rect(ox + 5, oy + 11, 14, 10, shade(STEEL, 0.55))
    img.rect(ox + 11, oy + 14, 2, 4, INK)


def main():
    atlas = Image(128, 128)
    frames = {}

    def add(name, x, y, w, h, pivot=(0.5, 0.5)):
        frames[name] = {"x": x, "y": y, "w": w, "h": h, "pivot": list(pivot)}

    # panel and buttons: 24 x 24 nine-slice frames (border 6)
    frame_box(atlas, 0, 0, 24, 24, NIGHT, VIOLET, shade(VIOLET, 1.4))
    add("panel", 0, 0, 24, 24)
    frame_box(atlas, 24, 0, 24, 24, shade(VIOLET, 0.8), shade(VIOLET, 1.2), MOON)
    add("button", 24, 0, 24, 24)
    frame_box(atlas, 48, 0, 24, 24, shade(CAPE, 0.9), GOLD, MOON)
    add("button_focus", 48, 0, 24, 24)
    frame_box(atlas, 72, 0, 24, 24, shade(VIOLET, 0.5), shade(VIOLET, 0.7), shade(VIOLET, 0.9))
    add("button_pressed", 72, 0, 24, 24)

    # bar cells, 6 x 10: health red, uses blue
    cell(atlas, 96, 0, 6, 10, CAPE, True)
    add("health_full", 96, 0, 6, 10)
    cell(atlas, 102, 0, 6, 10, CAPE, False)
    add("health_empty", 102, 0, 6, 10)
    cell(atlas, 108, 0, 6, 10, MANA, True)
    add("uses_full", 108, 0, 6, 10)
    cell(atlas, 114, 0, 6, 10, MANA, False)
    add("uses_empty", 114, 0, 6, 10)

    # a small frame for the power-up icon: 20 x 20
    frame_box(atlas, 96, 12, 20, 20, INK, VIOLET, shade(VIOLET, 1.4))
    add("icon_frame", 96, 12, 20, 20)

    # achievement badges, 24 x 24
    trophy(atlas, 0, 24, GOLD)
    add("trophy", 0, 24, 24, 24)
    padlock(atlas, 24, 24)
    add("locked", 24, 24, 24, 24)

    # touch controls: the stick's base and knob, and a round button
    disc(atlas, 80, 64, 31, shade(NIGHT, 1.4), VIOLET, 150)
    add("stick_base", 48, 32, 64, 64)
    disc(atlas, 16, 80, 12, shade(VIOLET, 1.2), MOON, 220)
    add("stick_knob", 3, 67, 27, 27)
    disc(atlas, 16, 110, 14, shade(CAPE, 0.9), GOLD, 200)
    add("touch_button", 1, 95, 31, 31)

    artkit.write_atlas(os.path.join("Sprites", "ui"), atlas, frames)


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
