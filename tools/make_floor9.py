#!/usr/bin/env python3
"""Writes content/Scenes/Floor9.tmj, the castle's entrance, built with tower_floor.TowerFloor:

  Gate     the arrival door, potions and a heart, a soldier on his round and a ghost over the gate
  Barrier  a barrier up to the low ceiling closes the way: the lever on the step lowers it;
           past it a dark knight comes for the hero, a hell owl over him
  Beams    beams down from the ceiling, lit and dark in turn, a wave to walk behind; a ghost
           drifts over them
  Saws     saws in the floor; the lever at the way in stops them. A lance knight waits past
           them, potions before him
  Yard     the castle yard: a dark knight on his round, a lance knight, a soldier and a hell owl;
           a heart and potions at the way in
  Chapel   a quiet room with the floor door up; on a step by the far wall an urn that always
           gives a heart, and gems beside it, for whoever jumps up

    python3 tools/make_floor9.py

One tile is one unit; row r spans y from -(r + 1) to -r, so a thing standing on the floor line
(row 13) is placed at y = -13. Run from tools/."""
import json

from floor_pickups import PICKUP_UP, URN_UP
from make_floor8 import room_door, wake_room
from tiled_map import props
from tower_floor import CEILING_ROW, FLOOR_ROW, TowerFloor, chapter_of

GATE = (0, 30)
BARRIER = (30, 62)
STEP = (37, 41)           # two high: the lever stands on it
BLOCKER_X = 47            # the barrier's column; the ceiling comes down to it
BEAMS = (62, 92)
BEAM_XS = (69, 74, 79, 84)
SAWS = (92, 122)
SAW_XS = (100, 106, 112)
YARD = (122, 156)
CHAPEL = (156, 182)
LEDGE = (177, 180)        # the optional corner: a step two high past the floor door, by the far wall


def names(*objects):
    return json.dumps(list(objects))


def build():
    f = TowerFloor("Floor9", CHAPEL[1])
    y = f.floor_y
    level, music = chapter_of("Floor9")

    f.hall(*GATE, comment="The gate: potions, a soldier on his round and a ghost over him.")
    f.start(6, level_name=level, music=music)
    f.place("GatePotions", "PowerUps/PotionPickUp", 10.5, y + PICKUP_UP)
    f.place("GateHeart", "Collectables/Heart", 13.5, y + PICKUP_UP)  # for whoever comes up hurt
    wake_room(f, "Gate", *GATE, [("Soldier", 22, y), ("GhostSkeleton", 17, y + 5.5)])
    f.torches |= {(3, 9), (14, 9), (26, 9)}
    f.windows |= {(9, 5), (20, 5)}

    f.hall(*BARRIER, comment="The barrier reaches the low ceiling: only the lever on the step lowers it. "
                             "Past it a dark knight, held to four hits' health for his first showing.")
    room_door(f, "BarrierDoor", BARRIER[0])
    f.carve(STEP[0], FLOOR_ROW - 2, STEP[1], FLOOR_ROW - 1, value=True)
    f.carve(BLOCKER_X - 1, CEILING_ROW, BLOCKER_X + 1, FLOOR_ROW - 4, value=True)
    f.place("BarrierLever", "Mechanisms/Lever", (STEP[0] + STEP[1] + 1) / 2, y + 2, props(mechanisms=names("Barrier")))
    f.place("Barrier", "Mechanisms/Blocker", BLOCKER_X + 0.5, y)
    f.place("BarrierPotions", "PowerUps/PotionPickUp", 44.5, y + PICKUP_UP)
    wake_room(f, "Barrier", *BARRIER, [("DarkKnight", 56, y, [{"name": "health", "type": "float", "value": 4}]),
                                       ("HellOwl", 53, y + 5.5)])
    f.torches |= {(34, 9), (44, 6), (58, 9)}
    f.windows |= {(52, 5)}

    f.hall(*BEAMS, comment="Beams from the ceiling, two seconds lit and one and a half dark, each half a second "
                           "behind the one before: walk behind the wave. One ghost only: the beams are this room's test.")
    room_door(f, "BeamsDoor", BEAMS[0])
    for i, bx in enumerate(BEAM_XS):
        f.place("Beam%d" % (i + 1), "Hazards/Laser", bx + 0.5, -(CEILING_ROW + 0.75),
                props(startDelay=0.5 * i), rotation=90)
    wake_room(f, "Beams", *BEAMS, [("GhostSkeleton", 80, y + 6.5)])
    f.torches |= {(65, 9), (88, 9)}
    f.windows |= {(76, 5)}

    f.hall(*SAWS, comment="Saws in the floor: jump them, or throw the lever at the way in to stop them. "
                          "One knight only, past them: the saws are this room's test.")
    room_door(f, "SawsDoor", SAWS[0])
    # The lever stands on its right: its first throw, to the left, stops the saws.
    f.place("SawLever", "Mechanisms/Lever", SAWS[0] + 3.5, y,
            props(mechanisms=names(*("Saw%d" % (i + 1) for i in range(len(SAW_XS)))), leftPosition=True,
                  **{"Animator.entryState": "IdleRight"}))
    for i, sx in enumerate(SAW_XS):
        f.place("Saw%d" % (i + 1), "Hazards/ChainSaw", sx + 0.5, y)  # half sunk in the floor
    f.place("SawsPotions", "PowerUps/PotionPickUp", 115.5, y + PICKUP_UP)
    wake_room(f, "Saws", *SAWS, [("LanceKnight", 119, y, [{"name": "health", "type": "float", "value": 4}])])
    f.torches |= {(96, 9), (109, 9)}
    f.windows |= {(103, 5), (116, 5)}

    f.hall(*YARD, comment="The yard: the knights and a soldier together, an owl over them; a heart and potions "
                          "at the way in, more potions midway.")
    room_door(f, "YardDoor", YARD[0])
    f.place("YardHeart", "Collectables/Heart", 125.5, y + PICKUP_UP)
    f.place("YardPotions", "PowerUps/PotionPickUp", 127.5, y + PICKUP_UP)
    f.place("YardPotions2", "PowerUps/PotionPickUp", 142.5, y + PICKUP_UP)
    wake_room(f, "Yard", *YARD, [("DarkKnight", 137, y, [{"name": "health", "type": "float", "value": 4}]),
                                 ("HellOwl", 141, y + 6), ("Soldier", 146, y),
                                 ("LanceKnight", 151, y, [{"name": "health", "type": "float", "value": 4}])])
    f.torches |= {(126, 9), (139, 9), (151, 9)}
    f.windows |= {(133, 5), (145, 5)}

    f.hall(*CHAPEL, comment="A quiet chapel before the door up; the urn on the step past it always gives a heart.")
    room_door(f, "ChapelDoor", CHAPEL[0])
    f.carve(LEDGE[0], FLOOR_ROW - 2, LEDGE[1], FLOOR_ROW - 1, value=True)
    f.place("ChapelUrn", "ItemHolders/Urn", LEDGE[0] + 1, y + 2 + URN_UP,
            props(forcePickUp=True, pickUpGameObject="Collectables/Heart"))
    for i, gx in enumerate((LEDGE[0] + 2.5, LEDGE[0] + 3.5)):
        f.place("ChapelGem%d" % (i + 1), "Collectables/Gem", gx, y + 2 + PICKUP_UP)
    f.exit_door(CHAPEL[1] - 9)
    f.torches |= {(166, 9), (178, 9)}
    f.windows |= {(171, 5)}
    f.write()


if __name__ == "__main__":
    build()
