"""A builder for the tower's upper floors: a row of rooms carved out of solid brick, the hero's
start with its arrival door, the floor door up, boss arenas with their doors and activators, and
the decorations every floor has (windows, torches with their flames, pillars, openings onto the
night). Each floor script under tools/ (make_floor4.py and up, and the one-room showcases)
describes its rooms with it and writes its map; what a floor needs beyond this (enemies, traps,
bosses) it places itself.

One tile is one unit; row r of the map spans y from -(r + 1) to -r, as in the other floor
scripts, so a thing standing on the floor line of row FLOOR_ROW is placed at y = -FLOOR_ROW."""
import json
import os

from floor_effects import PARALLAX, open_wall
from tiled_map import props, write_floor

EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH = 0, 1, 2, 3, 4, 5, 6
FLOOR_ROW = 13     # the floor line, y = -13
CEILING_ROW = 2    # the first open row under the ceiling


class TowerFloor:
    def __init__(self, name, width, height=16):
        self.name, self.w, self.h = name, width, height
        self.floor_y = -FLOOR_ROW
        self.solid = [[True] * width for _ in range(height)]
        self.torches, self.windows, self.pillars, self.openings = set(), set(), set(), []
        self.objects, self.notes = [], {}

    # --- shape -------------------------------------------------------------------------------
    def carve(self, x0, y0, x1, y1, value=False):
        """Opens (or, with value=True, fills) the tiles x0..x1, rows y0..y1, inclusive."""
        for y in range(max(0, y0), min(self.h - 1, y1) + 1):
            for x in range(max(0, x0), min(self.w - 1, x1) + 1):
                self.solid[y][x] = value

    def hall(self, x0, x1, comment=None):
        """A room spanning world x0 to x1: its first and last tile columns stay brick as its walls
        (two neighbouring halls share a wall two tiles thick, which doorway(x1) cuts), the rest is
        open from floor to ceiling; the camera frames the whole span."""
        self.carve(x0 + 1, CEILING_ROW, x1 - 2, FLOOR_ROW - 1)
        return self.room(x0, x1, comment)

    def room(self, x0, x1, comment=None, name=None):
        name = name or "Room%d" % (sum(1 for o in self.objects if o["type"] in ("World/Room", "World/BossArena")) + 1)
        self.place(name, "World/Room", x0, -self.h, props(boundaryData=self.rectangle(x0, x1)))
        if comment:
            self.notes["comment_" + name] = comment
        return name

    def pit(self, x0, x1, depth=None):
        """Opens the floor from x0 to x1 down to the bottom of the map (or `depth` rows)."""
        bottom = self.h - 1 if depth is None else FLOOR_ROW + depth - 1
        self.carve(x0, FLOOR_ROW, x1, bottom)

    def doorway(self, x):
        """Cuts the two wall tiles either side of the boundary x between two rooms, three tiles
        high, where a room door stands."""
        self.carve(x - 1, FLOOR_ROW - 3, x, FLOOR_ROW - 1)

    def rectangle(self, x0, x1):
        return json.dumps({"boundaryX": {"min": 0, "max": x1 - x0}, "boundaryY": {"min": 0, "max": self.h}})

    # --- objects -----------------------------------------------------------------------------
    def place(self, name, kind, x, y, properties=None, rotation=0):
        """Places a template (its path under content/Resources, without .json) with its foot point
        at world (x, y), turned by `rotation` degrees; returns its id."""
        oid = len(self.objects) + 1
        self.objects.append({"id": oid, "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                             "height": 0, "point": True, "rotation": rotation, "visible": True,
                             "properties": properties or []})
        return oid

    def start(self, x=6, level_name=None, music=None):
        """The hero at the arrival door, the camera, the parallax sky and the floor's music."""
        y = self.floor_y
        self.place("Hero", "Player/Hero", x, y)
        self.place("Main Camera", "Game/MainCamera", x + 4, y + 2.625)
        self.place("ArrivalDoor", "World/ArrivalDoor", x, y)
        for path in PARALLAX:
            self.place(path.split("/")[-1], path, x, y,
                       [{"name": "lastpos", "type": "string", "value": json.dumps([x, y, 0])}])
        if music:
            self.place("LevelManager", "Game/LevelManager", x, y,
                       [{"name": "levelName", "type": "string", "value": level_name or ""},
                        {"name": "levelMusic", "type": "string", "value": music}])

    def exit_door(self, x):
        """The floor door up: it leads to the floor after this one."""
        return self.place("ExitDoor", "World/FloorDoor", x, self.floor_y)

    def boss_arena(self, x0, x1, battle, boss, spawn, activator_x, potions=(), restock=8,
                   supply="PowerUps/PotionPickUp", supply_up=0):
        """A boss arena spanning x0 to x1 like a hall, its door at x0 locking behind the hero and a
        far door at x1 authored shut; both open when the boss is gone. `battle` is the battle zone's
        (x0, x1), `boss` the boss template (e.g. "Bosses/Medusa"), `spawn` where it appears. A
        potion (or the `supply` template, `supply_up` above the floor) lies at each x of `potions`,
        and one taken comes back `restock` seconds later while the boss lives. Returns the ids of the arena door and the far door."""
        self.carve(x0 + 1, CEILING_ROW, x1 - 2, FLOOR_ROW - 1)
        self.doorway(x0)
        self.doorway(x1)
        y = self.floor_y
        door = self.place("ArenaDoor", "World/RoomDoor", x0, y)
        far = self.place("ArenaFarDoor", "World/RoomDoor", x1, y, props(**{"RoomDoor.active": False}))
        zone = json.dumps({"boundaryX": {"min": battle[0] - x0, "max": battle[1] - x0},
                           "boundaryY": {"min": 0, "max": self.h}})
        self.place("Arena", "World/BossArena", x0, -self.h,
                   [{"name": "boundaryData", "type": "string", "value": self.rectangle(x0, x1)},
                    {"name": "boundaryBossData", "type": "string", "value": zone},
                    {"name": "roomDoor", "type": "object", "value": door}])
        spawn_id = self.place("BossSpawn", "Bosses/BossSpawnPoint", spawn[0], spawn[1])
        self.place("BossFight", "World/BossFightActivator", activator_x, y,
                   [{"name": "roomDoor", "type": "object", "value": door},
                    {"name": "spawnTransform", "type": "object", "value": spawn_id},
                    {"name": "enemyGameObject", "type": "string", "value": boss},
                    {"name": "bossMusic", "type": "string", "value": "Music/boss_theme.ogg"}])
        self.place("ArenaOpener", "BossArenaOpener", x0 + 2, y,
                   [{"name": "roomDoors", "type": "string", "value": json.dumps(["ArenaDoor", "ArenaFarDoor"])}])
        if potions:
            places = [[x - potions[0], 0] for x in potions]
            self.place("ArenaSupply", "BossArenaSupply", potions[0], y + supply_up,
                       [{"name": "pickUp", "type": "string", "value": supply},
                        {"name": "places", "type": "string", "value": json.dumps(places)},
                        {"name": "restockSeconds", "type": "float", "value": restock}])
        return door, far

    # --- writing -----------------------------------------------------------------------------
    def write(self):
        ground, background, decorations = [], [], []
        for y in range(self.h):
            for x in range(self.w):
                if self.solid[y][x]:
                    ground.append(TOP if y > 0 and not self.solid[y - 1][x] else BRICK)
                    background.append(EMPTY)
                    decorations.append(EMPTY)
                    continue
                ground.append(EMPTY)
                background.append(WINDOW if (x, y) in self.windows else WALL)
                decorations.append(TORCH if (x, y) in self.torches
                                   else (PILLAR if x in self.pillars else EMPTY))
        open_wall(background, self.w, self.openings, WALL, EMPTY)
        for i, (col, row) in enumerate(sorted(self.torches)):
            # Over the torch tile's flame, three quarters up the tile.
            self.place("TorchFlame%d" % (i + 1), "Decor/TorchFlame", col + 0.5, -row - 0.3)
        write_floor(self.name, self.w, self.h, background, decorations, ground, self.objects, props(**self.notes))


