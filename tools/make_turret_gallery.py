#!/usr/bin/env python3
"""Writes content/Scenes/TurretGallery.tmj: the turrets on show. One room, no wider than the
view, the hero at its left end:

  HalfMoon  hung from the ceiling, sweeping its laser over the floor, lit on every other leg
  Chaser    on the left wall, turning after the hero and firing volleys at him
  Shells    a few spent shells under it, clinking as they land

The turrets aim to the right of their mounts only: a sprite turned past a quarter turn is drawn
as a mirrored one for now.

    python3 tools/make_turret_gallery.py

Like the floors, it is plain level-editor JSON. One tile is one unit; row r of the map spans y
from -(r + 1) to -r."""
import json

from tiled_map import props
from tower_floor import TowerFloor

W, H = 20, 12  # as wide as the view, a little taller: the camera frames the floor and the ceiling
FLOOR_ROW = 9  # the floor line is y = -9; the ceiling's underside is y = -1

f = TowerFloor("TurretGallery", W, H)
f.carve(1, 1, W - 2, FLOOR_ROW - 1)
f.carve(1, 5, 1, 5, True)  # the chaser's bracket on the left wall, its top at y = -5
f.torches |= {(4, 3), (13, 3)}
f.windows |= {(2, 5), (11, 5)}
place = f.place

floor_y = -FLOOR_ROW
place("Hero", "Player/Hero", 6, floor_y)
place("Main Camera", "Game/MainCamera", 10, floor_y + 3.5)
rect = json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": 0, "max": H}})
place("Gallery", "World/Room", 0, -H, props(boundaryData=rect))
# The mount's middle half a unit under the ceiling; its legs aim three units either side, down.
place("HalfMoon", "Turrets/HalfMoonTurret", 8.5, -1.5)
place("Chaser", "Turrets/ChaserTurret", 1.9, -4.5)
for i, x in enumerate((2.6, 3.2, 3.7)):
    place("Shell%d" % i, "Turrets/Shell", x, -5 - i * 0.6)

f.notes["comment_Gallery"] = ("The turrets on show: a half-moon turret sweeping its laser and a chasing turret "
                             "firing volleys at the hero, with its spent shells.")
f.write()
