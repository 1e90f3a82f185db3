#!/usr/bin/env python3
"""Writes content/Scenes/Floor13.tmj, the first floor of the beast tower, five rooms built with
tower_floor.TowerFloor:

  Entry         the arrival door, potions, two vampire bats under the vault and a fish man on
                the floor ahead: the beasts begin
  CrumbleBridge a trench twenty wide bridged by crumbling slabs: cross without stopping while
                the hell hound runs below and a bat swoops; a wolf man waits on the far side
  Roost         bats drop from the roost under the ceiling while the hero is beneath it, and a
                lance knight and a dark knight hold the floor: potions and a heart on the way in
  LavaGap       a gap four wide over a lava tank whose balls rise out of it (a step in its far
                side climbs out of it), then a fish man, a hell hound and a wolf man together
  Rest          no enemy: a crumbling slab up to a high ledge with a heart and gems for those
                who look, and the floor door up

    python3 tools/make_floor13.py

The floor line is row 13 (y = -13); the map is two rows deeper than the tower's usual sixteen
for the trench and the lava. Required jumps are at most two up or three across."""
from tower_floor import FLOOR_ROW, TowerFloor
from upper_rooms import doorway_at, hall_at, room_enemies

HEIGHT = 18
ENTRY, BRIDGE, ROOST, LAVA, REST = (0, 28), (28, 70), (70, 104), (104, 134), (134, 158)
TRENCH = (34, 54)          # the trench's open columns, three deep
SLABS = [35.5 + 3 * i for i in range(7)]
LAVA_GAP = (112, 115)      # open columns over the lava tank, four deep
MUSIC = "Music/beast_tower.ogg"


def build():
    f = TowerFloor("Floor13", REST[1], HEIGHT)
    y = f.floor_y
    rows = (0, FLOOR_ROW + 3)  # the camera keeps to the tower's usual rows, above the trench's bottom

    # ------------------------------------------------------------ Entry
    hall_at(f, *ENTRY, FLOOR_ROW, 2, "The arrival: potions, bats under the vault and a fish man ahead.", view_rows=rows)
    f.torches |= {(3, 9), (14, 9), (25, 9)}
    f.windows |= {(9, 5), (20, 5)}
    f.start(5, level_name="The Beast Tower", music=MUSIC)
    f.place("EntryPotions", "PowerUps/PotionPickUp", 9, y)
    room_enemies(f, "Entry", *ENTRY, y, 12, [("VampireBat", 16, y + 5), ("VampireBat", 21, y + 6),
                                             ("FishMan", 24, y)])

    # ------------------------------------------------------------ CrumbleBridge
    hall_at(f, *BRIDGE, FLOOR_ROW, 2, "Crumbling slabs over the trench: cross without stopping. The hound runs below; "
                                      "a fall means the step at the far end and the wolf man.", view_rows=(0, HEIGHT))
    doorway_at(f, BRIDGE[0], FLOOR_ROW, "CrumbleBridgeDoor")
    f.carve(TRENCH[0], FLOOR_ROW, TRENCH[1], FLOOR_ROW + 2)
    f.carve(TRENCH[1] - 1, FLOOR_ROW + 2, TRENCH[1], FLOOR_ROW + 2, value=True)  # a step out at the far end
    for i, x in enumerate(SLABS):
        f.place("Slab%d" % (i + 1), "Platforms/CrumblingPlatform", x, y)
    f.place("BridgePotions", "PowerUps/PotionPickUp", 31, y)
    f.torches |= {(31, 9), (45, 6), (62, 9)}
    f.windows |= {(39, 5), (51, 5), (64, 5)}
    room_enemies(f, "CrumbleBridge", *BRIDGE, y - 3, 15,
                 [("HellHound", 44, y - 3), ("VampireBat", 48, y + 6), ("WolfMan", 66, y)])

    # ------------------------------------------------------------ Roost
    hall_at(f, *ROOST, FLOOR_ROW, 2, "The roost drops bats while the hero is under it; two knights hold the floor.",
            view_rows=rows)
    doorway_at(f, ROOST[0], FLOOR_ROW, "RoostDoor")
    # The roost is a breach in the wall under the vault, the night behind it: bats come out of it.
    f.place("BatRoost", "Enemies/Spawners/BatRoost", 87, y + 8)
    f.openings.append((85, 3, 89, 6))
    f.place("RoostPotions", "PowerUps/PotionPickUp", 74, y)
    f.place("RoostHeart", "Collectables/Heart", 78, y)
    # More where the knights stand: a player out of throws walks on to the next.
    f.place("RoostPotions2", "PowerUps/PotionPickUp", 92.5, y)
    f.place("RoostPotions3", "PowerUps/PotionPickUp", 97.5, y)
    f.torches |= {(74, 9), (86, 9), (98, 9)}
    f.windows |= {(80, 5), (93, 5)}
    room_enemies(f, "Roost", *ROOST, y, 12, [("LanceKnight", 95, y), ("DarkKnight", 100, y)])

    # ------------------------------------------------------------ LavaGap
    hall_at(f, *LAVA, FLOOR_ROW, 2,
            "Jump the gap between the lava balls, then a fish man, a hound and a wolf man together.",
            view_rows=(0, HEIGHT))
    doorway_at(f, LAVA[0], FLOOR_ROW, "LavaGapDoor")
    # The tank stands in the gap's near three columns; the far one keeps a step two up, clear of
    # the balls, so a hero who falls in climbs out on the far side.
    f.carve(LAVA_GAP[0], FLOOR_ROW, LAVA_GAP[1], FLOOR_ROW + 3)
    f.carve(LAVA_GAP[1], FLOOR_ROW + 2, LAVA_GAP[1], FLOOR_ROW + 3, value=True)
    f.place("LavaTank", "Hazards/LavaTank", (LAVA_GAP[0] + LAVA_GAP[1]) / 2, y - 4)
    f.place("LavaPotions", "PowerUps/PotionPickUp", 118, y)
    f.torches |= {(107, 9), (120, 9), (130, 9)}
    f.windows |= {(125, 5)}
    room_enemies(f, "LavaGap", *LAVA, y, 12, [("FishMan", 122, y), ("HellHound", 126, y), ("WolfMan", 130, y)])

    # ------------------------------------------------------------ Rest
    hall_at(f, *REST, FLOOR_ROW, 2, "A rest before the door up; past it, a crumbling slab up to a ledge with a heart.",
            view_rows=rows)
    doorway_at(f, REST[0], FLOOR_ROW, "RestDoor")
    f.carve(150, FLOOR_ROW - 4, REST[1] - 2, FLOOR_ROW - 1, value=True)  # the ledge, four up
    f.place("LedgeSlab", "Platforms/CrumblingPlatform", 147.5, y + 2)
    f.place("LedgeHeart", "Collectables/Heart", 152.5, y + 4)
    for i, x in enumerate((154, 155)):
        f.place("LedgeGem%d" % (i + 1), "Collectables/Gem", x, y + 4.5)
    f.torches |= {(137, 9), (145, 9)}
    f.windows |= {(141, 5)}
    f.exit_door(142)
    f.write()


if __name__ == "__main__":
    build()
