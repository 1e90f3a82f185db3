#!/usr/bin/env python3
"""Dresses the floors in their chapter's look, editing the maps in place: the chapter's tile set
(by reference: every chapter's set has the same tile ids), its parallax rows in place of the old
ones, its ambient motion over every room, glows at its lights (torches, windows, lava, the doors on the
way), and a few of the chapter's own decorations on the walls. Also writes a small gallery scene
for each chapter that has no floor yet (content/Scenes/ChapterGallery<Name>.tmj), for screenshots
and as a start for those floors.

Run it again after editing a floor in the level editor or after a merge: it first takes away
what it added before, so the result is the same however often it runs. It touches only tile set
references, the parallax objects, the Background and Decorations layers' wall tiles, and objects
it appends itself (all of type Effects/Chapters/...). The art itself comes from
generate_chapter_art.py.

    dress_chapter_floors.py [FloorN ...]     (default: every floor of a chapter, and the galleries)
"""
import json
import math
import os
import sys

from generate_chapter_art import AMBIENT, GUST_SECONDS, TILES

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))

# Which chapter each floor belongs to, for a checkout without content/Chapters.json (which wins
# when it is there: its chapters' "key" and "floors").
FLOOR_CHAPTERS = {"Floor1": "cursed_forest", "Floor2": "cursed_forest", "Floor3": "village",
                  "Floor4": "clock_tower", "Floor5": "clock_tower", "Floor6": "bridge", "Floor7": "cave",
                  "Floor8": "mountains", "Floor9": "castle_entrance"}
GALLERIES = {"ChapterGalleryMainTower": "main_tower", "ChapterGalleryBigRoom": "big_room",
             "ChapterGalleryBeastTower": "beast_tower"}

GID = {name: i + 1 for i, name in enumerate(TILES)}
ROWS = {"Sky": "Sky", "FarTowers": "Far", "NearWall": "Near", "Far": "Far", "Near": "Near"}
# Hung under the ceiling, or stood on the floor line.
HANGING = {"cursed_forest", "cave", "mountains", "castle_entrance", "big_room"}
# Chapters whose decoration moves: an object (a template of the chapter) in place of the tile,
# this many rows above where the tile would be (a gear stands up on the wall in the view; a
# banner hangs where it did), and the fields that set neighbours apart.
MOVING_DECOR = {"clock_tower": "Gear", "castle_entrance": "Banner"}
MOVING_DECOR_RISE = {"clock_tower": 4, "castle_entrance": 0}
DECOR_EVERY = 7        # columns between two decorations along a wall
GLOW_DECOR_EVERY = 11  # and between two of the chapter's lit pieces (candles, crystals, seams)
ALT_WALL_SHARE = 5     # one wall tile in this many is the worn variant


def chapter_template(key, name):
    return "Effects/Chapters/%s/%s" % (key, name)


def is_ours(obj):
    """An object this script appended (the parallax rows it only retypes, so they stay)."""
    kind = obj.get("type", "")
    return kind.startswith("Effects/Chapters/") and kind.rsplit("/", 1)[-1] not in ("Sky", "Far", "Near")


def spot(x, y):
    """A deterministic scatter: the same cells every run, without a random stream."""
    return (x * 73856093 ^ y * 19349663) & 0xFFFF


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def room_rect(obj):
    """A room's world rectangle (x0, y0, x1, y1) from its object and boundaryData."""
    b = json.loads(next(p["value"] for p in obj["properties"] if p["name"] == "boundaryData"))
    ox, oy = obj["x"] / 32, -obj["y"] / 32
    return (ox + b["boundaryX"]["min"], oy + b["boundaryY"]["min"], ox + b["boundaryX"]["max"],
            oy + b["boundaryY"]["max"])


def ambient_objects(key, rooms, place):
    for kind in AMBIENT[key]:
        name = kind[0].capitalize()
        path = os.path.join(CONTENT, "Resources", chapter_template(key, name) + ".json")
        with open(path) as f:
            fields = json.load(f)["components"][0]["fields"]
        base_area = fields["shapeSize"][0] * fields["shapeSize"][1]
        for i, (x0, y0, x1, y1) in enumerate(rooms):
            w, h = x1 - x0 - 1, y1 - y0 - 1
            rate = round(fields["emissionRate"] * w * h / base_area, 3)
            most = int(math.ceil(rate * fields["startLifetime"] * 1.25)) + 8
            if kind[0] in GUST_SECONDS:  # a gust's worth at most: it refills as they die
                most = max(1, int(round(rate * GUST_SECONDS[kind[0]])))
            place("%s%d" % (name, i + 1), chapter_template(key, name), (x0 + x1) / 2, (y0 + y1) / 2,
                  [prop("shapeSize", "string", json.dumps([w, h])), prop("emissionRate", "float", rate),
                   prop("maxParticles", "int", most)])


