#!/usr/bin/env python3
"""Writes content/Scenes/Floor2.tmj and Floor3.tmj, the floors after Floor1:

  Floor2  the hall (a two-tile step in the middle, the first walkers), then the traps-and-
          mechanisms rooms of floor_mechanisms.py up to the floor door
  Floor3  the Village's rooms of floor_village.py, then Medusa's arena and the landing with the
          floor door up (floor_medusa_arena.py)

After writing them, dress them: `/usr/bin/python3 tools/dress_chapter_floors.py Floor2 Floor3`.
Like make_floor1.py, the result is plain level-editor JSON. One tile is one unit; row r of the
map spans y from -(r + 1) to -r."""
import json

from floor_achievements import place_achievements
from floor_effects import open_wall, place_effects
from floor_enemies import place_enemies
from floor_pickups import place_pickups
from floor_mechanisms import add_mechanism_rooms
from floor_medusa_arena import add_medusa_arena
from floor_village import build_floor3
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


build("Floor2", floor2, {"comment_Hall": "The arrival and the first walkers: the step is within a jump's reach."})
add_mechanism_rooms()  # the traps-and-mechanisms rooms past Floor2's hall
build_floor3()
add_medusa_arena()
