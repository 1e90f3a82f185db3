"""What Floors 12 and 13 share beyond tower_floor.TowerFloor: rooms whose floor line and ceiling
are their own (the big room climbs, so its halls stand at different heights), doorways at a
given floor row, ladders, the floating vehicle on a route of its own, and a room's enemies
asleep under one activator until the hero walks in.

One tile is one unit; row r spans y from -(r + 1) to -r, so a thing standing on floor row r is
placed at y = -r."""
import json
import os

from floor_enemies import wake_room
import tower_floor
from tiled_map import props


def hall_at(f, x0, x1, floor_row, ceiling_row, comment=None, view_rows=None):
    """A room spanning x0 to x1 like TowerFloor.hall, open from `ceiling_row` down to its own
    floor line `floor_row`. The camera keeps to the room's rows (from two above the ceiling to
    three below the floor, or `view_rows`) so it never shows the bricks of a room above or below."""
    f.carve(x0 + 1, ceiling_row, x1 - 2, floor_row - 1)
    name = f.room(x0, x1, comment)
    top, bottom = view_rows or (max(0, ceiling_row - 2), min(f.h, floor_row + 3))
    for o in f.objects:
        if o["name"] == name:
            for p in o["properties"]:
                if p["name"] == "boundaryData":
                    p["value"] = json.dumps({"boundaryX": {"min": 0, "max": x1 - x0},
                                             "boundaryY": {"min": f.h - bottom, "max": f.h - top}})
    return name


def doorway_at(f, x, floor_row, name):
    """The room door through the wall between two rooms at x, on floor row `floor_row`."""
    f.carve(x - 1, floor_row - 3, x, floor_row - 1)
    return f.place(name, "World/RoomDoor", x, -floor_row)


# Patrollers walk a route placed with them; the rest need none.
ROUTED = {"Soldier": "patrolStateData.wayPointManager"}


def room_enemies(f, room, x0, x1, bottom, height, enemies):
    """Places `enemies` [(template, x, y, {field: value})] asleep until the hero is inside the
    zone from x0 to x1, `height` up from y = `bottom`; returns their names."""
    def fields(enemy):
        given = enemy[3] if len(enemy) > 3 else {}
        return [{"name": k, "type": "string" if isinstance(v, str) else "float", "value": v} for k, v in given.items()]
    return wake_room(f.place, room, x0, x1, bottom, height, [(*e[:3], fields(e)) for e in enemies], ROUTED)

LADDER_TILE = 7  # the tower tile set's ladder


def ladder(f, name, col, bottom, top, width=1.0):
    """A ladder up column `col` from y = `bottom` to y = `top`: its trigger, and its tiles, which
    write() draws on the Decorations layer."""
    f.place(name, "World/Ladder", col + 0.5, bottom,
            [{"name": "BoxCollider2D.size", "type": "string", "value": "[%g, %g]" % (width, top - bottom)},
             {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % ((top - bottom) / 2)}])
    if not hasattr(f, "ladder_tiles"):
        f.ladder_tiles = set()
    for row in range(int(round(-top)), int(-bottom) + 1):
        f.ladder_tiles.add((col, row))


def write(f):
    """Writes the floor as TowerFloor.write does, with its ladders drawn."""
    f.write()
    tiles = getattr(f, "ladder_tiles", set())
    if not tiles:
        return
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", f.name + ".tmj")
    with open(path) as fh:
        tmj = json.load(fh)
    for layer in tmj["layers"]:
        if layer["name"] == "Decorations":
            for col, row in tiles:
                layer["data"][row * f.w + col] = LADDER_TILE
    with open(path, "w") as fh:
        json.dump(tmj, fh, separators=(",", ":"))


def floating_vehicle(f, name, near, far, y):
    """A floating vehicle waiting at `near` that sets off once the hero is aboard and stops at `far`."""
    return tower_floor.floating_vehicle(f, name, near, far, y, name + "Route", f.name + "Crossing")


__all__ = ["hall_at", "doorway_at", "room_enemies", "ladder", "write", "floating_vehicle", "props"]
