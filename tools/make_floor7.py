#!/usr/bin/env python3
"""Writes content/Scenes/Floor7.tmj: the cave under the bridge, six rooms built with
tower_floor.TowerFloor.

  Mouth    the arrival door, potions and two slimes to warm up on
  Forge    a lava tank bubbling in a gap, its balls thrown up in turn: jump between them; a
           demon head spits fire from above, and a fish man waits in the pool past the gap
  Den      a crack in the wall breeds slimes while the hero stands by it; a wolf man and a
           hell hound keep the den, potions by the door
  Narrows  all of them at once: a hound and a wolf man, a demon head above, a fish man's pool
  Lift     a rock too high to jump: the chain lift against it rises to its top, a heart and gems
           there, and the way drops down the far side
  Rest     a quiet room with the floor door up, and a heart on a block past it for those who look

    python3 tools/make_floor7.py

Every required jump is within the hero's reach: gaps of at most four at one height. One tile is
one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the floor line
(row 13) is placed at y = -13. Run from tools/."""
import json
import os

from floor_guards import guard, pool
from tower_floor import FLOOR_ROW, TowerFloor

MOUTH = (0, 28)
FORGE = (28, 60)
LAVA = (40, 42)            # the tank's gap, three wide and one deep
POOL_A = (51, 54)
DEN = (60, 94)
CRACK_X = 89.5             # where the slimes come out, at the den's far end
NARROWS = (94, 124)
POOL_B = (108, 111)
LIFT = (124, 150)
LIFT_X = 131.5             # the chain lift, against the rock: it rises five, to the rock's top
ROCK = (134, 137)          # the rock's columns, five high
REST = (150, 172)
NICHE = (167, 169)         # a block two high past the floor door, a heart on it
MUSIC = "Music/cave.ogg"
SPAWNER = "Enemies/Spawners/CaveCrack"


def spawner_template():
    """The den's crack, glowing green in the wall: a slime every two and a half seconds while the
    hero is in the den's far half, so a hero who stops to fight its keepers meets the slimes too."""
    file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", SPAWNER + ".json")
    template = {
        "name": "CaveCrack",
        "components": [{"type": "EnemySpawnerController",
                        "fields": {"activatorChecker": "Area", "enemyToSpawn": "Enemies/Slime", "spawnDelay": 2.5}}],
        "children": [{"name": "Ooze", "position": [0, 0.6], "scale": [2.5, 2.5, 1],
                      "components": [{"type": "SpriteRenderer",
                                      "fields": {"sprite": "Sprites/Backgrounds/glow.png#glow",
                                                 "color": [0.45, 0.95, 0.3, 0.9], "additive": True,
                                                 "sortingLayerName": "Background", "sortingOrder": 8}}]},
                     {"name": "Area", "position": [-8, 2],
                      "components": [{"type": "LayerChecker",
                                      "fields": {"layerCheckerType": "Square", "targetLayerMask": ["Player"],
                                                 "size": [16, 4]}}]}],
    }
    with open(file, "w") as fh:
        json.dump(template, fh, indent=1)
        fh.write("\n")


def door(f, name, x):
    """The doorway through the wall at x and its room door, which keeps each room's enemies in it."""
    f.doorway(x)
    f.place(name, "World/RoomDoor", x, f.floor_y)


def potions(f, name, x, amount=4):
    f.place(name, "PowerUps/PotionPickUp", x, f.floor_y, [{"name": "amount", "type": "int", "value": amount}])


def build():
    spawner_template()
    f = TowerFloor("Floor7", REST[1])
    y = f.floor_y

    f.hall(*MOUTH, comment="The cave's mouth: potions by the arrival and two slimes to try them on.")
    f.start(6, level_name="The Cave", music=MUSIC)
    potions(f, "MouthPotions", 10)
    guard(f, "Mouth", *MOUTH, [("Slime", 19, y), ("Slime", 24, y)])
    f.torches |= {(4, 9), (15, 9), (24, 9)}
    f.windows |= {(12, 5)}
    door(f, "ForgeDoor", MOUTH[1])

    f.hall(*FORGE, comment="The forge: jump the lava tank's gap between its balls; the demon head stays "
                           "above the jump, the fish man leaps from the pool beyond it.")
    potions(f, "ForgePotions", 32, 3)
    f.pit(LAVA[0], LAVA[1], depth=1)
    f.place("ForgeLava", "Hazards/LavaTank", (LAVA[0] + LAVA[1] + 1) / 2, -(FLOOR_ROW + 1))
    pool(f, "Forge", *POOL_A)
    guard(f, "Forge", *FORGE, [("DemonHead", 47, -7.5), ("FishMan", 52.5, -(FLOOR_ROW + 2))])
    f.torches |= {(33, 9), (48, 9), (56, 9)}
    door(f, "DenDoor", FORGE[1])

    f.hall(*DEN, comment="The den: the crack breeds a slime every few seconds while the hero stands by it; "
                         "a wolf man and a hell hound keep the den. Potions by the door.")
    potions(f, "DenPotions", 63)
    f.place("DenCrack", SPAWNER, CRACK_X, y)
    guard(f, "Den", *DEN, [("WolfMan", 80, y), ("HellHound", 85, y)])
    f.torches |= {(66, 9), (76, 9), (88, 9)}
    door(f, "LiftDoor", DEN[1])

    f.hall(*NARROWS, comment="The narrows: everything the cave has taught at once, a hound and a wolf man on the "
                             "floor, a demon head above, a fish man in the pool between. Potions by the door.")
    potions(f, "NarrowsPotions", 97)
    pool(f, "Narrows", *POOL_B)
    guard(f, "Narrows", *NARROWS, [("DemonHead", 103, -7.5), ("FishMan", 108.5, -(FLOOR_ROW + 2)),
                                   ("HellHound", 116, y), ("WolfMan", 120, y)])
    f.torches |= {(98, 9), (112, 9), (120, 9)}
    f.windows |= {(105, 5)}
    door(f, "LiftDoor", NARROWS[1])

    f.hall(*LIFT, comment="The lift: a rock too high to jump; the chain platform against it rises to its top, "
                          "where a heart and gems lie, and the way on drops down the far side. "
                          "No enemy: a breath after the narrows, the climb is the room.")
    f.carve(ROCK[0], FLOOR_ROW - 5, ROCK[1], FLOOR_ROW - 1, value=True)
    f.place("RockLift", "Platforms/ChainPlatform", LIFT_X, y)
    f.place("RockHeart", "Collectables/Heart", ROCK[0] + 2.3, -(FLOOR_ROW - 5))
    for i, x in enumerate((ROCK[0] + 1, ROCK[0] + 3.5)):
        f.place("RockGem%d" % (i + 1), "Collectables/Gem", x, -(FLOOR_ROW - 5) + 0.5)
    f.torches |= {(128, 9), (141, 9), (146, 9)}
    f.windows |= {(139, 4)}
    door(f, "RestDoor", LIFT[1])

    f.hall(*REST, comment="A quiet hollow with the door up; a heart on the block past it for those who look.")
    f.carve(NICHE[0], FLOOR_ROW - 2, NICHE[1], FLOOR_ROW - 1, value=True)
    f.place("NicheHeart", "Collectables/Heart", NICHE[0] + 1.5, -(FLOOR_ROW - 2))
    f.torches |= {(154, 9), (166, 9)}
    f.windows |= {(160, 5)}
    f.exit_door(162)
    f.write()


if __name__ == "__main__":
    build()
