#!/usr/bin/env python3
"""Writes content/Scenes/Floor4.tmj, six rooms built with tower_floor.TowerFloor:

  Hall        the arrival door and a quiet moment, a heart on the way
  GhostHall   the clock tower's dead, met one at a time: a ghost skeleton drifting high, a
              ghostly eyeball that hunts the hero, a skeleton soldier on the floor; a potion
              at the door to meet them with
  TurretRoom  two half-moon turrets sweep their lasers over the floor from the ceiling and a
              chasing turret on the near wall fires volleys after the hero: walk behind the
              dark legs
  SawRoom     two saws in the floor to jump and a pendulum between them to pass as it swings
              away; past it a ghost and an eyeball wake over the second saw; potions at the door
  PitRoom     a pit eighteen wide, too wide to jump, with spikes at its bottom: the floating
              vehicle waits at the near edge, sets off once the hero is aboard and stops at
              the far one; rocks drift in the night over the pit. A moving chain by the near
              wall lifts a fallen hero out of the pit.
  Landing     a quiet room with the floor door up; past it a step with an urn and gems, for
              whoever looks around

    python3 tools/make_floor4.py

The vehicle's deck is at the floor line, two tenths of a unit short of each edge at its stops,
so the hero walks on and off it. One tile is one unit; row r spans y from -(r + 1) to -r."""
import json

from floor_enemies import wake_room
from floor_pickups import PICKUP_UP, URN_UP
from tower_floor import FLOOR_ROW, TowerFloor, chapter_of, floating_vehicle

HEIGHT = 18
WIDTH = 176
PIT_X0, PIT_X1 = 122, 139    # the pit's open columns: from x = 122 to x = 140
PIT_FLOOR = FLOOR_ROW + 4    # its bottom, four below the floor line
DECK_HALF = 2                # the vehicle is four wide
EDGE_GAP = 0.2
PENDULUM_COL = 100           # its beam's column; it hangs from the beam's underside
PENDULUM_BEAM_ROW = 7        # the beam's lowest row: the pivot at y = -8, five over the floor
SAWS = (93.5, 107.5)         # each half sunk in the floor, seven either side of the pendulum
CORNER = (170, 173)          # the optional step past the floor door


def frame_above_pit(room):
    """The camera of a room without the pit keeps to the usual three rows under the floor line."""
    for o in f.objects:
        if o["name"] == room:
            for p in o["properties"]:
                if p["name"] == "boundaryData":
                    p["value"] = json.dumps({"boundaryX": json.loads(p["value"])["boundaryX"],
                                             "boundaryY": {"min": HEIGHT - 16, "max": HEIGHT}})


def enemies(room, x0, x1, placed, height=11):
    """Places a room's enemies, asleep until the hero walks into the zone over the room."""
    wake_room(f.place, room, x0, x1, y, height, placed, routed={})

f = TowerFloor("Floor4", WIDTH, HEIGHT)
y = f.floor_y

# ---------------------------------------------------------------- Hall
hall = f.hall(0, 24, "The arrival and a moment of rest; the heart is for whoever comes back hurt.")
frame_above_pit(hall)
f.torches |= {(8, 9), (18, 9)}
f.windows |= {(12, 5)}
LEVEL, MUSIC = chapter_of("Floor4")
f.start(6, level_name=LEVEL, music=MUSIC)
f.place("Heart", "Collectables/Heart", 16.5, y + PICKUP_UP)

# ---------------------------------------------------------------- GhostHall
ghosts = f.hall(24, 52, "The tower's dead one at a time: the ghost drifts above the jump, the eyeball "
                "comes to the hero, the soldier walks the floor; the potion at the door is for them.")
frame_above_pit(ghosts)
f.doorway(24)
f.place("GhostHallDoor", "World/RoomDoor", 24, y)
f.place("GhostHallPotions", "PowerUps/PotionPickUp", 28.5, y + PICKUP_UP)
enemies("GhostHall", 24, 52, [("GhostSkeleton", 36, y + 5.5), ("GhostlyEyeball", 47, y + 6),
                              ("SkeletonSoldier", 44, y)])
f.torches |= {(29, 9), (40, 9), (48, 9)}
f.windows |= {(34, 5), (45, 5)}

# ---------------------------------------------------------------- TurretRoom
turrets = f.hall(52, 84, "Turrets: the chaser on the near wall fires after the hero, the two half-moons sweep the "
                 "floor lit one way and dark the other; walk behind the dark legs.")
