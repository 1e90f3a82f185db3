#!/usr/bin/env python3
"""Writes content/Scenes/Floor5.tmj: The Spider's floor.

  Hall     the arrival door, a trench to jump with a bat over it, a step with an urn on it;
           potions to take along
  Rest     a quiet room before the boss, with potions by the arena's door
  Arena    The Spider hangs from the ceiling over its battle zone; the camera frames the whole
           room, floor to ceiling, so it is in view wherever it crawls. The ceiling is three rows
           lower than the halls', so its bricks show at the top of the view and the floor sits as
           high as in the halls, with the boss's health bar below the hero's feet
  Landing  past the far door, shut until the spider is dead: the floor door up

One tile is one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the
floor line (row 13) is placed at y = -13. Run from tools/."""
import json

from floor_pickups import PICKUP_UP, URN_UP
from tower_floor import CEILING_ROW, FLOOR_ROW, TowerFloor

HALL = (0, 36)
PIT = (19, 22)        # a trench four tiles wide: well within a running jump
STEP = (26, 28)       # a block two tiles high to climb, with an urn on it
REST = (36, 56)
ARENA = (56, 86)
BATTLE = (58, 84)
LANDING = (86, 106)
ARENA_CEILING_ROWS = 3              # solid rows of the arena's lowered ceiling
ARENA_CEILING = -(CEILING_ROW + ARENA_CEILING_ROWS)  # its underside
VIEW_H = 11.25                      # the camera's height in units
FLOOR_MARGIN = 2.5                  # of the floor shown under the floor line, room for the boss bar
SPIDER = (71, ARENA_CEILING)        # its perch: held at its top, right under the ceiling


def build():
    f = TowerFloor("Floor5", LANDING[1])
    y = f.floor_y
    f.hall(*HALL, comment="The arrival hall: a trench to jump under a bat, then a step.")
    f.pit(*PIT, depth=2)
    f.carve(STEP[0], FLOOR_ROW - 2, STEP[1], FLOOR_ROW - 1, value=True)
    f.doorway(HALL[1])
    f.hall(*REST, comment="A moment of rest before the boss: no enemy, potions by the arena's door.")
    f.start(6, level_name="The Cave", music="Music/clock_tower.ogg")
    f.boss_arena(ARENA[0], ARENA[1], BATTLE, "Bosses/Spider", SPIDER, activator_x=62,
                 potions=(60, 82))
    f.carve(ARENA[0] + 1, CEILING_ROW, ARENA[1] - 2, CEILING_ROW + ARENA_CEILING_ROWS - 1, value=True)
    # The battle zone as tall as the view, from under the floor line to just over the ceiling:
    # the camera cannot move up or down, and shows the spider wherever it is.
    floor_line = -FLOOR_ROW
    bottom = floor_line - FLOOR_MARGIN
    assert bottom + VIEW_H > ARENA_CEILING, "the view must reach the ceiling"
    for o in f.objects:
        if o["name"] == "Arena":
            for p in o["properties"]:
                if p["name"] == "boundaryBossData":
                    p["value"] = json.dumps({"boundaryX": {"min": BATTLE[0] - ARENA[0], "max": BATTLE[1] - ARENA[0]},
                                             "boundaryY": {"min": bottom + f.h, "max": bottom + VIEW_H + f.h}})
    f.notes["comment_Arena"] = ("The Spider's arena: it appears on its perch under the ceiling when the hero "
                                "passes the activator, and both doors stay shut until it is dead.")
    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up.")
    f.exit_door(100)

    # Potions for the hall's bat, then more to take into the fight.
    f.place("HallPotions", "PowerUps/PotionPickUp", 11, y)
    f.place("RestPotions", "PowerUps/PotionPickUp", 52, y)
    f.place("Urn1", "ItemHolders/Urn", 27.5, y + 2 + URN_UP,
            [{"name": "forcePickUp", "type": "bool", "value": True},
             {"name": "pickUpGameObject", "type": "string", "value": "Collectables/Heart"}])
    f.place("Gem1", "Collectables/Gem", 45.5, y + PICKUP_UP)
    # The hall's bat wakes when the hero walks in and flies above the jump's arc.
    names = ["HallVampireBat1"]
    f.place(names[0], "Enemies/VampireBat", 21, y + 6.5)
    f.place("HallEnemies", "Enemies/RoomActivator", (HALL[0] + HALL[1]) / 2, y,
            [{"name": "BoxCollider2D.size", "type": "string", "value": "[%g, 11]" % (HALL[1] - HALL[0] - 1)},
             {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, 5.5]"},
             {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(names)}])

    f.torches |= {(9, 9), (33, 9), (40, 9), (50, 9), (61, 9), (80, 9), (92, 9), (102, 9)}
    f.windows |= {(14, 5), (25, 5), (46, 5), (96, 5)}
    f.pillars |= {59, 83}
    f.openings.append((65, 6, 69, 9))  # under the lowered ceiling
    f.write()


if __name__ == "__main__":
    build()
