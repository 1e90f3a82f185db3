#!/usr/bin/env python3
"""Writes content/Scenes/Floor8.tmj, three rooms built with tower_floor.TowerFloor:

  Hall     the arrival door, a step up and down and potions: a moment of rest before the boss
  Arena    the Dragon Fire's den: its neck rises out of the floor by the far wall and its head
           sways over the room, breathing fire along it whenever the hero comes within reach.
           A low ledge halfway lets the hero hop over the flames. Both doors stay shut until
           it has burst.
  Landing  past the far door, the floor door up

    python3 tools/make_floor8.py

One tile is one unit; row r spans y from -(r + 1) to -r."""
from tower_floor import FLOOR_ROW, TowerFloor

HALL = (0, 28)
ARENA = (28, 60)
BATTLE = (30, 58)
LANDING = (60, 78)
SPAWN = (54.5, -11.7)     # the head, just over the floor; its neck reaches down and right into it
MUSIC = "Music/mountains.ogg"


def build():
    f = TowerFloor("Floor8", LANDING[1])
    f.hall(*HALL, comment="A quiet hall before the den: a step to climb, potions, a heart behind the step.")
    f.carve(14, FLOOR_ROW - 1, 18, FLOOR_ROW - 1, value=True)  # a step one high
    f.torches |= {(3, 9), (16, 9), (25, 9)}
    f.windows |= {(10, 5), (21, 5)}
    f.start(6, level_name="Big Room", music=MUSIC)
    f.place("HallPotions", "PowerUps/PotionPickUp", 10, f.floor_y)
    f.place("StepHeart", "Collectables/Heart", 19.5, f.floor_y)

    f.boss_arena(*ARENA, battle=BATTLE, boss="Bosses/DragonFire", spawn=SPAWN, activator_x=34,
                 potions=(31, 40, 46), restock=16)
    f.notes["comment_Arena"] = ("The Dragon Fire's den: it sways by the far wall and breathes fire along the room "
                                "while the hero is within reach.")
    f.torches |= {(32, 9), (48, 9)}
    f.windows |= {(38, 4), (50, 4)}
    f.pillars |= {30}
    f.openings.append((41, 3, 45, 5))

    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up.")
    f.torches |= {(64, 9), (75, 9)}
    f.windows |= {(69, 5)}
    f.exit_door(72)
    f.write()


if __name__ == "__main__":
    build()
