#!/usr/bin/env python3
"""Writes content/Scenes/Bestiary.tmj, the designers' catalogue of the enemy roster: one long
room whose floor is a row of pens, one enemy in each, its name on a board above it; the hero
enters on the left and walks the gangway over the pens, looking down into them.

    python3 tools/make_bestiary.py

The gangway is the pens' roof, one tile thick, so nothing in a pen gets out and the hero can
watch each one safely; a fish man's leap and the fliers' swoops stop at it. One tile is one
unit; row r of the map spans y from -(r + 1) to -r."""
import json

from tiled_map import props, write_floor

# (name on the board, template, where in the pen: "floor" or "air", extra properties)
ROSTER = [
    ("Skeleton", "Enemies/Skeleton", "floor"),
    ("Skeleton Soldier", "Enemies/SkeletonSoldier", "floor"),
    ("Skeleton Shield", "Enemies/SkeletonSoldierShield", "floor"),
    ("Zombie", "Enemies/Zombie", "floor"),
    ("Parasite Zombie", "Enemies/ParasiteZombie", "floor"),
    ("Soldier", "Enemies/Soldier", "floor"),
    ("Wolf", "Enemies/Wolf", "floor"),
    ("Wolf Man", "Enemies/WolfMan", "floor"),
    ("Hell Hound", "Enemies/HellHound", "floor"),
    ("Hell Owl", "Enemies/HellOwl", "air"),
    ("Vampire Bat", "Enemies/VampireBat", "air"),
    ("Ghost Skeleton", "Enemies/GhostSkeleton", "air"),
    ("Ghostly Eyeball", "Enemies/GhostlyEyeball", "air"),
    ("Eyeball", "Enemies/Eyeball", "floor"),
    ("Slime", "Enemies/Slime", "floor"),
    ("Fish Man", "Enemies/FishMan", "floor"),
    ("Fly Demon", "Enemies/FlyDemon", "air"),
    ("Demon Head", "Enemies/DemonHead", "air"),
    ("Carnivorous Plant", "Enemies/CarnivorousPlant", "floor"),
    ("Dark Knight", "Enemies/DarkKnight", "floor"),
    ("Dark Axe Knight", "Enemies/DarkAxeKnight", "floor"),
    ("Light Axe Knight", "Enemies/LightAxeKnight", "floor"),
    ("Lance Knight", "Enemies/LanceKnight", "floor"),
]
# Those that walk a route of way points get one across their pen.
ROUTED = {"Enemies/DarkKnight": "wayPointManager", "Enemies/DarkAxeKnight": "wayPointManager",
          "Enemies/LightAxeKnight": "wayPointManager", "Enemies/Soldier": "patrolStateData.wayPointManager"}

PEN = 8            # tiles from one pen wall to the next
ENTRANCE = 10      # the landing the hero starts on
W = 2 + ENTRANCE + PEN * len(ROSTER) + 1 + 2
H = 15
GANGWAY_ROW, FLOOR_ROW = 8, 13  # the hero walks on y = -8, the pens' floor is y = -13
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH = 0, 1, 2, 3, 4, 5, 6

solid = [[True] * W for _ in range(H)]


def carve(x0, y0, x1, y1, value=False):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H:
                solid[y][x] = value


carve(2, 2, W - 3, GANGWAY_ROW - 1)  # the hall above the gangway
pens = []
for i in range(len(ROSTER)):
    x0 = 2 + ENTRANCE + i * PEN + 1   # first tile inside the pen; the wall is the tile before it
    carve(x0, GANGWAY_ROW + 1, x0 + PEN - 2, FLOOR_ROW - 1)
    pens.append((x0, x0 + PEN - 1))   # inside spans x0 .. x0 + PEN - 1 in world units

torches = set()
ground, background, decorations = [], [], []
for i, (x0, x1) in enumerate(pens):
    torches.add((x0 + 1, GANGWAY_ROW + 2))  # a light in each pen, by its wall
for y in range(H):
    for x in range(W):
        if solid[y][x]:
            ground.append(TOP if y > 0 and not solid[y - 1][x] else BRICK)
            background.append(EMPTY)
            decorations.append(EMPTY)
            continue
        ground.append(EMPTY)
        background.append(WINDOW if y == 4 and x % 12 == 6 else WALL)
        decorations.append(TORCH if (x, y) in torches else EMPTY)

objects = []


def place(name, kind, x, y, properties=None):
    objects.append({"id": len(objects) + 1, "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                    "height": 0, "point": True, "rotation": 0, "visible": True, "properties": properties or []})
    return len(objects)


gangway_y, floor_y = -GANGWAY_ROW, -FLOOR_ROW
place("Hero", "Player/Hero", 5, gangway_y)
place("Main Camera", "Game/MainCamera", 10, gangway_y + 2.625)
rect = json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": 0, "max": H}})
place("Bestiary", "World/Room", 0, -H, props(boundaryData=rect))
for (label, template, where), (x0, x1) in zip(ROSTER, pens):
    mid = (x0 + x1) / 2
    key = template.split("/")[-1]
    place("Sign" + key, "Enemies/BestiarySign", mid, gangway_y + 0.9, props(**{"UiText.text": label}))
    extra = []
    if template in ROUTED:
        route = place("Route" + key, "Enemies/Routes/PenRoute", mid, floor_y)
        extra.append({"name": ROUTED[template], "type": "object", "value": route})
    y = floor_y if where == "floor" else floor_y + 2.2
    place(key, template, mid - 1.5, y, extra)

write_floor("Bestiary", W, H, background, decorations, ground, objects,
            props(comment_Bestiary="The designers' catalogue: every enemy in a pen under the gangway, its name above "
                                   "it. Walk right along the gangway; nothing in a pen can reach the hero."))
