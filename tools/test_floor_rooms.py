"""Checks of Floors 2 and 3 against the floor design guide's countable rules, read from the
committed maps: five to ten rooms; a room with enemies has two to five; a room with three or
more enemies, and a boss arena, has a heart or a power-up in it or in the room before; the
room before the boss arena, or the one with the floor door, has no enemy.
python3 -m unittest discover -s tools -p 'test_*.py'"""
import json
import os
import unittest

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes")
NOT_ENEMIES = ("Enemies/RoomActivator", "Enemies/BestiarySign")
SUPPLIES = ("Collectables/Heart", "PowerUps/", "ItemHolders/", "BossArenaSupply")


def rooms_of(floor):
    """[(name, x0, x1, is_arena, [object types in it])] left to right, and the objects."""
    with open(os.path.join(SCENES, floor + ".tmj")) as f:
        tmj = json.load(f)
    objects = next(layer for layer in tmj["layers"] if layer["name"] == "Objects")["objects"]
    rooms = []
    for o in objects:
        if o["type"] in ("World/Room", "World/BossArena"):
            data = json.loads(next(p["value"] for p in o["properties"] if p["name"] == "boundaryData"))
            x0 = o["x"] / 32
            rooms.append([o["name"], x0, x0 + data["boundaryX"]["max"], o["type"] == "World/BossArena", []])
    rooms.sort(key=lambda r: r[1])
    for o in objects:
        x = o["x"] / 32
        for room in rooms:
            if room[1] <= x < room[2]:
                room[4].append(o["type"])
                break
    return rooms


def enemies(types):
    return [t for t in types if t.startswith("Enemies/") and t.count("/") == 1 and t not in NOT_ENEMIES]


def supplied(types):
    return any(t.startswith(s) for t in types for s in SUPPLIES)


class FloorRooms(unittest.TestCase):
    def test_floors_two_and_three_keep_to_the_guide(self):
        for floor in ("Floor2", "Floor3"):
            with self.subTest(floor=floor):
                rooms = rooms_of(floor)
                self.assertTrue(5 <= len(rooms) <= 10, "%d rooms" % len(rooms))
                for i, (name, _, _, arena, types) in enumerate(rooms):
                    n = len(enemies(types))
                    self.assertTrue(n == 0 or 2 <= n <= 5, "%s has %d enemies" % (name, n))
                    if n >= 3 or arena:
                        before = rooms[i - 1][4] if i else []
                        self.assertTrue(supplied(types) or supplied(before),
                                        "%s: no heart or power-up in it or the room before" % name)
                    if arena or "World/FloorDoor" in types:
                        self.assertTrue(i > 0 and not enemies(rooms[i - 1 if arena else i][4]),
                                        "%s: the room before the boss or the door up is not quiet" % name)


if __name__ == "__main__":
    unittest.main()
