#!/usr/bin/python3
"""A floor drawn whole at a small scale, for designers: its tiles (each in its tile's own
colour), its rooms outlined and named, doors, ladders, enemies (a mark and the kind), pick-ups,
and the path of the floor's recorded run over it.

    tools/floor_map.py Floor4 floor4.png [--scale 8] [--recording FILE | --no-path]
    tools/floor_map.py all maps/          (Floor1.png ... Floor14.png)

The run is tests/fixtures/Floor<N>Run.rec, else another recording that starts on the floor
(a boss fight's), else the tower's session (TowerRun.rec); it is replayed headless by the game (build/release/app/nightspire, or
NIGHTSPIRE_BUILD_DIR's), which writes the hero's position every frame."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "Scenes")
FIXTURES = os.path.join(ROOT, "tests", "fixtures")

BACKDROP = (18, 16, 24)
ROOM = (240, 220, 120)
DOOR = (90, 200, 255)
FLOOR_DOOR = (120, 255, 160)
LADDER = (200, 140, 60)
ENEMY = (255, 70, 70)
BOSS = (255, 40, 200)
PICKUP = (255, 240, 90)
HAZARD = (255, 140, 0)
PATH = (255, 255, 255)


def fail(message):
    print("floor_map: " + message, file=sys.stderr)
    sys.exit(1)


def read_map(floor):
    path = os.path.join(SCENES, floor + ".tmj")
    if not os.path.exists(path):
        fail(f"{path}: no such floor")
    try:
        with open(path) as f:
            tmj = json.load(f)
    except ValueError as e:
        fail(f"{path}: not a map ({e})")
    for field in ("width", "height", "tilewidth", "tileheight", "layers"):
        if field not in tmj:
            fail(f"{path}: the field {field} is missing")
    return path, tmj


def tile_colours(tmj, map_path):
    """gid -> the mean colour of that tile in its tileset's image."""
    colours = {}
    for ts in tmj.get("tilesets", []):
        image = ts.get("image")
        if not image:
            continue
        file = os.path.normpath(os.path.join(os.path.dirname(map_path), image))
        if not os.path.exists(file):
            continue
        sheet = Image.open(file).convert("RGBA")
        tw, th = ts.get("tilewidth", 32), ts.get("tileheight", 32)
        columns = ts.get("columns") or max(1, sheet.width // tw)
        for i in range(ts.get("tilecount", columns * (sheet.height // th))):
            x, y = (i % columns) * tw, (i // columns) * th
            tile = sheet.crop((x, y, x + tw, y + th)).resize((1, 1), Image.BOX).getpixel((0, 0))
            colours[ts["firstgid"] + i] = tile
    return colours


def prop(obj, name, default=None):
    for p in obj.get("properties", []):
        if p.get("name") == name:
            return p.get("value")
    return default


def numbers(text, count):
    """'[1, 6.9]' -> [1.0, 6.9]; None when it is not `count` numbers."""
    try:
        values = json.loads(text) if isinstance(text, str) else text
        if isinstance(values, list) and len(values) == count and all(isinstance(v, (int, float)) for v in values):
            return [float(v) for v in values]
    except ValueError:
        pass
    return None


def kind_of(template):
    return template.split("/")[-1]


def find_recording(floor):
    """The floor's own run, else a run that starts on it and climbs out (a boss fight's, a
    run to the next floor), else any that starts on it."""
    own = os.path.join(FIXTURES, floor + "Run.rec")
    if os.path.exists(own):
        return own
    starting = []
    for name in sorted(os.listdir(FIXTURES)):
        if not name.endswith(".rec"):
            continue
        with open(os.path.join(FIXTURES, name)) as f:
            try:
                header = json.loads(f.readline())
            except ValueError:
                continue
        if isinstance(header, dict) and header.get("scene") == floor:
            starting.append(name)
    starting.sort(key=lambda n: 0 if ("Fight" in n or (floor + "To") in n) else 1)
    if starting:
        return os.path.join(FIXTURES, starting[0])
    # The whole tower's session passes every floor.
    session = os.path.join(FIXTURES, "TowerRun.rec")
    return session if os.path.exists(session) else None


def replay_path(floor, recording):
    """The hero's positions (world units) on the floor while the recording replays."""
    build = os.environ.get("NIGHTSPIRE_BUILD_DIR", os.path.join(ROOT, "build", "release"))
    game = os.path.join(build, "app", "nightspire")
    if not os.path.exists(game):
        fail(f"{game}: build the game first (./run --help builds it)")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "path.txt")
        run = subprocess.run([game, "--headless", "--replay", recording, "--hero-path", out, "--log", ""],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            fail(f"replaying {recording} failed: {run.stderr.strip()[-400:]}")
        points = []
        with open(out) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3 and parts[0] == floor:
                    points.append((float(parts[1]), float(parts[2])))
        return points


def draw(floor, tmj, map_path, scale, path):
    w, h = tmj["width"], tmj["height"]
    tw, th = tmj["tilewidth"], tmj["tileheight"]
    image = Image.new("RGB", (w * scale, h * scale), BACKDROP)
    d = ImageDraw.Draw(image)
    font = ImageFont.load_default()
    colours = tile_colours(tmj, map_path)

    def at(x, y):  # world units -> image pixels (world y points up, the map's down)
        return x * scale, -y * scale

    for layer in tmj["layers"]:
        if layer.get("type") != "tilelayer" or not isinstance(layer.get("data"), list):
            continue
        ground = layer.get("name") == "Ground"
        dim = 1.0 if ground else 0.45  # the walls and floors stand out over what is behind
        lw = layer.get("width", w)
        for i, gid in enumerate(layer["data"]):
            gid &= 0x1FFFFFFF
            if not gid:
                continue
            c = colours.get(gid, (120, 120, 130, 255))
            if len(c) == 4 and c[3] == 0:
                continue
            col, row = i % lw, i // lw
            fill = tuple(int(v * dim) for v in c[:3])
            d.rectangle([col * scale, row * scale, (col + 1) * scale - 1, (row + 1) * scale - 1], fill=fill)

    objects = [o for layer in tmj["layers"] if layer.get("type") == "objectgroup" for o in layer.get("objects", [])]
    # A boss is named by the activator that spawns it at its spawn point.
    bosses = {}
    for o in objects:
        spawn, boss = prop(o, "spawnTransform"), prop(o, "enemyGameObject")
        if spawn is not None and isinstance(boss, str):
            bosses[spawn] = kind_of(boss)
    labels = []
    for o in objects:
        t = o.get("type") or o.get("class") or ""
        # The foot point, as the game places an object: the bottom centre of its rectangle.
        x = (o.get("x", 0) + o.get("width", 0) / 2) / tw
        y = -(o.get("y", 0) + o.get("height", 0)) / th
        px, py = at(x, y)
        if t in ("World/Room", "World/BossArena"):
            try:
                b = json.loads(prop(o, "boundaryData", "{}"))
                x0, x1 = x + b["boundaryX"]["min"], x + b["boundaryX"]["max"]
                y0, y1 = y + b["boundaryY"]["min"], y + b["boundaryY"]["max"]
            except (ValueError, KeyError, TypeError):
                continue
            (ax, ay), (bx, by) = at(x0, y1), at(x1, y0)
            d.rectangle([ax, ay, bx - 1, by - 1], outline=BOSS if t == "World/BossArena" else ROOM, width=2)
            labels.append((ax + 4, ay + 3, o.get("name") or kind_of(t), ROOM))
        elif t == "World/Ladder":
            size = numbers(prop(o, "BoxCollider2D.size"), 2) or [1, 1]
            off = numbers(prop(o, "BoxCollider2D.offset"), 2) or [0, 0]
            cx, cy = x + off[0], y + off[1]
            (ax, ay), (bx, by) = at(cx - size[0] / 2, cy + size[1] / 2), at(cx + size[0] / 2, cy - size[1] / 2)
            d.rectangle([ax, ay, bx, by], outline=LADDER, width=2)
            for k in range(int(size[1] * 2)):
                ry = ay + (k + 0.5) * (by - ay) / (size[1] * 2)
                d.line([ax, ry, bx, ry], fill=LADDER)
        elif t in ("World/RoomDoor", "World/ArrivalDoor", "World/FloorDoor"):
            colour = DOOR if t == "World/RoomDoor" else FLOOR_DOOR
            d.rectangle([px - scale * 0.5, py - scale * 2, px + scale * 0.5, py], outline=colour, width=2)
            if t != "World/RoomDoor":
                labels.append((px + scale, py - scale * 2, "arrival" if t == "World/ArrivalDoor" else "door up", colour))
        elif t.startswith("Enemies/") and not t.startswith(("Enemies/RoomActivator", "Enemies/Routes/")):
            r = max(3, scale * 0.45)
            d.polygon([(px, py - 2 * r), (px - r, py), (px + r, py)], fill=ENEMY)
            labels.append((px + r + 1, py - 2 * r - 4, kind_of(t), ENEMY))
        elif t == "Bosses/BossSpawnPoint":
            r = scale
            d.ellipse([px - r, py - 2 * r, px + r, py], fill=BOSS)
            labels.append((px + r + 1, py - 2 * r - 4, bosses.get(o.get("id"), o.get("name") or "boss"), BOSS))
        elif t.startswith("Bosses/"):  # the pieces of a boss's arena
            d.rectangle([px - scale / 2, py - scale / 2, px + scale / 2, py], outline=BOSS)
        elif t.startswith(("PowerUps/", "Collectables/", "ItemHolders/")):
            r = max(2, scale * 0.35)
            d.rectangle([px - r, py - 2 * r, px + r, py], fill=PICKUP)
            labels.append((px + r + 1, py - 2 * r - 2, kind_of(t), PICKUP))
        elif t.startswith("Hazards/"):
            d.line([px - scale, py, px + scale, py], fill=HAZARD, width=3)

    if len(path) > 1:
        d.line([at(x, y) for x, y in path], fill=PATH, width=1)
    # Labels stack upwards out of each other's way, so neighbours stay legible.
    taken = []
    for lx, ly, text, colour in labels:
        x0, y0, x1, y1 = d.textbbox((lx, ly), text, font=font)
        shift = 0
        while any(x0 < bx1 and bx0 < x1 and y0 - shift < by1 and by0 < y1 - shift for bx0, by0, bx1, by1 in taken):
            shift += 4
        taken.append((x0, y0 - shift, x1, y1 - shift))
        d.text((lx + 1, ly + 1 - shift), text, fill=(0, 0, 0), font=font)
        d.text((lx, ly - shift), text, fill=colour, font=font)
    d.text((4, image.height - 14), f"{floor}: {len(path)} frames of the run" if path else f"{floor}: no run", fill=PATH, font=font)
    return image


def draw_floor(floor, out, scale, recording=None, no_path=False, path_required=True):
    map_path, tmj = read_map(floor)
    path = []
    if not no_path:
        recording = recording or find_recording(floor)
        if recording and not os.path.exists(recording):
            fail(f"{recording}: no such recording")
        if recording:
            path = replay_path(floor, recording)
        if path_required and not recording:
            fail(f"no recording starts on {floor} (tests/fixtures/{floor}Run.rec); --no-path draws it without")
        if path_required and not path:
            fail(f"{recording}: the hero never stood on {floor} while it replayed")
    draw(floor, tmj, map_path, scale, path).save(out)
    print(f"{out}: {floor}, {tmj['width']}x{tmj['height']} tiles, {len(path)} positions of the run")


def main():
    ap = argparse.ArgumentParser(description="Draw a floor whole, with its recorded run's path.")
    ap.add_argument("floor", help="the floor's scene, Floor1 to Floor14; or all, for every floor of the tower")
    ap.add_argument("out", help="the PNG to write (with all: the folder of Floor1.png ... Floor14.png)")
    ap.add_argument("--scale", type=int, default=8, help="pixels per tile (default 8)")
    ap.add_argument("--recording", help="the run to draw (default: the floor's own recording)")
    ap.add_argument("--no-path", action="store_true", help="draw the floor without a run")
    a = ap.parse_args()
    if not 2 <= a.scale <= 64:
        fail("--scale: expected 2 to 64 pixels a tile")
    if a.floor == "all":
        # Every floor, each with the path of whatever run there is of it.
        os.makedirs(a.out, exist_ok=True)
        for n in range(1, 15):
            floor = f"Floor{n}"
            draw_floor(floor, os.path.join(a.out, floor + ".png"), a.scale, no_path=a.no_path, path_required=False)
        return
    draw_floor(a.floor, a.out, a.scale, a.recording, a.no_path)


if __name__ == "__main__":
    main()
