#!/usr/bin/env python3
"""Writes content/Scenes/Floor5.tmj: The Spider's floor.

  Hall       the arrival door, a trench to jump with a ghostly eyeball over it, a step with an
             urn on it and a skeleton soldier past it; potions to take along
  ShieldHall two skeletons on the floor, the second behind its shield; potions at the door
  LaserRoom  a half-moon turret sweeps the way in, then two beams from the ceiling, lit and dark
             in turn: walk past each one as it goes dark
  PlatformRoom  a pit of spikes twelve wide crossed by a travelling platform that pauses at
             each edge; an eyeball over it and a parasite zombie waiting on the far side; potions
             at the door. A
             moving chain by the near wall lifts a fallen hero out of the pit
  GuardRoom  everything at once: a shield skeleton, a zombie, a soldier and an eyeball; potions
             and a heart at the door
  Rest       a quiet room before the boss, with potions by the arena's door
  Arena      The Spider hangs from the ceiling over its battle zone; the camera frames the whole
             room, floor to ceiling, so it is in view wherever it crawls. The ceiling is three rows
             lower than the halls', so its bricks show at the top of the view and the floor sits as
             high as in the halls, with the boss's health bar below the hero's feet
  Landing    past the far door, shut until the spider is dead: the floor door up, and past it a
             step with an urn and gems for whoever looks around

One tile is one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the
floor line (row 13) is placed at y = -13. Run from tools/."""
import json

from floor_enemies import wake_room
from floor_pickups import PICKUP_UP, URN_UP
from tower_floor import CEILING_ROW, FLOOR_ROW, TowerFloor, chapter_of

HALL = (0, 36)
PIT = (19, 22)        # a trench four tiles wide: well within a running jump
STEP = (26, 28)       # a block two tiles high to climb, with an urn on it
SHIELD_HALL = (36, 64)
LASER_ROOM = (64, 92)
HALF_MOON_COL = 68    # its beam's column; it sweeps from half a unit to six and a half right of it
LASERS = (79.5, 85.5)
PLATFORM_ROOM = (92, 120)
PLATFORM_PIT = (98, 109)   # open columns: the platform's deck (three wide) travels eight over it,
DECK_A = PLATFORM_PIT[0] + 2  # half a unit short of each edge at its stops
GUARD_ROOM = (120, 150)
REST = (150, 170)
ARENA = (170, 200)
BATTLE = (ARENA[0] + 2, ARENA[1] - 2)
LANDING = (200, 220)
EXIT = LANDING[0] + 12
CORNER = (LANDING[0] + 16, LANDING[1] - 2)   # the optional step past the floor door
ARENA_CEILING_ROWS = 3              # solid rows of the arena's lowered ceiling
ARENA_CEILING = -(CEILING_ROW + ARENA_CEILING_ROWS)  # its underside
VIEW_H = 11.25                      # the camera's height in units
FLOOR_MARGIN = 2.5                  # of the floor shown under the floor line, room for the boss bar
SPIDER = (ARENA[0] + 15, ARENA_CEILING)  # its perch: held at its top, right under the ceiling


