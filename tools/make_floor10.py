#!/usr/bin/env python3
"""Writes content/Scenes/Floor10.tmj, the Main Tower's first floor, five rooms built with
tower_floor.TowerFloor:

  Hall          the arrival, potions, a heart, two skeleton soldiers walking the floor ahead and a
                ghostly eyeball over them
  PendulumHall  two pendulums hung from beams: pass each blade as it swings away
  PitRoom       a pit of spikes too wide to jump: ride the travelling platform and jump off its
                far end; a fly demon over the pit, a ghostly eyeball and a soldier past it
  KnightHall    a half-moon turret sweeps the floor by the door; the axe knight throws from
                behind the dark knight
  Landing       a quiet room with a heart and the floor door up; steps to a high ledge with a heart and a
                gem, for those who look up

    python3 tools/make_floor10.py && python3 tools/dress_chapter_floors.py Floor10

The knights here are the tower's first: a little less tough than further up (per placement), so
a hero with the floor's potions wins them. One tile is one unit; row r spans y from -(r + 1)
to -r."""
from main_tower_rooms import BIG_HEART, enemies, pickup
from tower_floor import FLOOR_ROW, TowerFloor, chapter_of

HALL, PENDULUMS, PIT, KNIGHTS, LANDING = (0, 26), (26, 54), (54, 84), (84, 112), (112, 136)
PIT_X0, PIT_X1 = 60, 73          # the pit's open columns
PIT_DEPTH = 2                    # a fallen hero jumps back out, after the spikes
TRAVEL_NEAR = PIT_X0 + 1.7       # the platform's stops: three wide, 0.2 from the near edge
PENDULUM_COLS = (36, 46)
PIVOT_UP = 5.5                   # the blade grazes a standing hero only near the bottom of its arc
TURRET_COL = 89
KNIGHT = {"health": 4}           # two potions' flames


def build():
    f = TowerFloor("Floor10", LANDING[1])
    y = f.floor_y
    level, music = chapter_of("Floor10")

    f.hall(*HALL, comment="The arrival: potions and a heart by the door, two soldiers on the floor ahead and "
                         "an eyeball over them.")
    f.torches |= {(3, 9), (14, 9), (23, 9)}
    f.windows |= {(9, 5), (19, 5)}
    f.start(6, level_name=level, music=music)
    pickup(f, "HallPotion", "PowerUps/PotionPickUp", 9.5, y)
    pickup(f, "HallHeart", "Collectables/Heart", 12, y, **BIG_HEART)
    pickup(f, "HallPotion2", "PowerUps/PotionPickUp", 15.5, y)
    enemies(f, "Hall", *HALL, [("SkeletonSoldier", 19.5, y, {}), ("SkeletonSoldier", 23, y, {}),
                               ("GhostlyEyeball", 16, y + 7, {})])

    f.hall(*PENDULUMS, comment="Two pendulums from beams: cross under each blade as it swings away. No enemy "
                               "here: anything leaving a pendulum's reach stops its swing.")
    f.doorway(PENDULUMS[0])
    f.place("PendulumHallDoor", "World/RoomDoor", PENDULUMS[0], y)
    pickup(f, "PendulumPotion", "PowerUps/PotionPickUp", 30.5, y)
    for i, col in enumerate(PENDULUM_COLS):
        f.carve(col, 2, col, FLOOR_ROW - 7, True)  # the beam it hangs from
        f.place("Pendulum%d" % (i + 1), "Hazards/Pendulum", col + 0.5, y + PIVOT_UP)
    f.torches |= {(30, 9), (41, 9), (50, 9)}
    f.windows |= {(33, 5), (49, 5)}

    f.hall(*PIT, comment="Too wide to jump: ride the platform over the spikes and jump off its far end. "
                         "A fallen hero jumps back out of the shallow pit.")
    f.doorway(PIT[0])
    f.place("PitRoomDoor", "World/RoomDoor", PIT[0], y)
    pickup(f, "PitPotion", "PowerUps/PotionPickUp", 57.5, y)
    f.pit(PIT_X0, PIT_X1, depth=PIT_DEPTH)
    for i, x in enumerate(range(PIT_X0, PIT_X1 + 1, 3)):
        f.place("PitSpikes%d" % (i + 1), "Hazards/SpikeStrip", x + 1.5, y - PIT_DEPTH)
    f.place("Traveller", "Platforms/TravellingPlatform", TRAVEL_NEAR, y)
    pickup(f, "LandingPotion", "PowerUps/PotionPickUp", 76, y)
    enemies(f, "PitRoom", *PIT, [("FlyDemon", 67, y + 6, {}), ("GhostlyEyeball", 77, y + 7, {}),
                                 ("SkeletonSoldier", 80, y, {})])
    f.openings.append((PIT_X0 + 2, 3, PIT_X1 - 2, 6))
    f.torches |= {(57, 9), (78, 9)}

    f.hall(*KNIGHTS, comment="The half-moon turret sweeps the floor by the door; the axe knight throws from "
                             "behind the dark knight. A heart and a potion by the door.")
    f.doorway(KNIGHTS[0])
    f.place("KnightHallDoor", "World/RoomDoor", KNIGHTS[0], y)
    pickup(f, "KnightHallHeart", "Collectables/Heart", 86.5, y, **BIG_HEART)
    pickup(f, "KnightHallPotion", "PowerUps/PotionPickUp", 87.5, y)
    pickup(f, "KnightHallPotion2", "PowerUps/PotionPickUp", 98.5, y)
    f.carve(TURRET_COL, 2, TURRET_COL, 6, True)  # the turret's beam; it hangs half a unit under it
    f.place("HalfMoon", "Turrets/HalfMoonTurret", TURRET_COL + 0.5, -7.5)
    enemies(f, "KnightHall", *KNIGHTS, [("DarkKnight", 100, y, KNIGHT), ("DarkAxeKnight", 106, y, KNIGHT),
                                        ("SkeletonSoldier", 103, y, {})])
    f.torches |= {(95, 9), (104, 9)}
    f.windows |= {(99, 5), (108, 5)}

    f.hall(*LANDING, comment="A quiet landing, a heart and the door up; the steps by the far wall lead to a high ledge "
                             "with a heart and a gem.")
    f.doorway(LANDING[0])
    f.place("LandingDoor", "World/RoomDoor", LANDING[0], y)
    pickup(f, "LandingHeart", "Collectables/Heart", 116.5, y, **BIG_HEART)
    f.carve(126, FLOOR_ROW - 2, 128, FLOOR_ROW - 1, True)   # a step two up
    f.carve(131, FLOOR_ROW - 4, 133, FLOOR_ROW - 1, True)   # and the ledge two over it, by the far wall
    pickup(f, "LedgeHeart", "Collectables/Heart", 131.5, y + 4)
    pickup(f, "LedgeGem", "Collectables/Gem", 133, y + 4)
    f.torches |= {(116, 9), (129, 6)}
    f.windows |= {(124, 5)}
    f.exit_door(120)
    f.write()


if __name__ == "__main__":
    build()
