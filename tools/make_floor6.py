#!/usr/bin/env python3
"""Writes content/Scenes/Floor6.tmj: the bridge over the moat, six rooms built with
tower_floor.TowerFloor.

  Gate     the arrival door, potions, two shield-bearing skeletons to learn the shield on
  Moat     the water under the bridge is too wide to jump in one: a crumbling slab halfway, a
           fish man waiting in the water under it, a hell hound on the far bank
  Arch     a wolf man and a parasite zombie before a low arch with a pendulum swinging under it
  Breach   the bridge has fallen in: the floating vehicle carries the hero over the spiked gap
  Span     a hound, a shield skeleton and a wolf man together, potions by the door; a crumbling
           slab up to a shelf with a heart over the far end, for those who look up
  Landing  a quiet room with the floor door up

    python3 tools/make_floor6.py

Every required jump is within the hero's reach: gaps of at most four at one height. One tile is
one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the floor line
(row 13) is placed at y = -13. Run from tools/."""
from floor_guards import guard, pool
from tower_floor import FLOOR_ROW, TowerFloor, floating_vehicle

GATE = (0, 28)
MOAT = (28, 62)
WATER = (38, 47)           # the moat's open columns, two deep
SLAB_X = 42.5              # the crumbling slab over it: gaps of three and four either side
ARCH = (62, 92)
ARCH_LOW = (78, 86)        # the arch's columns; its underside five above the floor
BREACH = (92, 128)
GAP = (100, 117)           # eighteen wide: too wide to jump
DECK_HALF, EDGE_GAP = 2, 0.2
SPAN = (128, 160)
SHELF = (150, 157)         # the heart's shelf, four above the floor
LANDING = (160, 182)
MUSIC = "Music/bridge.ogg"


def door(f, name, x):
    """The doorway through the wall at x and its room door, which keeps each room's enemies in it."""
    f.doorway(x)
    f.place(name, "World/RoomDoor", x, f.floor_y)


def potions(f, name, x, amount=4):
    f.place(name, "PowerUps/PotionPickUp", x, f.floor_y, [{"name": "amount", "type": "int", "value": amount}])


def build():
    f = TowerFloor("Floor6", LANDING[1])
    y = f.floor_y

    f.hall(*GATE, comment="The gate: two shield skeletons to learn the shield on, potions by the arrival.")
    f.start(6, level_name="The Bridge", music=MUSIC)
    potions(f, "GatePotions", 10)
    guard(f, "Gate", *GATE, [("SkeletonSoldierShield", 20, y), ("SkeletonSoldierShield", 24.5, y)])
    f.torches |= {(4, 9), (15, 9), (24, 9)}
    f.windows |= {(9, 5), (19, 5)}
    door(f, "MoatDoor", GATE[1])

    f.hall(*MOAT, comment="The moat: the fish man leaps out of the water by the near bank as the hero comes "
                          "to its edge; then jump to the crumbling slab and on before it falls.")
    potions(f, "MoatPotions", 32, 3)
    pool(f, "Moat", *WATER)
    f.place("MoatSlab", "Platforms/CrumblingPlatform", SLAB_X, y)
    guard(f, "Moat", *MOAT, [("FishMan", 39.5, -(FLOOR_ROW + 2)), ("HellHound", 56, y)])
    f.openings.append((37, 4, 48, 9))
    f.torches |= {(32, 9), (53, 9)}
    door(f, "ArchDoor", MOAT[1])

    f.hall(*ARCH, comment="A wolf man and a parasite zombie guard the arch; under it the pendulum sweeps "
                          "the floor while the hero is near: pass behind its swing.")
    f.carve(ARCH_LOW[0], 2, ARCH_LOW[1], FLOOR_ROW - 6, value=True)
    # Slower than the template's swing, so the way behind the blade is a walk, not a sprint; it
    # wakes only close to the arch, so a fight with its guards (who leave its reach and so stop
    # it) is over before it starts.
    f.place("ArchPendulum", "Hazards/Pendulum", (ARCH_LOW[0] + ARCH_LOW[1] + 1) / 2, -(FLOOR_ROW - 5),
            [{"name": "omega", "type": "float", "value": 1.6},
             {"name": "radiusActivation", "type": "float", "value": 4.5}])
    guard(f, "Arch", *ARCH, [("WolfMan", 73, y), ("ParasiteZombie", 76, y)])
    f.torches |= {(65, 9), (74, 9), (89, 9)}
    f.windows |= {(70, 5)}
    door(f, "BreachDoor", ARCH[1])

    f.hall(*BREACH, comment="The breach: ride the vehicle over the spiked gap; it sets off with the hero "
                            "aboard and stops at the far edge. A fall is hurt and a jump back out. "
                            "No enemy: the ride is the room.")
    f.pit(GAP[0], GAP[1], depth=2)
    for i, x in enumerate(range(GAP[0] + 1, GAP[1], 3)):
        f.place("BreachSpikes%d" % (i + 1), "Hazards/SpikeStrip", x + 0.5, -(FLOOR_ROW + 2))
    near = GAP[0] + EDGE_GAP + DECK_HALF
    far = GAP[1] + 1 - EDGE_GAP - DECK_HALF
    floating_vehicle(f, "Vehicle", near, far, y, "BreachCrossing", "BreachCrossing", skin="Skin3")
    f.openings.append((GAP[0], 3, GAP[1], 10))
    f.torches |= {(96, 9), (122, 9)}
    door(f, "SpanDoor", BREACH[1])

    f.hall(*SPAN, comment="The span: a hound, a shield skeleton and a wolf man together, potions by the "
                          "door; the slab by the far wall leads up to the heart's shelf.")
    potions(f, "SpanPotions", 131)
    guard(f, "Span", *SPAN, [("HellHound", 141, y), ("SkeletonSoldierShield", 146, y), ("WolfMan", 150, y)])
    f.carve(SHELF[0], FLOOR_ROW - 4, SHELF[1], FLOOR_ROW - 4, value=True)
    # High enough to walk under (the hero stands 1.6 tall), low enough to jump onto.
    f.place("SpanSlab", "Platforms/CrumblingPlatform", SHELF[0] - 2.5, -(FLOOR_ROW - 2.5))
    f.place("ShelfHeart", "Collectables/Heart", SHELF[1] - 1.5, -(FLOOR_ROW - 4))
    f.torches |= {(134, 9), (145, 9)}
    f.windows |= {(139, 5), (154, 5)}
    door(f, "LandingDoor", SPAN[1])

    f.hall(*LANDING, comment="A quiet landing with the door up.")
    f.torches |= {(164, 9), (178, 9)}
    f.windows |= {(170, 5)}
    f.exit_door(174)
    f.write()


if __name__ == "__main__":
    build()
