#!/usr/bin/env python3
"""Writes content/Scenes/Floor8.tmj, the mountain pass up to the Wizard Disciple, built with
tower_floor.TowerFloor:

  Pass     the arrival door, potions and a heart on the path and two eyeballs rolling down it: the potion
           learnt again on something slow
  Chasm    a chasm too wide to jump, a crumbling slab in its middle; a moving chain by the near
           wall lifts a fallen hero out. A hell owl keeps over it, a wolf waits on the far side
  Turret   a chasing turret on the near wall fires after the hero while two fly demons dive
  Heads    demon heads spit fire from high up while a wolf and an eyeball come along the floor;
           potions and a heart at the way in
  Library  a quiet room: the book by the door, hearts, and over the floor a ledge reached by
           crumbling slabs with a heart and gems for whoever climbs (the way on is under it)
  Arena    the Wizard Disciple shows up at his points along the floor and sends his storm cloud
           over the hero; only the orb of his staff and the cloud's eye hurt him, and the
           circling book reaches both. Books to refill from by either door
  Landing  past the far door, shut until he is gone: hearts and the floor door up

    python3 tools/make_floor8.py

One tile is one unit; row r spans y from -(r + 1) to -r, so a thing standing on the floor line
(row 13) is placed at y = -13. Run from tools/."""
import json

import floor_enemies
from floor_pickups import PICKUP_UP
from tower_floor import TowerFloor, chapter_of

PASS = (0, 30)
CHASM = (30, 62)
CHASM_PIT = (41, 49)      # open columns: nine wide, too wide for one jump
SLAB_X = 45.5             # the crumbling slab over its middle: three wide, a gap of three each side
TURRET = (62, 92)
HEADS = (92, 124)
LIBRARY = (124, 150)
LEDGE = (140, 147)        # the optional corner's ledge, its top at y = -8, one tile thick
ARENA = (150, 180)
BATTLE = (152, 178)
WIZARD_X = 165            # his spawn point; his arena points lie 4.5 and 9 to either side
LANDING = (180, 200)
HEIGHT = 17                # a row of rock under the chasm's floor

# Patrols walk a route placed with them (two points five apart, centred on the enemy).
ROUTED = {"Soldier": "patrolStateData.wayPointManager", "DarkKnight": "wayPointManager"}


def wake_room(f, room, x0, x1, enemies, height=11):
    """Places a room's enemies, (template kind, x, y[, extra properties]), each named after the
    room, and the activator over the room that wakes them while the hero is in it."""
    return floor_enemies.wake_room(f.place, room, x0, x1, f.floor_y, height, enemies, ROUTED)

def room_door(f, name, x):
    f.doorway(x)
    f.place(name, "World/RoomDoor", x, f.floor_y)


class Floor8(TowerFloor):
    def rectangle(self, x0, x1):
        """The camera keeps off the row of rock under the chasm's floor."""
        return json.dumps({"boundaryX": {"min": 0, "max": x1 - x0}, "boundaryY": {"min": HEIGHT - 16, "max": self.h}})


