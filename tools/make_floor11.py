#!/usr/bin/env python3
"""Writes content/Scenes/Floor11.tmj, the top of the Main Tower and the Drago Skeleton's lair,
seven rooms built with tower_floor.TowerFloor:

  Hall        the arrival, potions, a heart, a shield soldier and a parasite zombie on the floor ahead
  LaserHall   beams down from the ceiling, lit and dark in turn, a wave to walk behind, a
              parasite zombie among them; a shield soldier waits past them
  LavaRoom    a lava tank throwing its balls up through a gap to jump between throws; a light
              axe knight and a parasite zombie past it
  KnightHall  the light axe knight, the lance knight and a shield soldier together, with a heart
              and potions by the door
  Antechamber a quiet hall before the lair: a trench to jump, potions by the door, hearts on
              the way and one on the ledge for those who look
  Arena       the Drago Skeleton's lair: a floor of cracked slabs over a shallow trench. The skull
              tunnels under the floor, bursts up through the slabs, arcs over the room and dives
              back in; it rests, spitting ghost fire, with its head just above the floor, and the
              slabs it broke come back after a while. Both doors stay shut until it has burst.
  Landing     past the far door, the floor door up, and gems on a step in the far corner

    python3 tools/make_floor11.py && python3 tools/dress_chapter_floors.py Floor11

The trench is two deep, so a hero who falls through a broken slab jumps straight back out,
and the slabs' colliders are thinner than their pictures, so one who stands in the trench is
clear of a slab that comes back over him. The knights are a little less tough than the
templates' (per placement), so the floor's potions win them. One tile is one unit; row r spans
y from -(r + 1) to -r."""
from main_tower_rooms import BIG_HEART, enemies, pickup
from tower_floor import CEILING_ROW, FLOOR_ROW, TowerFloor, chapter_of

HALL, LASERS, LAVA, KNIGHTS = (0, 26), (26, 56), (56, 84), (84, 112)
ANTECHAMBER = (112, 140)
ARENA = (140, 174)
BATTLE = (142, 172)
LANDING = (174, 196)  # a view wide at least
SLABS = (147, 169)        # the slab floor's columns, inclusive
TRENCH_DEPTH = 2
SPAWN = (158, -8)         # its route is drawn about here (Resources/Bosses/DragoSkeleton)
BEAMS = (33, 38, 43, 48)
LAVA_GAP = (63, 65)       # the tank's gap, its columns inclusive
KNIGHT = {"health": 4}    # two potions' flames


