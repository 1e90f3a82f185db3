#!/usr/bin/env python3
"""Writes content/Scenes/Floor12.tmj, the big room: one great hall of the tower cut into five
rooms by its buttresses, climbing as it goes (built with tower_floor.TowerFloor):

  Entry       the arrival door under a low vault, potions, and two carnivorous plants rooted on
              the floor ahead: learn to throw at them from beyond their bite
  LiftHall    the hall opens up to the roof: a chain platform lifts the hero five to the gallery,
              a balcony on piers where a dark axe knight patrols under a hell owl (gems lie in
              the dark between the piers)
  VehicleHall a chasm eighteen wide on the gallery's level: ride the floating vehicle while a fly
              demon dives at it under two owls; a fallen hero climbs the ladder up the far wall
              (the vehicle does not come back) or rides a chain platform back up the near one;
              potions and a heart on the far landing
  SawGallery  saws in the floor to jump, then a light axe knight and a dark one with a demon
              head over them: everything the floors below taught, at once (a potion and a
              heart before each knight)
  Rest        no enemy: the floor door up, and past it a chain platform to a shelf with a heart
              and gems for those who look

    python3 tools/make_floor12.py

The low rooms stand on row 21 (y = -21), the gallery and the rooms after it on row 16 (y = -16):
the climb between them is the lift's five. Required jumps are at most two up or three across."""
from tower_floor import TowerFloor
from upper_rooms import doorway_at, floating_vehicle, hall_at, ladder, room_enemies, write

HEIGHT = 24
LOW, HIGH = 21, 16           # the floor rows of the low rooms and of the gallery
ENTRY, LIFT, CHASM, SAWS, REST = (0, 28), (28, 60), (60, 100), (100, 142), (142, 166)
CHASM_X0, CHASM_X1 = 66, 83  # the chasm's open columns
DECK_HALF, EDGE_GAP = 2, 0.2
FAR_HOP = 0.7              # from the vehicle's deck over the ladder's column to the far edge
MUSIC = "Music/big_room.ogg"