def build():
    f = Floor8("Floor8", LANDING[1], HEIGHT)
    y = f.floor_y
    level, music = chapter_of("Floor8")

    f.hall(*PASS, comment="The way in: potions on the path and two eyeballs rolling down it.")
    f.start(6, level_name=level, music=music)
    f.place("PassPotions", "PowerUps/PotionPickUp", 10.5, y + PICKUP_UP)
    f.place("PassHeart", "Collectables/Heart", 13.5, y + PICKUP_UP)  # for whoever comes up hurt
    wake_room(f, "Pass", *PASS, [("Eyeball", 20, y), ("Eyeball", 25.5, y)])
    f.torches |= {(3, 9), (15, 9), (26, 9)}
    f.windows |= {(9, 5), (21, 5)}

    f.hall(*CHASM, comment="Too wide for one jump: the slab in the middle holds a moment. "
                           "The chain by the near wall lifts a fallen hero out.")
    room_door(f, "ChasmDoor", CHASM[0])
    f.pit(CHASM_PIT[0], CHASM_PIT[1], depth=3)
    f.place("ChasmSlab", "Platforms/CrumblingPlatform", SLAB_X, y)
    f.place("ChasmChain", "Platforms/MovingChain", CHASM_PIT[0] + 0.5, y - 3)
    wake_room(f, "Chasm", *CHASM, [("HellOwl", 54, y + 5.5), ("Wolf", 57.5, y)])
    f.openings.append((CHASM_PIT[0], 3, CHASM_PIT[1], 8))
    f.torches |= {(34, 9), (56, 9)}

    f.hall(*TURRET, comment="The chaser on the near wall fires after the hero while the fly demons dive: keep going.")
    room_door(f, "TurretDoor", TURRET[0])
    f.carve(63, 7, 63, 7, True)  # the chaser's bracket on the near wall, its top at y = -7
    f.place("Chaser", "Turrets/ChaserTurret", 63.9, -6.5)
    wake_room(f, "Turret", *TURRET, [("FlyDemon", 76, y + 5), ("FlyDemon", 86, y + 5.5)])
    f.torches |= {(70, 9), (82, 9)}
    f.windows |= {(76, 5), (88, 5)}

    f.hall(*HEADS, comment="Demon heads spit fire from high up while a wolf and an eyeball come along the floor; "
                           "the potions at the way in are for them.")
    room_door(f, "HeadsDoor", HEADS[0])
    f.place("HeadsPotions", "PowerUps/PotionPickUp", 96.5, y + PICKUP_UP)
    f.place("HeadsHeart", "Collectables/Heart", 98.5, y + PICKUP_UP)
    wake_room(f, "Heads", *HEADS, [("DemonHead", 104, y + 5), ("Wolf", 110, y), ("DemonHead", 116, y + 5.5),
                                   ("Eyeball", 120, y)])
    f.torches |= {(99, 9), (112, 9)}
    f.windows |= {(106, 5), (118, 5)}

    f.hall(*LIBRARY, comment="A quiet room before the arena: the book by the door, hearts, and up the crumbling "
                             "slab a ledge with a heart and gems.")
    room_door(f, "LibraryDoor", LIBRARY[0])
    f.place("LibraryBook", "PowerUps/BookPickUp", 128, y + PICKUP_UP)
    for i, hx in enumerate((132.5, 134.5, 136.5)):  # a rest before the fight: whoever comes in hurt heals here
        f.place("LibraryHeart%d" % (i + 1), "Collectables/Heart", hx, y + PICKUP_UP)
    f.carve(LEDGE[0], 8, LEDGE[1], 8, True)
    f.place("LedgeSlab", "Platforms/CrumblingPlatform", 136.5, y + 2.5)  # 2.5 up, then 2.5 to the ledge
    f.place("LedgeHeart", "Collectables/Heart", 145.5, -8 + PICKUP_UP)
    for i, gx in enumerate((142.5, 143.5, 144.5)):
        f.place("LedgeGem%d" % (i + 1), "Collectables/Gem", gx, -8 + PICKUP_UP)
    f.torches |= {(127, 9), (147, 10)}
    f.windows |= {(132, 5)}

    f.boss_arena(ARENA[0], ARENA[1], BATTLE, "Bosses/WizardDisciple", (WIZARD_X, y), activator_x=ARENA[0] + 5,
                 potions=(BATTLE[0] + 0.5, BATTLE[1] - 1), supply="PowerUps/BookPickUp", supply_up=PICKUP_UP)
    f.notes["comment_Arena"] = ("The Wizard Disciple's arena: he shows up when the hero passes the activator; "
                                "ordinary hits pass through him, the book on his orb or the cloud's eye does not. "
                                "Both doors stay shut until he has gone.")
    f.torches |= {(157, 9), (173, 9)}
    f.pillars |= {BATTLE[0] + 1, BATTLE[1] - 1}
    f.openings.append((WIZARD_X - 4, 4, WIZARD_X + 4, 6))

    f.hall(*LANDING, comment="A quiet landing after the boss, with hearts and the door up.")
    for i, hx in enumerate((185.5, 187.5)):
        f.place("LandingHeart%d" % (i + 1), "Collectables/Heart", hx, y + PICKUP_UP)
    f.exit_door(LANDING[1] - 6)
    f.torches |= {(184, 9), (196, 9)}
    f.windows |= {(190, 5)}
    f.write()


if __name__ == "__main__":
    build()