def redecorate(key, width, height, background, decorations, ground, doors_x):
    """Puts back the plain wall, then sprinkles the chapter's worn wall, its decoration and its
    lit piece over the wall, away from the doors. Answers the cells of the lit pieces."""
    wall, alt, decor, lit = GID["wall"], GID["wall_alt"], GID["decor"], GID["glow_decor"]
    for i, v in enumerate(background):
        if v == alt:
            background[i] = wall
    for i, v in enumerate(decorations):
        if v in (decor, lit):
            decorations[i] = 0

    def at(layer, x, y):
        return layer[y * width + x] if 0 <= x < width and 0 <= y < height else 0

    def free(x, y):
        return (at(background, x, y) == wall and not at(decorations, x, y) and not at(ground, x, y)
                and all(abs(x + 0.5 - d) > 2.5 for d in doors_x))

    lights, moving = [], []
    for y in range(height):
        for x in range(width):
            if at(background, x, y) == wall and spot(x, y) % ALT_WALL_SHARE == 0:
                background[y * width + x] = alt
    for y in range(height):
        for x in range(width):
            if not free(x, y):
                continue
            hung = at(ground, x, y - 1) != 0 and not at(ground, x, y + 1)
            stood = at(ground, x, y + 1) != 0
            if x % DECOR_EVERY == 3 and ((hung and key in HANGING) or (stood and key not in HANGING)):
                if key in MOVING_DECOR:
                    rise = MOVING_DECOR_RISE[key]
                    if free(x, y - rise):
                        moving.append((x, y - rise))
                else:
                    decorations[y * width + x] = decor
            elif x % GLOW_DECOR_EVERY == 6 and stood:
                decorations[y * width + x] = lit
                lights.append((x, y))
    return lights, moving