def build():
    f = TowerFloor("Floor11", LANDING[1])
    y = f.floor_y
    level, music = chapter_of("Floor11")

    f.hall(*HALL, comment="The arrival: potions and a heart by the door, a shield soldier and a parasite zombie ahead.")
    f.torches |= {(3, 9), (14, 9), (23, 9)}
    f.windows |= {(9, 5), (19, 5)}
    f.start(6, level_name=level, music=music)
    pickup(f, "HallPotion", "PowerUps/PotionPickUp", 9.5, y)
    pickup(f, "HallHeart", "Collectables/Heart", 12, y, **BIG_HEART)
    pickup(f, "HallPotion2", "PowerUps/PotionPickUp", 21, y)  # for the zombie, once the soldier is down
    enemies(f, "Hall", *HALL, [("SkeletonSoldierShield", 19.5, y, {}), ("ParasiteZombie", 23, y, {})])

    f.hall(*LASERS, comment="Beams from the ceiling, two seconds lit and one and a half dark, each half a "
                            "second behind the one before: walk behind the dark ones. A parasite zombie shambles "
                            "through them; a shield soldier waits past them.")
    f.doorway(LASERS[0])
    f.place("LaserHallDoor", "World/RoomDoor", LASERS[0], y)
    for i, x in enumerate(BEAMS):
        f.place("Laser%d" % (i + 1), "Hazards/Laser", x + 0.5, -(CEILING_ROW + 0.75),
                [{"name": "startDelay", "type": "float", "value": 0.5 * i}], rotation=90)
    pickup(f, "LaserHallPotion", "PowerUps/PotionPickUp", 50.5, y)
    enemies(f, "LaserHall", *LASERS, [("ParasiteZombie", 40.5, y, {}), ("SkeletonSoldierShield", 52.5, y, {})])
    f.torches |= {(30, 9), (52, 9)}
    f.windows |= {(40, 5)}

    f.hall(*LAVA, comment="A gap over a lava tank that throws its two balls in turn: jump between throws. "
                          "A light axe knight and a parasite zombie past it.")
    f.doorway(LAVA[0])
    f.place("LavaRoomDoor", "World/RoomDoor", LAVA[0], y)
    f.carve(LAVA_GAP[0], FLOOR_ROW, LAVA_GAP[1], FLOOR_ROW)
    f.place("LavaTank", "Hazards/LavaTank", (LAVA_GAP[0] + LAVA_GAP[1] + 1) / 2, y - 1)
    pickup(f, "LavaRoomPotion", "PowerUps/PotionPickUp", 68.5, y)
    enemies(f, "LavaRoom", *LAVA, [("ParasiteZombie", 73, y, {}), ("LightAxeKnight", 78.5, y, KNIGHT)])
    f.torches |= {(59, 9), (70, 9), (80, 9)}
    f.windows |= {(75, 5)}

    f.hall(*KNIGHTS, comment="Three together: the light axe knight throws over the lance knight's charge and the "
                             "shield soldier's bolts. A heart and potions by the door.")
    f.doorway(KNIGHTS[0])
    f.place("KnightHallDoor", "World/RoomDoor", KNIGHTS[0], y)
    pickup(f, "KnightHallHeart", "Collectables/Heart", 86.5, y, **BIG_HEART)
    pickup(f, "KnightHallPotion", "PowerUps/PotionPickUp", 87.5, y)
    pickup(f, "KnightHallPotion2", "PowerUps/PotionPickUp", 97.5, y)
    enemies(f, "KnightHall", *KNIGHTS, [("LightAxeKnight", 106, y, KNIGHT), ("LanceKnight", 101, y, KNIGHT),
                                        ("SkeletonSoldierShield", 104, y, {})])
    f.torches |= {(90, 9), (100, 9), (109, 9)}
    f.windows |= {(95, 5), (105, 5)}

    # The lair's antechamber, as the Drago Skeleton has always had it.
    a = ANTECHAMBER[0]
    f.hall(*ANTECHAMBER, comment="A quiet hall before the lair: a trench to jump, potions by the door, "
                                 "hearts on the way and on the ledge.")
    f.doorway(a)
    f.place("AntechamberDoor", "World/RoomDoor", a, y)
    f.pit(a + 13, a + 15, depth=2)
    f.carve(a + 20, FLOOR_ROW - 2, a + 22, FLOOR_ROW - 1, value=True)  # the heart's ledge, two up
    f.torches |= {(a + 3, 9), (a + 18, 9), (a + 25, 9)}
    f.windows |= {(a + 10, 5), (a + 22, 5)}
    f.place("AntechamberPotions", "PowerUps/PotionPickUp", a + 9, y)
    f.place("LedgeHeart", "Collectables/Heart", a + 21, -(FLOOR_ROW - 2))
    # A hero who arrives hurt from the floors below heals a little on the way to the lair.
    pickup(f, "AntechamberHeart", "Collectables/Heart", a + 5, y, **BIG_HEART)
    pickup(f, "AntechamberHeart2", "Collectables/Heart", a + 18, y, **BIG_HEART)

    f.boss_arena(*ARENA, battle=BATTLE, boss="Bosses/DragoSkeleton", spawn=SPAWN, activator_x=ARENA[0] + 5,
                 potions=(ARENA[0] + 3, ARENA[0] + 24))
    f.notes["comment_Arena"] = ("The Drago Skeleton's lair: it tunnels through the trench under the slab floor "
                                "and breaks the slabs it bursts through; they come back after a while.")
    f.pit(SLABS[0], SLABS[1], depth=TRENCH_DEPTH)
    for x in range(SLABS[0], SLABS[1] + 1):
        f.place("Slab%d" % (x - SLABS[0] + 1), "Bosses/DragoGroundPiece", x + 0.5, -(FLOOR_ROW + 0.5))
    f.torches |= {(ARENA[0] + 4, 9), (ARENA[0] + 30, 9)}
    f.windows |= {(ARENA[0] + 12, 4), (ARENA[0] + 24, 4)}
    f.pillars |= {ARENA[0] + 2, ARENA[0] + 31}
    f.openings.append((ARENA[0] + 16, 3, ARENA[0] + 20, 5))

    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up; gems on the step by the far wall.")
    f.carve(LANDING[1] - 3, FLOOR_ROW - 2, LANDING[1] - 2, FLOOR_ROW - 1, True)
    for i, x in enumerate((LANDING[1] - 2.5, LANDING[1] - 1.5)):
        pickup(f, "LandingGem%d" % (i + 1), "Collectables/Gem", x, y + 2)
    f.torches |= {(LANDING[0] + 4, 9), (LANDING[0] + 15, 9)}
    f.windows |= {(LANDING[0] + 9, 5)}
    f.exit_door(LANDING[0] + 12)
    f.write()


if __name__ == "__main__":
    build()