def vehicle_route(name, points):
    """Writes a way-point template under Resources/Vehicles (its children are the points, as
    offsets from where it is placed); returns its resource path."""
    path = "Vehicles/" + name
    children = [{"name": "P%d" % i, "position": [round(x, 3), round(y, 3)]} for i, (x, y) in enumerate(points)]
    file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", path + ".json")
    with open(file, "w") as fh:
        json.dump({"name": name, "components": [{"type": "WayPointManager"}], "children": children}, fh, indent=1)
    return path


def floating_vehicle(f, name, near, far, y, route_object, route_template, skin="Skin2"):
    """A floating vehicle waiting at `near` that sets off once the hero is aboard and stops at
    `far`, on a route (the template `route_template`, placed as `route_object`); returns its id."""
    route_id = f.place(route_object, vehicle_route(route_template, [(0, 0), (far - near, 0)]), near, y)
    return f.place(name, "Vehicles/FloatingVehicle", near, y,
                   [{"name": "floatingVehicleType", "type": "string", "value": "FollowPathActivateByPlayer"},
                    {"name": "vehicleWeight", "type": "string", "value": "Middle"},
                    {"name": "centerMassType", "type": "string", "value": "CentralEasy"},
                    {"name": "vehicleSkinId", "type": "string", "value": skin},
                    {"name": "followPointsInLoop", "type": "bool", "value": True},
                    {"name": "stopOnFinalWayPoint", "type": "bool", "value": True},
                    {"name": "wayPointManager", "type": "object", "value": route_id}])


def chapter_of(name):
    """The chapter's (name, music) of a floor, from content/Chapters.json."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Chapters.json")
    with open(path) as f:
        for chapter in json.load(f)["chapters"]:
            if int(name[len("Floor"):]) in chapter["floors"]:
                return chapter["name"], chapter["music"]
    return None, None


def placeholder(name):
    """A quiet room with its arrival door and the door up, in its chapter's music, standing in
    for a floor until its content is made (the door up from the top floor ends the game)."""
    f = TowerFloor(name, 30)
    f.hall(0, 30, "A frame for the scene loader: the floor's rooms come with the tower's content.")
    f.torches |= {(8, 9), (22, 9)}
    f.windows |= {(10, 5), (20, 5)}
    level, music = chapter_of(name)
    f.start(level_name=level, music=music)
    f.exit_door(24)
    f.write()
