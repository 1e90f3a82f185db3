"""Medusa's arena at the end of Floor3.

`add_medusa_arena()` reads the Floor3 that make_floors.py has just written and widens it to the
right, keeping everything already there (the rooms before it and whatever was placed in them):

  (last room)  its right wall gets the door into the arena
  Arena        thirty wide: Medusa's battle zone; the activator a few steps in makes her appear
  Landing      past the arena's far door, which stays shut until she is dead: the floor door up

The arena door locks behind the hero on entering (the arena's own door), the far door is
authored shut, and both open when she has been removed. The arena is the same wherever the
rooms before it end: everything in it is placed from its left edge, so her fight stays as it
was tuned. One tile is one unit; row r of the map spans y from -(r + 1) to -r, as in the other
floor scripts."""
import json
import os

from floor_effects import open_wall
from tiled_map import props, write_floor

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes")
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH = 0, 1, 2, 3, 4, 5, 6

ARENA_W = 30         # the arena room
BATTLE = (2, 28)     # the battle zone in it: the camera narrows to it
LANDING_W = 22       # the landing past it
FLOOR_ROW = 13       # the floor line, y = -13, as in the rooms before
CEILING_ROW = 2


def add_medusa_arena():
    """Floor3's arena and landing; tools/make_floor4.py writes the floor they lead to."""
    extend_floor3()


