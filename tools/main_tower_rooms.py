"""What Floors 10 and 11 (the Main Tower) place in their rooms beside TowerFloor's shape: each
room's enemies asleep until the hero walks in (a RoomActivator over the room, as
floor_enemies.py places them), the knights with a way-point route to walk, and the pick-ups.

    from main_tower_rooms import enemies, pickup

Walkers stand on the floor of their room, fliers above the jump line; placed-object properties
(`health`, speeds) tune one placement without touching the shared template."""
from floor_enemies import wake_room

# The knights and the soldier walk a route of way points placed with them (two points five
# apart, centred on the enemy); without one they stand and never turn to the hero.
ROUTED = {"DarkKnight": "wayPointManager", "DarkAxeKnight": "wayPointManager",
          "LightAxeKnight": "wayPointManager", "Soldier": "patrolStateData.wayPointManager"}
PICKUP_UP = 0.3


def tuned(tuning):
    """Placed-object properties from {field: value}."""
    kinds = {bool: "bool", int: "int", float: "float"}
    return [{"name": k, "type": kinds.get(type(v), "string"), "value": v} for k, v in tuning.items()]


def enemies(f, room, x0, x1, placed, bottom=None, height=None):
    """`placed`: (template under Enemies/, x, y, {property: value}) for each enemy of the room;
    one activator zone spans the room from `bottom` (the floor line) up `height` tiles."""
    bottom = f.floor_y if bottom is None else bottom
    height = f.h if height is None else height
    return wake_room(f.place, room, x0, x1, bottom, height,
                     [(template, x, y, tuned(tuning)) for template, x, y, tuning in placed], ROUTED)

def pickup(f, name, template, x, floor_y, **tuning):
    """A pick-up a little above the floor it settles on."""
    return f.place(name, template, x, floor_y + PICKUP_UP, tuned(tuning))


# A heart on the way that makes up for what the floors below took: the tower's climb is one
# run, and a hero may come up the stairs with little left.
BIG_HEART = {"healthPoints": 6}
