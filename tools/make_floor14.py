#!/usr/bin/env python3
"""Writes content/Scenes/Floor14.tmj: the top of the Beast Tower, the Dragon Fire's floor and
the end of the climb.

  Kennel    the arrival door and potions; a hound paces the kennel trench the hero jumps, and
            a knight walks the gallery over the hall
  Gallery   the knights' gallery: two knights walk a ledge over the floor, a demon hangs under
            the vault; a hound in the second trench
  Armoury   the axe knights' ledge over a trench with a hound in it
  Roost     the demons' roost: three of them wheel under the vault over a trench to jump
  Watch     every kind of the tower's top at once: a knight and an axe knight on two ledges,
            a demon above and a hound loose on the floor; potions wait in the roost before it
  Chapel    a quiet room before the den: no enemy, potions and a heart
  Den       the Dragon Fire's den: its neck rises out of the floor by the far wall and its head
            sways over the room, breathing fire along it whenever the hero comes within reach.
            Both doors stay shut until it has burst. Potions come back while it lives.
  Summit    past the far door, steps up to the top of the tower: the achievement zone on the
            top step and the floor door, which ends the game; a gem past the door

The beasts of the galleries walk ledges closed at both ends and the demons keep under the vault,
out of a walking hero's reach: the floor is for looking up at what lives in the tower before the
last fight, for timing the jumps over the hounds' trenches, and for the watch's loose hound,
the one beast to fight before the den.

    python3 tools/make_floor14.py

One tile is one unit; row r spans y from -(r + 1) to -r."""
import json

from floor_pickups import PICKUP_UP
from tower_floor import FLOOR_ROW, TowerFloor, chapter_of

KENNEL = (0, 30)
GALLERY = (30, 60)
ARMOURY = (60, 90)
ROOST = (90, 118)
WATCH = (118, 148)
CHAPEL = (148, 170)
DEN = (170, 202)           # as wide as the den always was: its fight is played the same way
BATTLE = (172, 200)
SPAWN = (196.5, -11.7)     # the head, just over the floor; its neck reaches down and right into it
SUMMIT = (202, 228)
STEPS = [(209, 212, 2), (213, 216, 4), (217, 226, 6)]   # (x0, x1, height above the floor line)
TOP = -FLOOR_ROW + 6      # the top step's floor
DOOR_X = 223.5

# Each trench is four tiles wide and two deep: a hound paces it, the hero jumps it.
TRENCHES = {"Kennel": (22, 25), "Gallery": (50, 53), "Armoury": (80, 83), "Roost": (102, 105), "Watch": (139, 142)}


def ledge(f, x0, x1, row):
    """A ledge one tile thick with its floor at row `row`, x0..x1, a tile high stop at each end
    so the walkers on it turn there."""
    f.carve(x0, row, x1, row, value=True)
    f.carve(x0, row - 1, x0, row - 1, value=True)
    f.carve(x1, row - 1, x1, row - 1, value=True)
    return -row   # the y its walkers stand at


def enemies(f, room, x0, x1, placed, height=11):
    """Places the room's enemies, each (template, x, y), asleep until the hero walks into the
    room's activator."""
    names = []
    for i, (kind, x, y) in enumerate(placed):
        name = "%s%s%d" % (room, kind, i + 1)
        f.place(name, "Enemies/" + kind, x, y)
        names.append(name)
    f.place(room + "Enemies", "Enemies/RoomActivator", (x0 + x1) / 2, f.floor_y, [
        {"name": "BoxCollider2D.size", "type": "string", "value": "[%g, %g]" % (x1 - x0 - 1, height)},
        {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % (height / 2 - 2)},
        {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(names)}])


