#!/usr/bin/env python3
"""Writes content/Scenes/Floor4.tmj, three rooms built with tower_floor.TowerFloor:

  Hall        the arrival door and a quiet moment, a heart on the way
  TurretRoom  two half-moon turrets sweep their lasers over the floor from the ceiling and a
              chasing turret on the near wall fires volleys after the hero: walk behind the
              dark legs
  PitRoom     a pit eighteen wide, too wide to jump, with spikes at its bottom: the floating
              vehicle waits at the near edge, sets off once the hero is aboard and stops at
              the far one; rocks drift in the night over the pit; on the landing the floor
              door up. A moving chain by the near wall lifts a fallen hero out of the pit.

    python3 tools/make_floor4.py

The vehicle's deck is at the floor line, two tenths of a unit short of each edge at its stops,
so the hero walks on and off it. One tile is one unit; row r spans y from -(r + 1) to -r."""
import json
import os

from tower_floor import FLOOR_ROW, TowerFloor

HEIGHT = 18
PIT_X0, PIT_X1 = 62, 79      # the pit's open columns: from x = 62 to x = 80
PIT_FLOOR = FLOOR_ROW + 4    # its bottom, four below the floor line
DECK_HALF = 2                # the vehicle is four wide
EDGE_GAP = 0.2


def route(name, points):
    """Writes a way-point template under Resources/Vehicles: its children are the points, as
    offsets from where it is placed. Returns its resource path."""
    path = "Vehicles/" + name
    children = [{"name": "P%d" % i, "position": [round(x, 3), round(y, 3)]} for i, (x, y) in enumerate(points)]
    file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", path + ".json")
    with open(file, "w") as fh:
        json.dump({"name": name, "components": [{"type": "WayPointManager"}], "children": children}, fh, indent=1)
    return path


def frame_above_pit(room):
    """The camera of a room without the pit keeps to the usual three rows under the floor line."""
    for o in f.objects:
        if o["name"] == room:
            for p in o["properties"]:
                if p["name"] == "boundaryData":
                    p["value"] = json.dumps({"boundaryX": json.loads(p["value"])["boundaryX"],
                                             "boundaryY": {"min": HEIGHT - 16, "max": HEIGHT}})


f = TowerFloor("Floor4", 92, HEIGHT)
y = f.floor_y

# ---------------------------------------------------------------- Hall
hall = f.hall(0, 24, "The arrival and a moment of rest; the heart is for whoever comes back hurt.")
frame_above_pit(hall)
f.torches |= {(8, 9), (18, 9)}
f.windows |= {(12, 5)}
f.start()
f.place("Heart", "Collectables/Heart", 16.5, y)

# ---------------------------------------------------------------- TurretRoom
turrets = f.hall(24, 56, "Turrets: the chaser on the near wall fires after the hero, the two half-moons sweep the "
               "floor lit one way and dark the other; walk behind the dark legs.")
frame_above_pit(turrets)
f.doorway(24)
f.place("TurretRoomDoor", "World/RoomDoor", 24, y)
f.carve(25, 7, 25, 7, True)  # the chaser's bracket on the near wall, its top at y = -7
f.place("Chaser", "Turrets/ChaserTurret", 25.9, -6.5)
# Each half-moon hangs half a unit under a beam down from the ceiling, low enough to be in view,
# and sweeps the floor from half a unit to six and a half to its right.
for name, col in (("HalfMoonA", 31), ("HalfMoonB", 42)):
    f.carve(col, 2, col, 6, True)
    f.place(name, "Turrets/HalfMoonTurret", col + 0.5, -7.5)
f.torches |= {(29, 9), (38, 9), (50, 9)}
f.windows |= {(35, 5), (47, 5)}

# ---------------------------------------------------------------- PitRoom
f.hall(56, 92, "Too wide to jump: ride the vehicle. It sets off with the hero aboard and stops at the far edge. "
               "The chain by the near wall is the way out of the pit.")
f.doorway(56)
f.place("PitRoomDoor", "World/RoomDoor", 56, y)
f.pit(PIT_X0, PIT_X1, PIT_FLOOR - FLOOR_ROW)
for i, x in enumerate((66.5, 69.5, 72.5, 75.5, 78.5)):
    f.place("PitSpikes%d" % (i + 1), "Hazards/SpikeStrip", x, -PIT_FLOOR)
f.place("PitChain", "Platforms/MovingChain", PIT_X0 + 0.5, -PIT_FLOOR)
near = PIT_X0 + EDGE_GAP + DECK_HALF
far = PIT_X1 + 1 - EDGE_GAP - DECK_HALF
crossing = route("PitCrossing", [(0, 0), (far - near, 0)])
route_id = f.place("PitCrossing", crossing, near, y)
f.place("Vehicle", "Vehicles/FloatingVehicle", near, y,
        [{"name": "floatingVehicleType", "type": "string", "value": "FollowPathActivateByPlayer"},
         {"name": "vehicleWeight", "type": "string", "value": "Middle"},
         {"name": "centerMassType", "type": "string", "value": "CentralEasy"},
         {"name": "vehicleSkinId", "type": "string", "value": "Skin2"},
         {"name": "followPointsInLoop", "type": "bool", "value": True},
         {"name": "stopOnFinalWayPoint", "type": "bool", "value": True},
         {"name": "wayPointManager", "type": "object", "value": route_id}])
# The night shows through the wall over the pit, and rocks drift in it.
f.openings.append((PIT_X0, 3, PIT_X1, 10))
for i, (x, ry) in enumerate(((65, -6), (71, -4.5), (76, -7.5))):
    f.place("Rock%d" % (i + 1), "Vehicles/Asteroid", x, ry)
f.torches |= {(59, 9), (84, 9)}
f.windows |= {(87, 5)}
f.exit_door(86)
f.write()