def build():
    f = TowerFloor("Floor12", REST[1], HEIGHT)
    f.floor_y = -LOW
    low, high = -LOW, -HIGH

    # ------------------------------------------------------------ Entry
    hall_at(f, *ENTRY, LOW, 9, "The arrival under a low vault: potions, then two plants rooted ahead. "
                                "Throw from beyond their bite.")
    f.torches |= {(3, 16), (14, 16), (25, 16)}
    f.windows |= {(9, 12), (20, 12)}
    f.start(5, level_name="Big Room", music=MUSIC)
    f.place("EntryPotions", "PowerUps/PotionPickUp", 9, low)
    f.place("EntryHeart", "Collectables/Heart", 12, low)
    room_enemies(f, "Entry", *ENTRY, low, 12, [("CarnivorousPlant", 18, low), ("CarnivorousPlant", 24, low)])

    # ------------------------------------------------------------ LiftHall
    hall_at(f, *LIFT, LOW, 2, "The hall opens to the roof. The chain platform lifts the hero five to the gallery, "
                              "where the axe knight walks under the owl.", view_rows=(0, LOW + 3))
    doorway_at(f, LIFT[0], LOW, "LiftHallDoor")
    # The gallery, five up, a balcony two thick on piers; gems in the dark between the piers.
    f.carve(38, HIGH, LIFT[1] - 2, HIGH + 1, value=True)
    for pier in (45, 52):
        f.carve(pier, HIGH + 2, pier + 1, LOW - 1, value=True)
    f.carve(LIFT[1] - 3, HIGH + 2, LIFT[1] - 2, LOW - 1, value=True)
    for i, x in enumerate((48, 49, 50)):
        f.place("PierGem%d" % (i + 1), "Collectables/Gem", x + 0.5, low + 0.5)
    f.place("GalleryLift", "Platforms/ChainPlatform", 36.5, low)
    f.place("GalleryPotions", "PowerUps/PotionPickUp", 41, high)
    f.place("GalleryHeart", "Collectables/Heart", 56, high)
    f.torches |= {(31, 16), (44, 11), (55, 11)}
    f.windows |= {(34, 6), (46, 4), (54, 6)}
    f.pillars |= {30}
    room_enemies(f, "LiftHall", *LIFT, high - 5, 20, [("DarkAxeKnight", 52, high), ("HellOwl", 52, high + 6)])

    # ------------------------------------------------------------ VehicleHall
    hall_at(f, *CHASM, HIGH, 2, "A chasm too wide to jump: ride the vehicle while the demon dives. A fallen hero "
                                "climbs the ladder on the far wall, or rides the lift back up.",
            view_rows=(0, LOW + 3))
    doorway_at(f, CHASM[0], HIGH, "VehicleHallDoor")
    f.carve(CHASM_X0, HIGH, CHASM_X1, LOW - 1)
    f.place("ChasmLift", "Platforms/ChainPlatform", CHASM_X0 + 1.6, low)
    # The vehicle stops short of the far edge, over the ladder out of the chasm: a hero who fell
    # climbs it (the vehicle does not come back), one who rode steps off with a hop.
    near = CHASM_X0 + EDGE_GAP + DECK_HALF
    far = CHASM_X1 - FAR_HOP - DECK_HALF
    ladder(f, "ChasmLadder", CHASM_X1, low + 0.1, high + 1)
    floating_vehicle(f, "Vehicle", near, far, high)
    f.place("ChasmPotions", "PowerUps/PotionPickUp", 63, high)
    f.place("LandingPotions", "PowerUps/PotionPickUp", 88, high)
    f.place("LandingHeart", "Collectables/Heart", 94, high)
    f.openings.append((CHASM_X0 + 2, 3, CHASM_X1 - 2, 9))
    f.torches |= {(62, 11), (92, 11)}
    f.windows |= {(95, 6)}
    room_enemies(f, "VehicleHall", *CHASM, low, 19, [("FlyDemon", 72, high + 5.5), ("HellOwl", 84, high + 8),
                                                     ("HellOwl", 92, high + 9)])

    # ------------------------------------------------------------ SawGallery
    hall_at(f, *SAWS, HIGH, 5, "Saws in the floor, then the two axe knights under a demon head: all the tower has "
                               "taught, at once.")
    doorway_at(f, SAWS[0], HIGH, "SawGalleryDoor")
    for i, x in enumerate((108, 114)):
        f.place("Saw%d" % (i + 1), "Hazards/ChainSaw", x + 0.5, high)  # half sunk in the floor
    f.place("SawPotions", "PowerUps/PotionPickUp", 118, high)
    f.place("SawHeart", "Collectables/Heart", 120.5, high)
    f.place("KnightPotions", "PowerUps/PotionPickUp", 129.5, high)
    f.place("KnightHeart", "Collectables/Heart", 131, high)
    f.torches |= {(104, 11), (116, 11), (128, 11), (138, 11)}
    f.windows |= {(111, 8), (124, 8)}
    room_enemies(f, "SawGallery", *SAWS, high, 11, [("LightAxeKnight", 126, high), ("DemonHead", 122, high + 5),
                                                    ("DarkAxeKnight", 135, high)])

    # ------------------------------------------------------------ Rest
    hall_at(f, *REST, HIGH, 5, "A rest before the door up. The lift by the far wall reaches a shelf with a heart.")
    doorway_at(f, REST[0], HIGH, "RestDoor")
    # Past the door up, out of the way: a lift by the far wall to a shelf five up.
    f.carve(155, HIGH - 5, 158, HIGH - 5, value=True)
    f.place("ShelfLift", "Platforms/ChainPlatform", 160.5, high)
    f.place("ShelfHeart", "Collectables/Heart", 156.5, high + 5)
    for i, x in enumerate((157.5, 158.5)):
        f.place("ShelfGem%d" % (i + 1), "Collectables/Gem", x, high + 5.5)
    f.torches |= {(145, 11), (157, 11)}
    f.windows |= {(156, 7)}
    f.exit_door(152)
    for o in f.objects:  # the door up stands on the gallery's level, not the arrival's
        if o["name"] == "ExitDoor":
            o["y"] = HIGH * 32
    write(f)


if __name__ == "__main__":
    build()
