"""The enemies of one room of a tower floor, asleep until the hero walks in: an activator zone
over the room wakes them and puts them back to sleep when the hero leaves (as floor_enemies.py
does for the early floors); and the pools of water fish men wait in. Used by the floor scripts
from Floor6 up:

    from floor_guards import guard
    guard(f, "Moat", 28, 62, [("FishMan", 40, -15), ("HellHound", 55, -13)])

Each placement is (kind under Enemies/, x, y); names are the room's name, the kind and a count."""
from floor_enemies import wake_room

def guard(f, room, x0, x1, enemies, floor_y=-13, height=11):
    """The zone spans the room from three below its floor line (its pools) to `height` above it."""
    return wake_room(f.place, room, x0, x1, floor_y - 3, height + 3, enemies, routed={})

def pool(f, name, x0, x1, depth=2):
    """A pool in the floor from column x0 to x1, `depth` deep and full of water, for a fish man
    to wait in: the water is drawn over whatever is in it."""
    f.pit(x0, x1, depth=depth)
    for x in range(x0, x1 + 1):
        f.place("%sWater%d" % (name, x - x0 + 1), "Decor/PoolWater", x, f.floor_y - depth)