def build():
    f = TowerFloor("Floor14", SUMMIT[1])
    y = f.floor_y
    trench_y = y - 2
    level, music = chapter_of("Floor14")

    f.hall(*KENNEL, comment="The kennel: a hound paces the trench to jump, a knight walks the gallery overhead.")
    f.start(6, level_name=level, music=music)
    f.place("KennelPotions", "PowerUps/PotionPickUp", 11, y)
    up = ledge(f, 8, 19, 9)
    enemies(f, "Kennel", *KENNEL, [("HellHound", 24, trench_y), ("DarkKnight", 14, up)])

    f.hall(*GALLERY, comment="The knights' gallery: two knights on the ledge, a demon under the vault.")
    up = ledge(f, 34, 48, 9)
    enemies(f, "Gallery", *GALLERY, [("DarkKnight", 38, up), ("DarkKnight", 44, up),
                                     ("FlyDemon", 56, y + 9), ("HellHound", 52, trench_y)])
    f.place("GalleryHeart", "Collectables/Heart", 41, y + PICKUP_UP)


    f.hall(*ARMOURY, comment="The armoury: axe knights on the ledge over a hound's trench.")
    up = ledge(f, 63, 78, 9)
    enemies(f, "Armoury", *ARMOURY, [("LightAxeKnight", 67, up), ("LightAxeKnight", 74, up),
                                     ("HellHound", 82, trench_y)])

    f.hall(*ROOST, comment="The demons' roost: three wheel under the vault; the trench below to jump.")
    enemies(f, "Roost", *ROOST, [("FlyDemon", 96, y + 9.5), ("FlyDemon", 104, y + 10), ("FlyDemon", 111, y + 9.5)])
    f.place("RoostPotions", "PowerUps/PotionPickUp", 94, y)
    f.place("RoostGem", "Collectables/Gem", 97, y + PICKUP_UP)

    f.hall(*WATCH, comment="The watch: every beast of the tower's top at once; the hound is loose.")
    low = ledge(f, 121, 128, 9)
    high = ledge(f, 130, 137, 9)
    enemies(f, "Watch", *WATCH, [("DarkKnight", 125, low), ("LightAxeKnight", 134, high),
                                 ("HellHound", 133, y), ("FlyDemon", 134, y + 10)])

    for room, (a, b) in TRENCHES.items():
        f.pit(a, b, depth=2)
    for x in (KENNEL[1], GALLERY[1], ARMOURY[1], ROOST[1], WATCH[1]):
        f.doorway(x)

    f.hall(*CHAPEL, comment="A quiet chapel before the den: potions for the fight and a heart.")
    f.place("ChapelPotions", "PowerUps/PotionPickUp", 156, y)
    f.place("ChapelHeart", "Collectables/Heart", 161, y + PICKUP_UP)

    f.boss_arena(*DEN, battle=BATTLE, boss="Bosses/DragonFire", spawn=SPAWN, activator_x=DEN[0] + 6,
                 potions=(DEN[0] + 3, DEN[0] + 12, DEN[0] + 18), restock=16)
    f.notes["comment_Arena"] = ("The Dragon Fire's den: it sways by the far wall and breathes fire along the room "
                                "while the hero is within reach.")
    f.pillars |= {DEN[0] + 2}
    f.openings.append((DEN[0] + 13, 3, DEN[0] + 17, 5))

    f.hall(*SUMMIT, comment="The summit: steps up to the top of the tower, where the climb ends.")
    for x0, x1, h in STEPS:
        f.carve(x0, FLOOR_ROW - h, x1, FLOOR_ROW - 1, value=True)
    f.place("AchievementSummit", "Services/AchievementZone", 219.5, TOP,
            [{"name": "unlockAchievement", "type": "string", "value": "achievement_increible_habilidad"},
             {"name": "reportRunScore", "type": "bool", "value": True}])
    f.place("ExitDoor", "World/FloorDoor", DOOR_X, TOP)
    f.place("SummitGem", "Collectables/Gem", 226, TOP + PICKUP_UP)   # past the door, for who looks
    f.openings.append((218, 3, 225, 5))   # the night sky over the top of the tower

    f.torches |= {(3, 9), (27, 9), (33, 10), (57, 10), (64, 10), (87, 10), (93, 9), (115, 9), (121, 6),
                  (145, 9), (152, 9), (166, 9), (174, 9), (190, 9), (205, 9)}
    f.windows |= {(14, 4), (40, 4), (70, 3), (100, 5), (109, 5), (124, 4), (158, 5), (180, 4), (192, 4)}
    f.write()


if __name__ == "__main__":
    build()
