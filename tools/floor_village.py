"""Floor3's rooms before Medusa's arena, the Village's one floor, built with tower_floor.TowerFloor;
floor_medusa_arena.py then adds the arena and the landing past it on the right.

  Gate         the arrival: a slime and a wolf shown on open ground, a potion to learn them with
  LeverRoom    a barrier to the low ceiling; the lever before it lowers it, a walker and an eyeball
               wait on both sides
  SpikeTrench  a trench of three over spikes, a zombie rising past it, a bat and a ghost overhead
  Yard         everything the floor has taught, together: the plant's spells, a soldier's patrol,
               a skeleton and a wolf
  Chapel       the quiet room before the arena: a heart, potions, and up the crumbling slabs a
               shelf with gems for those who climb

One tile is one unit; row r of the map spans y from -(r + 1) to -r, so a thing standing on the
floor line (row 13) is placed at y = -13."""
import json

from floor_achievements import place_achievements
from floor_enemies import place_enemies
from floor_pickups import place_pickups
from tiled_map import props
from tower_floor import CEILING_ROW, FLOOR_ROW, TowerFloor

WIDTH = 138  # the arena starts here
ROOMS = {"Gate": (0, 30), "LeverRoom": (30, 58), "SpikeTrench": (58, 84), "Yard": (84, 114), "Chapel": (114, 138)}
TRENCH = (68, 70)  # open columns, two deep, spikes at the bottom
SHELF = (130, 135, 7)  # columns and top row of the chapel's shelf


def names(*objects):
    return json.dumps(list(objects))


def build_floor3():
    f = TowerFloor("Floor3", WIDTH)
    y = f.floor_y
    comments = {
        "Gate": "The arrival. A slime and a wolf on open ground, a potion to meet them with.",
        "LeverRoom": "The barrier reaches the low ceiling: only the lever before it lowers it.",
        "SpikeTrench": "A jump of three over spikes, taught without them on the floor below.",
        "Yard": "Everything the floor has taught, together; a potion at the way in.",
        "Chapel": "A rest before Medusa: a heart and potions. The shelf up the slabs is for those who look.",
    }
    for room, (x0, x1) in ROOMS.items():
        f.carve(x0 + 1, CEILING_ROW, x1 - 2, FLOOR_ROW - 1)
        f.room(x0, x1, comments[room], name=room)
        if x0:
            f.doorway(x0)
            f.place(room + "Door", "World/RoomDoor", x0, y)
    f.start(6)

    # The lever room: a low ceiling over the barrier, so it cannot be jumped.
    f.carve(46, CEILING_ROW, 48, FLOOR_ROW - 4, True)
    f.place("Lever1", "Mechanisms/Lever", 44.5, y, props(mechanisms=names("Blocker1")))
    f.place("Blocker1", "Mechanisms/Blocker", 47.5, y)

    # The trench and its spikes.
    f.carve(TRENCH[0], FLOOR_ROW, TRENCH[1], FLOOR_ROW + 1)
    f.place("TrenchSpikes", "Hazards/SpikeStrip", (TRENCH[0] + TRENCH[1] + 1) / 2, y - 2)

    # The chapel's shelf, two crumbling slabs up. The first is high enough to walk under.
    f.carve(SHELF[0], SHELF[2], SHELF[1], SHELF[2] + 1, True)
    for i, (x, top) in enumerate(((122.5, -10.5), (127, -8.5))):
        f.place("Crumble%d" % (i + 1), "Platforms/CrumblingPlatform", x, top)

    f.torches |= {(10, 9), (22, 9), (36, 9), (53, 9), (62, 9), (79, 9), (90, 9), (101, 9), (110, 9), (118, 9),
                  (126, 4)}
    f.windows |= {(15, 5), (42, 5), (74, 5), (96, 5), (120, 5)}
    f.openings += [(4, 3, 7, 6), (64, 3, 67, 6), (104, 3, 107, 6)]

    place_pickups(f.place, "Floor3", y)
    place_enemies(f.place, "Floor3")
    place_achievements(f.place, "Floor3", (6, y))
    f.write()