def dress(map_path, key):
    with open(map_path) as f:
        tmj = json.load(f)
    width, height = tmj["width"], tmj["height"]
    tmj["tilesets"] = [{"firstgid": 1, "source": "../Tiles/%s.json" % key}]
    layers = {l["name"]: l for l in tmj["layers"]}
    objects = next(l for l in tmj["layers"] if l["type"] == "objectgroup")["objects"]
    objects[:] = [o for o in objects if not is_ours(o)]
    for o in objects:
        row = o["type"].rsplit("/", 1)[-1]
        if (o["type"].startswith("Effects/Parallax/") or o["type"].startswith("Effects/Chapters/")) and row in ROWS:
            o["type"] = chapter_template(key, ROWS[row])
    next_id = max([o["id"] for o in objects] + [0]) + 1

    def place(name, kind, x, y, properties=None):
        nonlocal next_id
        objects.append({"id": next_id, "name": name, "type": kind, "x": round(x * 32, 3), "y": round(-y * 32, 3),
                        "width": 0, "height": 0, "point": True, "rotation": 0, "visible": True,
                        "properties": properties or []})
        next_id += 1

    doors = [o for o in objects if o["type"] in ("World/RoomDoor", "World/FloorDoor", "World/ArrivalDoor")]
    lights, moving = redecorate(key, width, height, layers["Background"]["data"], layers["Decorations"]["data"],
                        layers["Ground"]["data"], [o["x"] / 32 for o in doors])
    rooms = [room_rect(o) for o in objects if o["type"] in ("World/Room", "World/BossArena")]
    ambient_objects(key, rooms, place)
    n = 0
    for o in objects:
        if o["type"] == "Decor/TorchFlame":
            n += 1
            place("TorchGlow%d" % n, chapter_template(key, "TorchGlow"), o["x"] / 32, -o["y"] / 32 + 0.2)
    for (x, y) in lights:
        n += 1
        place("TorchGlow%d" % n, chapter_template(key, "TorchGlow"), x + 0.5, -y - 0.5)
    for i, (x, y) in enumerate(moving):
        # Each turning the other way from its neighbour, or stirring half a wave after it.
        if MOVING_DECOR[key] == "Gear":
            apart = [prop("rotationSpeed", "float", 24.0 if i % 2 else -24.0)]
        else:
            apart = [prop("entryState", "string", "Late" if i % 2 else "Idle")]
        place("%s%d" % (MOVING_DECOR[key], i + 1), chapter_template(key, MOVING_DECOR[key]), x + 0.5, -y - 0.5, apart)
    lava = [o for o in objects if o["type"] == "Hazards/LavaTank"]
    for i, o in enumerate(lava):
        place("LavaGlow%d" % (i + 1), "Effects/Chapters/LavaGlow", o["x"] / 32, -o["y"] / 32 + 0.5)
    data = layers["Background"]["data"]
    windows = [(i % width, i // width) for i, v in enumerate(data) if v == GID["wall_window"]]
    for i, (x, y) in enumerate(windows):
        place("WindowGlow%d" % (i + 1), chapter_template(key, "WindowGlow"), x + 0.5, -y - 0.5)
    # The way on is lit: every door forward (room doors and the floor door up).
    for i, o in enumerate(d for d in doors if d["type"] != "World/ArrivalDoor"):
        place("DoorGlow%d" % (i + 1), chapter_template(key, "DoorGlow"), o["x"] / 32, -o["y"] / 32 + 1.5)
    tmj["nextobjectid"] = next_id
    with open(map_path, "w") as f:
        json.dump(tmj, f, separators=(",", ":"))


def gallery(name, key):
    """One room of the chapter: a hall with its windows, torches and the hero, no doors."""
    w, h, floor_row, ceiling_row = 30, 16, 13, 2
    ground = [0] * (w * h)
    background = [0] * (w * h)
    decorations = [0] * (w * h)
    for y in range(h):
        for x in range(w):
            open_cell = ceiling_row <= y < floor_row and 1 <= x < w - 1
            i = y * w + x
            if open_cell:
                background[i] = GID["wall"]
            else:
                ground[i] = GID["brick_top"] if y == floor_row and 1 <= x < w - 1 else GID["brick"]
    for x in (10, 20):
        background[5 * w + x] = GID["wall_window"]
    for x in (8, 22):
        decorations[9 * w + x] = GID["torch"]
    for x in (4, 15, 26):
        for y in range(ceiling_row, floor_row):
            if not decorations[y * w + x]:
                decorations[y * w + x] = GID["pillar"]
    for y in range(8, floor_row):
        decorations[y * w + 12] = GID["ladder"]
    for x in range(17, 20):
        decorations[10 * w + x] = GID["platform"]
    decorations[(floor_row - 1) * w + 24] = GID["door"]
    objects = []

    def place(oname, kind, x, y, properties=None):
        objects.append({"id": len(objects) + 1, "name": oname, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                        "height": 0, "point": True, "rotation": 0, "visible": True, "properties": properties or []})

    hx, hy = 6, -floor_row
    place("Hero", "Player/Hero", hx, hy)
    place("Main Camera", "Game/MainCamera", hx + 4, hy + 2.625)
    for row in ("Sky", "Far", "Near"):
        place(row, chapter_template(key, row), hx, hy, [prop("lastpos", "string", json.dumps([hx, hy, 0]))])
    place("Room1", "World/Room", 0, -h, [prop("boundaryData", "string", json.dumps(
        {"boundaryX": {"min": 0, "max": w}, "boundaryY": {"min": 0, "max": h}}))])
    for i, x in enumerate((8, 22)):
        place("TorchFlame%d" % (i + 1), "Decor/TorchFlame", x + 0.5, -9 - 0.3)
    tmj = {
        "compressionlevel": -1, "height": h, "width": w, "infinite": False, "orientation": "orthogonal",
        "renderorder": "right-down", "tiledversion": "1.8.2", "version": "1.8", "type": "map",
        "tilewidth": 32, "tileheight": 32, "nextlayerid": 5, "nextobjectid": len(objects) + 1,
        "tilesets": [],
        "layers": [
            {"id": 1, "name": "Background", "type": "tilelayer", "width": w, "height": h, "x": 0, "y": 0,
             "opacity": 1, "visible": True, "data": background,
             "properties": [prop("sortingLayer", "string", "Background")]},
            {"id": 4, "name": "Decorations", "type": "tilelayer", "width": w, "height": h, "x": 0, "y": 0,
             "opacity": 1, "visible": True, "data": decorations,
             "properties": [prop("sortingLayer", "string", "Background")]},
            {"id": 2, "name": "Ground", "type": "tilelayer", "width": w, "height": h, "x": 0, "y": 0,
             "opacity": 1, "visible": True, "data": ground,
             "properties": [prop("collision", "bool", True), prop("layer", "string", "Ground"),
                            prop("tag", "string", "Ground"), prop("sortingLayer", "string", "Ground")]},
            {"id": 3, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "opacity": 1,
             "visible": True, "x": 0, "y": 0, "objects": objects,
             "properties": [prop("comment_Room1", "string",
                                 "A gallery of the chapter's tiles and light, to start its floors from.")]},
        ],
    }
    path = os.path.join(CONTENT, "Scenes", name + ".tmj")
    with open(path, "w") as f:
        json.dump(tmj, f, separators=(",", ":"))
    dress(path, key)


def floor_chapters():
    path = os.path.join(CONTENT, "Chapters.json")
    if not os.path.exists(path):
        return dict(FLOOR_CHAPTERS)
    with open(path) as f:
        data = json.load(f)
    chapters = data.get("chapters", []) if isinstance(data, dict) else data
    out = {}
    for c in chapters:
        for floor in c.get("floors", []):
            name = "Floor%d" % floor if isinstance(floor, int) else str(floor)
            if os.path.exists(os.path.join(CONTENT, "Scenes", name + ".tmj")):
                out[name] = c["key"]
    return out


def main(names):
    floors = floor_chapters()
    for name in names or sorted(floors) + sorted(GALLERIES):
        if name in GALLERIES:
            gallery(name, GALLERIES[name])
        elif name in floors:
            dress(os.path.join(CONTENT, "Scenes", name + ".tmj"), floors[name])
        else:
            sys.exit("dress_chapter_floors.py: %s is neither a floor of a chapter nor a gallery" % name)
        print("dressed", name)


if __name__ == "__main__":
    main(sys.argv[1:])