frame_above_pit(turrets)
f.doorway(52)
f.place("TurretRoomDoor", "World/RoomDoor", 52, y)
f.carve(53, 7, 53, 7, True)  # the chaser's bracket on the near wall, its top at y = -7
f.place("Chaser", "Turrets/ChaserTurret", 53.9, -6.5)
# Each half-moon hangs half a unit under a beam down from the ceiling, low enough to be in view,
# and sweeps the floor from half a unit to six and a half to its right.
for name, col in (("HalfMoonA", 59), ("HalfMoonB", 70)):
    f.carve(col, 2, col, 6, True)
    f.place(name, "Turrets/HalfMoonTurret", col + 0.5, -7.5)
f.torches |= {(57, 9), (66, 9), (78, 9)}
f.windows |= {(63, 5), (75, 5)}

# ---------------------------------------------------------------- SawRoom
saws = f.hall(84, 116, "Jump the saws; pass under the pendulum as it swings away from you. "
              "Past it a ghost and an eyeball wake over the second saw (their zone starts past the "
              "pendulum's reach: anything leaving its circle stops it).")
frame_above_pit(saws)
f.doorway(84)
f.place("SawRoomDoor", "World/RoomDoor", 84, y)
f.place("SawRoomPotions", "PowerUps/PotionPickUp", 88.5, y + PICKUP_UP)
for i, x in enumerate(SAWS):
    f.place("Saw%d" % (i + 1), "Hazards/ChainSaw", x, y)
f.carve(PENDULUM_COL, 2, PENDULUM_COL, PENDULUM_BEAM_ROW, True)
f.place("Pendulum", "Hazards/Pendulum", PENDULUM_COL + 0.5, -(PENDULUM_BEAM_ROW + 1))
enemies("SawRoom", 105, 116, [("GhostSkeleton", 111, y + 6), ("GhostlyEyeball", 114, y + 6.5)])
f.torches |= {(89, 9), (96, 9), (111, 9)}
f.windows |= {(92, 5), (108, 5)}

# ---------------------------------------------------------------- PitRoom
f.hall(116, 152, "Too wide to jump: ride the vehicle. It sets off with the hero aboard and stops at the far edge. "
                 "The chain by the near wall is the way out of the pit.")
f.doorway(116)
f.place("PitRoomDoor", "World/RoomDoor", 116, y)
f.pit(PIT_X0, PIT_X1, PIT_FLOOR - FLOOR_ROW)
for i, x in enumerate((126.5, 129.5, 132.5, 135.5, 138.5)):
    f.place("PitSpikes%d" % (i + 1), "Hazards/SpikeStrip", x, -PIT_FLOOR)
f.place("PitChain", "Platforms/MovingChain", PIT_X0 + 0.5, -PIT_FLOOR)
near = PIT_X0 + EDGE_GAP + DECK_HALF
far = PIT_X1 + 1 - EDGE_GAP - DECK_HALF
floating_vehicle(f, "Vehicle", near, far, y, "PitCrossing", "PitCrossing")
# The night shows through the wall over the pit, and rocks drift in it.
f.openings.append((PIT_X0, 3, PIT_X1, 10))
for i, (x, ry) in enumerate(((125, -6), (131, -4.5), (136, -7.5))):
    f.place("Rock%d" % (i + 1), "Vehicles/Asteroid", x, ry)
f.torches |= {(119, 9), (144, 9)}
f.windows |= {(147, 5)}

# ---------------------------------------------------------------- Landing
landing = f.hall(152, WIDTH, "A quiet landing with the door up; the step past it keeps an urn and gems "
                 "for whoever looks around.")
frame_above_pit(landing)
f.doorway(152)
f.place("LandingDoor", "World/RoomDoor", 152, y)
f.carve(CORNER[0], FLOOR_ROW - 2, CORNER[1], FLOOR_ROW - 1, True)
f.place("CornerUrn", "ItemHolders/Urn", CORNER[0] + 1.5, y + 2 + URN_UP,
        [{"name": "forcePickUp", "type": "bool", "value": True},
         {"name": "pickUpGameObject", "type": "string", "value": "Collectables/Heart"}])
f.place("CornerGem1", "Collectables/Gem", CORNER[0] + 0.5, y + 2 + PICKUP_UP)
f.place("CornerGem2", "Collectables/Gem", CORNER[0] + 2.5, y + 2 + PICKUP_UP)
f.torches |= {(156, 9), (168, 9)}
f.windows |= {(161, 5)}
f.exit_door(163)
f.write()
