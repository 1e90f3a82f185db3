#!/usr/bin/env python3
"""Writes content/Scenes/Floor2.tmj and Floor3.tmj: two small floors of one room each, an
arrival door on the left and the door one floor up on the right, so the floor doors chain
Floor1 -> Floor2 -> Floor3. The tower's real content for these floors comes later; these are
only the frame the scene loader and the doors need.

  Floor2  a long hall with a two-tile step in the middle
  Floor3  a hall with a low ledge to jump onto and a gap of three to cross

Like make_floor1.py, the result is plain level-editor JSON. One tile is one unit; row r of the
map spans y from -(r + 1) to -r."""
import json

from floor_achievements import place_achievements
from floor_effects import open_wall, place_effects
from floor_enemies import place_enemies
from floor_pickups import place_pickups
from floor_mechanisms import add_mechanism_rooms
from floor_medusa_arena import add_medusa_arena
from tiled_map import props, write_floor

W, H = 44, 16
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH = 0, 1, 2, 3, 4, 5, 6
FLOOR_ROW = 13  # the floor line is y = -13


def build(name, shape, notes):
    solid = [[True] * W for _ in range(H)]

    def carve(x0, y0, x1, y1, value=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if 0 <= x < W and 0 <= y < H:
                    solid[y][x] = value

    carve(2, 2, W - 3, FLOOR_ROW - 1)
    shape(carve)
    torches = {(10, 9), (18, 9), (28, 9), (33, 9)}  # clear of the doors and their labels
    windows = {(11, 5), (22, 5), (33, 5)}
    ground, background, decorations = [], [], []
    for y in range(H):
        for x in range(W):
            if solid[y][x]:
                ground.append(TOP if y > 0 and not solid[y - 1][x] else BRICK)
                background.append(EMPTY)
                decorations.append(EMPTY)
                continue
            ground.append(EMPTY)
            background.append(WINDOW if (x, y) in windows else WALL)
            decorations.append(TORCH if (x, y) in torches else EMPTY)
    # Two openings in the back wall, between the windows, for the night outside.
    open_wall(background, W, [(14, 4, 17, 7), (25, 4, 28, 7)], WALL, EMPTY)

    objects = []

    def place(obj_name, kind, x, y, properties=None):
        objects.append({"id": len(objects) + 1, "name": obj_name, "type": kind, "x": x * 32, "y": -y * 32,
                        "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                        "properties": properties or []})
        return len(objects)

    floor_y = -FLOOR_ROW
    # The hero a floor places stands at the arrival door; one that came up the tower replaces it.
    place("Hero", "Player/Hero", 6, floor_y)
    place("Main Camera", "Game/MainCamera", 10, floor_y + 2.625)
    place("ArrivalDoor", "World/ArrivalDoor", 6, floor_y)
    place("ExitDoor", "World/FloorDoor", W - 7, floor_y)
    rect = json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": 0, "max": H}})
    place("Hall", "World/Room", 0, -H, props(boundaryData=rect))
    # The sky, the far towers and the near wall behind the openings; a flame over every torch.
    place_effects(place, (6, floor_y), torches)
    place_pickups(place, name, floor_y)
    place_enemies(place, name)
    place_achievements(place, name, (6, floor_y))

    write_floor(name, W, H, background, decorations, ground, objects, props(**notes))


def floor2(carve):
    # A step two tiles high, twelve wide, in the middle of the hall: within a jump's reach.
    carve(16, FLOOR_ROW - 2, 27, FLOOR_ROW - 1, True)


def floor3(carve):
    # A ledge of one tile, then a gap of three down to a shallow trench.
    carve(12, FLOOR_ROW - 1, 19, FLOOR_ROW - 1, True)
    carve(24, FLOOR_ROW, 26, FLOOR_ROW + 1)


build("Floor2", floor2, {"comment_Hall": "A frame for the scene loader: the floor's rooms come with the tower's content."})
add_mechanism_rooms()  # the traps-and-mechanisms rooms past Floor2's hall
build("Floor3", floor3, {"comment_Hall": "A frame for the scene loader: the floor's rooms come with the tower's content."})
add_medusa_arena()
