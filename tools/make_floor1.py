#!/usr/bin/env python3
"""Writes content/Scenes/Floor1.tmj, the first floor: three rooms of the tower's base.
The map is plain level-editor JSON, so it can be opened and changed in the editor afterwards;
this script is only how its first version was laid out."""
import json
import os

W, H = 96, 20
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH = 0, 1, 2, 3, 4, 5, 6

solid = [[False] * W for _ in range(H)]

def fill(x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H:
                solid[y][x] = True

fill(0, 17, W - 1, H - 1)           # the floor
fill(0, 0, 1, H - 1)                # outer walls
fill(W - 2, 0, W - 1, H - 1)
fill(0, 0, W - 1, 1)                # ceiling
# room 1: steps up to a ledge
fill(8, 15, 11, 16); fill(12, 13, 15, 16); fill(20, 11, 26, 11)
# the wall between rooms 1 and 2, with a passage at the floor
fill(31, 2, 32, 13)
# room 2: a pit and floating platforms
for x in range(40, 46):
    for y in range(17, 19):
        solid[y][x] = False
fill(38, 14, 41, 14); fill(46, 12, 50, 12); fill(54, 10, 57, 10)
fill(63, 2, 64, 12)
# room 3: a staircase to a high balcony
for i in range(6):
    fill(70 + i * 3, 16 - i, 72 + i * 3, 16 - i)
fill(86, 10, 93, 10)

ground = []
background = []
decorations = []  # drawn over the wall: their tiles are transparent around them
for y in range(H):
    for x in range(W):
        if solid[y][x]:
            ground.append(TOP if y > 0 and not solid[y - 1][x] else BRICK)
        else:
            ground.append(EMPTY)
        if solid[y][x]:
            background.append(EMPTY)
        elif x % 12 == 6 and 4 <= y <= 6:
            background.append(WINDOW)
        else:
            background.append(WALL)
        if solid[y][x]:
            decorations.append(EMPTY)
        elif x % 16 == 3 and y == 14:
            decorations.append(TORCH)
        elif x % 24 == 0 and y > 1:
            decorations.append(PILLAR)
        else:
            decorations.append(EMPTY)

def props(**kv):
    types = {bool: "bool", int: "int", float: "float", str: "string"}
    return [{"name": k, "type": types[type(v)], "value": v} for k, v in kv.items()]

objects = [
    {"id": 1, "name": "Hero", "type": "Player/Hero", "x": 5 * 32, "y": 17 * 32, "width": 0, "height": 0,
     "point": True, "rotation": 0, "visible": True, "properties": props(walkSpeed=5.0)},
    {"id": 2, "name": "Main Camera", "type": "Game/MainCamera", "x": 5 * 32, "y": 12 * 32, "width": 0, "height": 0,
     "point": True, "rotation": 0, "visible": True},
    # The whole floor is one room for now: the camera keeps its view inside it.
    {"id": 3, "name": "Floor", "type": "AreaManager", "x": 0, "y": 0, "width": 0, "height": 0,
     "point": True, "rotation": 0, "visible": True,
     "properties": [{"name": "boundaryData", "type": "string",
                     "value": json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": -H, "max": 0}})},
                    {"name": "targetMask", "type": "string", "value": "Player"}]},
]

tmj = {
    "compressionlevel": -1, "height": H, "width": W, "infinite": False, "orientation": "orthogonal",
    "renderorder": "right-down", "tiledversion": "1.8.2", "version": "1.8", "type": "map",
    "tilewidth": 32, "tileheight": 32, "nextlayerid": 5, "nextobjectid": 4,
    "tilesets": [{"firstgid": 1, "name": "tower", "image": "../Tiles/tower.png", "imagewidth": 192,
                  "imageheight": 32, "tilewidth": 32, "tileheight": 32, "columns": 6, "tilecount": 6,
                  "margin": 0, "spacing": 0}],
    "layers": [
        {"id": 1, "name": "Background", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
         "opacity": 1, "visible": True, "data": background, "properties": props(sortingLayer="Background")},
        {"id": 4, "name": "Decorations", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
         "opacity": 1, "visible": True, "data": decorations, "properties": props(sortingLayer="Background")},
        {"id": 2, "name": "Ground", "type": "tilelayer", "width": W, "height": H, "x": 0, "y": 0,
         "opacity": 1, "visible": True, "data": ground,
         "properties": props(collision=True, layer="Ground", tag="Ground", sortingLayer="Ground")},
        {"id": 3, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "opacity": 1,
         "visible": True, "x": 0, "y": 0, "objects": objects},
    ],
}
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "Floor1.tmj")
with open(path, "w") as f:
    json.dump(tmj, f, separators=(",", ":"))
print("wrote", os.path.normpath(path))
