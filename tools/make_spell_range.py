#!/usr/bin/env python3
"""Writes content/Scenes/SpellRange.tmj: the testing grounds of the spell launchers. One room,
no wider than the view, the hero at its left end; five pens, each a stand-in caster casting
every two seconds at a straw dummy, so every trajectory can be watched at once (and walked into):

  Arc     a parabolic throw of axes over the floor
  Fire    fireballs thrown flat with a little lift
  Aimed   magic balls from a ledge, aimed at the dummy below
  Chaser  rolling stones launched from a perch at the dummy it is pointed at, rolling the rest
  Web     webs dropped straight down from a beam under the ceiling

    python3 tools/make_spell_range.py

Like the floors, it is plain level-editor JSON. One tile is one unit; row r of the map spans y
from -(r + 1) to -r."""
import json

from tiled_map import props
from tower_floor import TowerFloor

W, H = 20, 12  # as wide as the view, a little taller: the camera frames the floor and the ceiling
FLOOR_ROW = 9  # the floor line is y = -9; the ceiling's underside is y = -1

f = TowerFloor("SpellRange", W, H)
f.carve(1, 1, W - 2, FLOOR_ROW - 1)
f.carve(6, 4, 7, 4, True)     # the aimed caster's ledge, its top at y = -4
f.carve(12, 4, 13, 4, True)   # the chaser's perch, its top at y = -4
f.carve(17, 2, 18, 2, True)   # the web caster's beam, its underside at y = -3, below the HUD's corner
f.torches |= {(4, 3), (10, 2), (16, 6)}
f.windows |= {(3, 5), (15, 2)}
place = f.place

floor_y = -FLOOR_ROW
place("Hero", "Player/Hero", 1.3, floor_y)
place("Main Camera", "Game/MainCamera", 10, floor_y + 3.5)
rect = json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": 0, "max": H}})
place("Range", "World/Room", 0, -H, props(boundaryData=rect))


def aim_at(dummy_id, aimed=False):
    p = [{"name": "aimTarget", "type": "object", "value": dummy_id}]
    if aimed:
        p.append({"name": "aimedCast", "type": "bool", "value": True})
    return p


# Each dummy first, so its caster can point at it. The first casts are staggered so that,
# three seconds in, something of every pen is in the air.
arc = place("ArcDummy", "Spells/TrainingDummy", 5.6, floor_y)
place("ArcCaster", "Spells/ArcCaster", 2.6, floor_y, props(firstCastDelay=0.5))
place("FireDummy", "Spells/TrainingDummy", 9.8, floor_y)
place("FireCaster", "Spells/FireCaster", 6.8, floor_y, props(firstCastDelay=0.7))
aimed = place("AimedDummy", "Spells/TrainingDummy", 12, floor_y)
place("AimedCaster", "Spells/AimedCaster", 7.2, -4, aim_at(aimed, aimed=True) + props(firstCastDelay=0.2))
chaser = place("ChaserDummy", "Spells/TrainingDummy", 15.8, floor_y)
place("ChaserCaster", "Spells/ChaserCaster", 12.8, -4, aim_at(chaser) + props(firstCastDelay=0.4))
place("WebDummy", "Spells/TrainingDummy", 18, floor_y)
# Hung from its beam, upside down: its launch point is then half a unit left of its foot.
place("WebCaster", "Spells/WebCaster", 18.5, -3, props(firstCastDelay=0.3), rotation=180)

f.notes["comment_Range"] = ("The spell launchers' testing grounds: one stand-in caster per trajectory, "
                           "each casting every two seconds at its dummy.")
f.write()