def extend_floor3():
    path = os.path.join(SCENES, "Floor3.tmj")
    with open(path) as f:
        tmj = json.load(f)
    before = tmj["width"]  # the rooms before it end where the arena begins
    a = before  # the arena's left edge: everything in it is placed from here
    ARENA = (a, a + ARENA_W)
    LANDING = (ARENA[1], ARENA[1] + LANDING_W)
    h = tmj["height"]
    if h != 16:
        raise SystemExit("Floor3.tmj is %d tall, the arena expects 16" % h)
    w = LANDING[1]
    layers = {layer["name"]: layer for layer in tmj["layers"]}
    old_ground = layers["Ground"]["data"]
    old_back = layers["Background"]["data"]
    old_decor = layers["Decorations"]["data"]

    solid = [[True] * w for _ in range(h)]
    for y in range(h):
        for x in range(before):
            solid[y][x] = old_ground[y * before + x] != EMPTY

    def carve(x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                solid[y][x] = False

    # The last room's right wall thins to one tile, so the door between the rooms goes through two.
    carve(before - 2, CEILING_ROW, before - 2, FLOOR_ROW - 1)
    carve(ARENA[0] + 1, CEILING_ROW, ARENA[1] - 2, FLOOR_ROW - 1)
    carve(LANDING[0] + 1, CEILING_ROW, LANDING[1] - 3, FLOOR_ROW - 1)
    doors = [("ArenaDoor", ARENA[0]), ("ArenaFarDoor", LANDING[0])]
    for _, x in doors:
        carve(x - 1, FLOOR_ROW - 3, x, FLOOR_ROW - 1)

    torches = {(a + 6, 9), (a + 23, 9), (a + 35, 9), (a + 47, 9)}  # clear of where she appears
    windows = {(a + 11, 5), (a + 20, 5), (a + 40, 5)}
    pillars = {a + 4, a + 26}
    ground, background, decorations = [], [], []
    for y in range(h):
        for x in range(w):
            if solid[y][x]:
                ground.append(TOP if y > 0 and not solid[y - 1][x] else BRICK)
                background.append(EMPTY)
                decorations.append(EMPTY)
            elif x < before and old_ground[y * before + x] == EMPTY:
                ground.append(EMPTY)  # the rooms before as they were
                background.append(old_back[y * before + x])
                decorations.append(old_decor[y * before + x])
            else:
                ground.append(EMPTY)
                background.append(WINDOW if (x, y) in windows else WALL)
                decorations.append(TORCH if (x, y) in torches else (PILLAR if x in pillars else EMPTY))
    open_wall(background, w, [(a + 13, 3, a + 17, 6), (a + 42, 4, a + 45, 7)], WALL, EMPTY)

    objects = layers["Objects"]["objects"]
    next_id = [max(o["id"] for o in objects) + 1]

    def place(name, kind, x, y, properties=None):
        objects.append({"id": next_id[0], "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                        "height": 0, "point": True, "rotation": 0, "visible": True,
                        "properties": properties or []})
        next_id[0] += 1
        return next_id[0] - 1

    floor_y = -FLOOR_ROW
    # The floor door up leaves the hall for the landing past the arena.
    objects[:] = [o for o in objects if o["name"] != "ExitDoor"]
    door_ids = {"ArenaDoor": place("ArenaDoor", "World/RoomDoor", ARENA[0], floor_y)}
    door_ids["ArenaFarDoor"] = place("ArenaFarDoor", "World/RoomDoor", LANDING[0], floor_y,
                                     props(**{"RoomDoor.active": False}))

    def rectangle(x0, x1):
        return json.dumps({"boundaryX": {"min": 0, "max": x1 - x0}, "boundaryY": {"min": 0, "max": h}})

    battle = json.dumps({"boundaryX": {"min": BATTLE[0], "max": BATTLE[1]},
                         "boundaryY": {"min": 0, "max": h}})
    place("Arena", "World/BossArena", ARENA[0], -h,
          [{"name": "boundaryData", "type": "string", "value": rectangle(*ARENA)},
           {"name": "boundaryBossData", "type": "string", "value": battle},
           {"name": "roomDoor", "type": "object", "value": door_ids["ArenaDoor"]}])
    place("Landing", "World/Room", LANDING[0], -h,
          [{"name": "boundaryData", "type": "string", "value": rectangle(*LANDING)}])
    spawn = place("MedusaSpawn", "Bosses/BossSpawnPoint", a + 17, -8.4)
    place("MedusaFight", "World/BossFightActivator", a + 8, floor_y,
          [{"name": "roomDoor", "type": "object", "value": door_ids["ArenaDoor"]},
           {"name": "spawnTransform", "type": "object", "value": spawn},
           {"name": "enemyGameObject", "type": "string", "value": "Bosses/Medusa"},
           {"name": "bossMusic", "type": "string", "value": "Music/boss_theme.ogg"}])
    place("ArenaOpener", "BossArenaOpener", ARENA[0] + 2, floor_y,
          [{"name": "roomDoors", "type": "string", "value": json.dumps(["ArenaDoor", "ArenaFarDoor"])}])
    # Potions: by the arena's door, before the activator, and more along her floor to refill
    # from during the fight (a pick-up sets the hero's potions to its own three).
    for i, x in enumerate((a + 4, a + 14, a + 22, a + 10, a + 18, a + 26)):
        place("ArenaPotions%d" % (i + 1), "PowerUps/PotionPickUp", x, floor_y)
    # Two hearts by the far wall, where she drives a hero who is losing.
    for i, x in enumerate((a + 24.5, a + 26.5)):
        place("ArenaHeart%d" % (i + 1), "Collectables/Heart", x, floor_y + 0.3)
    place("ExitDoor", "World/FloorDoor", a + 44, floor_y)
    # The flames over the new torches, numbered after the hall's.
    flames = sum(1 for o in objects if o["type"] == "Decor/TorchFlame")
    for i, (col, row) in enumerate(sorted(torches)):
        place("TorchFlame%d" % (flames + i + 1), "Decor/TorchFlame", col + 0.5, -row - 0.3)

    notes = {p["name"]: p["value"] for p in layers["Objects"].get("properties", [])}
    notes["comment_Arena"] = ("Medusa's arena: she appears when the hero passes the activator, and both doors "
                              "stay shut until she has burst.")
    notes["comment_Landing"] = "A quiet landing after the boss, with the door up."
    write_floor("Floor3", w, h, background, decorations, ground, objects, props(**notes))