def build():
    f = TowerFloor("Floor5", LANDING[1])
    y = f.floor_y

    def enemies(room, x0, x1, placed, height=11):
        """A room's enemies, asleep until the hero walks into the zone over the room."""
        wake_room(f.place, room, x0, x1, y, height, placed, routed={})
    def room_door(name, x):
        f.doorway(x)
        f.place(name, "World/RoomDoor", x, y)

    # ------------------------------------------------------------ Hall
    f.hall(*HALL, comment="The arrival hall: a trench to jump under an eyeball, then a step and a soldier past it.")
    f.pit(*PIT, depth=2)
    f.carve(STEP[0], FLOOR_ROW - 2, STEP[1], FLOOR_ROW - 1, value=True)
    level, music = chapter_of("Floor5")
    f.start(6, level_name=level, music=music)
    f.place("HallPotions", "PowerUps/PotionPickUp", 11, y + PICKUP_UP)
    f.place("Urn1", "ItemHolders/Urn", 27.5, y + 2 + URN_UP,
            [{"name": "forcePickUp", "type": "bool", "value": True},
             {"name": "pickUpGameObject", "type": "string", "value": "Collectables/Heart"}])
    enemies("Hall", *HALL, [("GhostlyEyeball", 23, y + 6.5), ("SkeletonSoldier", 33, y)])

    # ------------------------------------------------------------ ShieldHall
    f.hall(*SHIELD_HALL, comment="Skeletons on the floor, the second behind its shield: throw from afar.")
    room_door("ShieldHallDoor", SHIELD_HALL[0])
    f.place("ShieldHallPotions", "PowerUps/PotionPickUp", 40.5, y + PICKUP_UP)
    enemies("ShieldHall", *SHIELD_HALL, [("SkeletonSoldier", 50, y), ("SkeletonSoldierShield", 58, y)])

    # ------------------------------------------------------------ LaserRoom
    f.hall(*LASER_ROOM, comment="A half-moon sweeps the way in, then two beams from the ceiling: pass each as it goes dark.")
    room_door("LaserRoomDoor", LASER_ROOM[0])
    f.carve(HALF_MOON_COL, CEILING_ROW, HALF_MOON_COL, 6, value=True)
    f.place("HalfMoon", "Turrets/HalfMoonTurret", HALF_MOON_COL + 0.5, -7.5)
    for i, x in enumerate(LASERS):
        f.place("Laser%d" % (i + 1), "Hazards/Laser", x, -(CEILING_ROW + 0.75),
                [{"name": "startDelay", "type": "float", "value": 0.7 * i}], rotation=90)

    # ------------------------------------------------------------ PlatformRoom
    f.hall(*PLATFORM_ROOM, comment="Too wide to jump: ride the platform, which waits a moment at each edge. "
                                   "The chain by the near wall is the way out of the pit.")
    room_door("PlatformRoomDoor", PLATFORM_ROOM[0])
    f.place("PlatformRoomPotions", "PowerUps/PotionPickUp", 95.5, y + PICKUP_UP)
    f.pit(PLATFORM_PIT[0], PLATFORM_PIT[1], depth=3)
    pit_floor = -(FLOOR_ROW + 3)
    for i, x in enumerate((101.5, 104.5, 107.5)):
        f.place("PitSpikes%d" % (i + 1), "Hazards/SpikeStrip", x, pit_floor)
    f.place("PitChain", "Platforms/MovingChain", PLATFORM_PIT[0] + 0.5, pit_floor)
    f.place("Traveller", "Platforms/TravellingPlatform", DECK_A, y)
    enemies("PlatformRoom", *PLATFORM_ROOM, [("GhostlyEyeball", 106, y + 6.5), ("ParasiteZombie", 116, y)])

    # ------------------------------------------------------------ GuardRoom
    f.hall(*GUARD_ROOM, comment="Everything the floor has taught, at once; potions and a heart at the door.")
    room_door("GuardRoomDoor", GUARD_ROOM[0])
    f.place("GuardRoomPotions", "PowerUps/PotionPickUp", 123.5, y + PICKUP_UP)
    f.place("GuardRoomPotions2", "PowerUps/PotionPickUp", 125.5, y + PICKUP_UP)
    f.place("GuardRoomHeart", "Collectables/Heart", 127.5, y + PICKUP_UP)
    enemies("GuardRoom", *GUARD_ROOM, [("SkeletonSoldierShield", 137, y), ("GhostlyEyeball", 139, y + 6.5),
                                       ("ParasiteZombie", 142, y), ("SkeletonSoldier", 146, y)])

    # ------------------------------------------------------------ Rest, Arena, Landing
    f.hall(*REST, comment="A moment of rest before the boss: no enemy, potions by the arena's door.")
    room_door("RestDoor", REST[0])
    f.place("RestPotions", "PowerUps/PotionPickUp", REST[1] - 4, y + PICKUP_UP)
    f.place("Gem1", "Collectables/Gem", REST[0] + 9.5, y + PICKUP_UP)
    f.boss_arena(ARENA[0], ARENA[1], BATTLE, "Bosses/Spider", SPIDER, activator_x=ARENA[0] + 6,
                 potions=(ARENA[0] + 4, ARENA[1] - 4))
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
    f.hall(*LANDING, comment="A quiet landing after the boss, with the door up; the step past it keeps an urn "
                             "and gems for whoever looks around.")
    f.exit_door(EXIT)
    f.carve(CORNER[0], FLOOR_ROW - 2, CORNER[1], FLOOR_ROW - 1, value=True)
    f.place("CornerUrn", "ItemHolders/Urn", CORNER[0] + 1.5, y + 2 + URN_UP,
            [{"name": "forcePickUp", "type": "bool", "value": True},
             {"name": "pickUpGameObject", "type": "string", "value": "PowerUps/BookPickUp"}])
    f.place("CornerGem", "Collectables/Gem", CORNER[0] + 0.5, y + 2 + PICKUP_UP)

    f.torches |= {(9, 9), (33, 9), (45, 9), (55, 9), (75, 9), (88, 9), (95, 9), (113, 9), (124, 9), (140, 9),
                  (155, 9), (165, 9), (ARENA[0] + 5, 9), (ARENA[0] + 24, 9), (LANDING[0] + 6, 9), (LANDING[0] + 14, 9)}
    f.windows |= {(14, 5), (25, 5), (50, 5), (71, 5), (100, 5), (133, 5), (160, 5), (LANDING[0] + 10, 5)}
    f.pillars |= {ARENA[0] + 3, ARENA[1] - 3}
    f.openings.append((ARENA[0] + 9, 6, ARENA[0] + 13, 9))  # under the lowered ceiling
    f.openings.append((PLATFORM_PIT[0], 4, PLATFORM_PIT[1], 10))  # the night over the pit
    f.write()


if __name__ == "__main__":
    build()
