#!/usr/bin/env python3
"""Writes content/Scenes/Floor6.tmj: the Wizard Disciple's floor.

  Hall     the arrival door and a trench to jump
  Library  the spinning book lies on the floor; a skeleton past a low step to try it on
  Arena    the Wizard Disciple shows up at his points along the floor and sends his storm cloud
           over the hero; only the orb of his staff and the cloud's eye hurt him, and the
           circling book reaches both. Books to refill from by either door
  Landing  past the far door, shut until he is gone: the floor door up

    python3 tools/make_floor6.py

One tile is one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the
floor line (row 13) is placed at y = -13. Run from tools/."""
import json

from floor_pickups import PICKUP_UP
from tower_floor import FLOOR_ROW, TowerFloor

HALL = (0, 32)
TRENCH = (15, 18)     # four tiles wide: well within a running jump
LIBRARY = (32, 56)
STEP = (44, 46)       # one tile high
ARENA = (56, 86)
BATTLE = (58, 84)
LANDING = (86, 106)
WIZARD_X = 71         # his spawn point; his arena points lie 4.5 and 9 to either side


def build():
    f = TowerFloor("Floor6", LANDING[1])
    y = f.floor_y
    f.hall(*HALL, comment="The arrival hall: a trench to jump, nothing else to fear yet.")
    f.pit(*TRENCH, depth=2)
    f.doorway(HALL[1])
    f.hall(*LIBRARY, comment="The book lies by the door; a skeleton past the step shows what it does.")
    f.carve(STEP[0], FLOOR_ROW - 1, STEP[1], FLOOR_ROW - 1, value=True)
    f.doorway(LIBRARY[1])
    f.start(6, level_name="Castle Entrance", music="Music/bridge.ogg")
    f.boss_arena(ARENA[0], ARENA[1], BATTLE, "Bosses/WizardDisciple", (WIZARD_X, y), activator_x=61,
                 potions=(58.5, 83), supply="PowerUps/BookPickUp", supply_up=PICKUP_UP)
    f.notes["comment_Arena"] = ("The Wizard Disciple's arena: he shows up when the hero passes the activator; "
                                "ordinary hits pass through him, the book on his orb or the cloud's eye does not. "
                                "Both doors stay shut until he has gone.")
    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up.")
    f.exit_door(100)

    f.place("LibraryBook", "PowerUps/BookPickUp", 38, y + PICKUP_UP)
    f.place("LibrarySkeleton", "Enemies/Skeleton", 51, y)
    f.place("LibraryEnemies", "Enemies/RoomActivator", (LIBRARY[0] + LIBRARY[1]) / 2, y,
            [{"name": "BoxCollider2D.size", "type": "string", "value": "[%g, 11]" % (LIBRARY[1] - LIBRARY[0] - 1)},
             {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, 5.5]"},
             {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(["LibrarySkeleton"])}])

    f.torches |= {(9, 9), (25, 9), (40, 9), (50, 9), (63, 9), (79, 9), (92, 9), (102, 9)}
    f.windows |= {(12, 5), (22, 5), (36, 5), (47, 5), (96, 5)}
    f.pillars |= {59, 83}
    f.openings.append((67, 4, 75, 6))
    f.write()


if __name__ == "__main__":
    build()
