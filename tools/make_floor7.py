#!/usr/bin/env python3
"""Writes content/Scenes/Floor7.tmj, three rooms built with tower_floor.TowerFloor:

  Hall     the arrival door, a trench to jump, potions, and a heart on a ledge for those who
           look: a moment of rest before the boss
  Arena    the Drago Skeleton's lair: a floor of cracked slabs over a shallow trench. The skull
           tunnels under the floor, bursts up through the slabs, arcs over the room and dives
           back in; it rests, spitting ghost fire, with its head just above the floor, and the
           slabs it broke come back after a while. Both doors stay shut until it has burst.
  Landing  past the far door, the floor door up

    python3 tools/make_floor7.py

The trench is two deep, so a hero who falls through a broken slab jumps straight back out,
and the slabs' colliders are thinner than their pictures, so one who stands in the trench is
clear of a slab that comes back over him. One tile is one unit; row r spans y from -(r + 1)
to -r."""
from tower_floor import FLOOR_ROW, TowerFloor

HALL = (0, 28)
ARENA = (28, 62)
BATTLE = (30, 60)
LANDING = (62, 80)
SLABS = (35, 57)          # the slab floor's columns, inclusive
TRENCH_DEPTH = 2
SPAWN = (46, -8)          # its route is drawn about here (Resources/Bosses/DragoSkeleton)
MUSIC = "Music/cave.ogg"


def build():
    f = TowerFloor("Floor7", LANDING[1])
    f.hall(*HALL, comment="A quiet hall before the lair: a trench to jump, potions by the door, "
                          "a heart on the ledge.")
    f.pit(13, 15, depth=2)
    f.carve(20, FLOOR_ROW - 2, 22, FLOOR_ROW - 1, value=True)  # the heart's ledge, two up
    f.torches |= {(3, 9), (18, 9), (25, 9)}
    f.windows |= {(10, 5), (22, 5)}
    f.start(6, level_name="Main Tower", music=MUSIC)
    f.place("HallPotions", "PowerUps/PotionPickUp", 9, f.floor_y)
    f.place("LedgeHeart", "Collectables/Heart", 21, -(FLOOR_ROW - 2))

    f.boss_arena(*ARENA, battle=BATTLE, boss="Bosses/DragoSkeleton", spawn=SPAWN, activator_x=33,
                 potions=(31, 52))
    f.notes["comment_Arena"] = ("The Drago Skeleton's lair: it tunnels through the trench under the slab floor "
                                "and breaks the slabs it bursts through; they come back after a while.")
    f.pit(SLABS[0], SLABS[1], depth=TRENCH_DEPTH)
    for x in range(SLABS[0], SLABS[1] + 1):
        f.place("Slab%d" % (x - SLABS[0] + 1), "Bosses/DragoGroundPiece", x + 0.5, -(FLOOR_ROW + 0.5))
    f.torches |= {(32, 9), (58, 9)}
    f.windows |= {(40, 4), (52, 4)}
    f.pillars |= {30, 59}
    f.openings.append((44, 3, 48, 5))

    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up.")
    f.torches |= {(66, 9), (77, 9)}
    f.windows |= {(71, 5)}
    f.exit_door(74)
    f.write()


if __name__ == "__main__":
    build()
