"""The enemies of Floors 1 to 3, room by room, each room's asleep until the hero walks in (an
activator zone over the room wakes them and puts them back to sleep when the hero leaves).
Called by the floor scripts with their own `place(name, kind, x, y, properties)`:

    from floor_enemies import place_enemies
    place_enemies(place, "Floor1")

The early tower has the slow walkers and fliers (skeletons, bats, slimes, zombies, eyeballs,
wolves), a plant or two and a soldier or two. Walkers stand on floors long enough for their walk; fliers fly
above the hero's jump; nothing stands where a room's first view shows it on the arrival point.
Each floor teaches, then tests: Floor1's hall teaches the potion on its urn, its gallery has
two walkers before the pit and one on the far step, its shaft a bat overhead and a walker
below; the chapel and the landings past a boss are rests. Floor1's walkers are tall ones and
wake when the hero is near: left to walk, they end up against the room door ahead (a closed
door is no wall to their probes), where a potion bursting on the door flies over a short one. A player wins
them with the floor's potions (three in the hall, three on the gallery's way in, three on the
shaft's landing) and a jump or two. A room may have more than one zone: each wakes its own."""
import json

# room: (x0, x1, floor y, zone height, [(template, x, y)])
FLOORS = {
    "Floor1": {
        # The hall has none: its urn is where the first potion is learnt.
        # A skeleton under the step and a zombie rising by the pit's edge, in the hero's way to
        # the jump; past the pit, a skeleton on the high step over the spiked ball.
        "Gallery": (24, 64, -20, 12, [("Skeleton", 34, -17), ("Zombie", 38.5, -17), ("Skeleton", 53.5, -13)]),
        # The bat high over the shaft's landing.
        "Shaft": (64, 84, -34, 26, [("VampireBat", 78, -11.5)]),
        # The shaft's lower floor wakes only when the hero is down on it: woken earlier, its
        # walker would be waiting at the door by the time the ladder is climbed down.
        "ShaftFloor": (65, 83, -31, 4, [("Skeleton", 76, -31)]),
    },
    "Floor2": {
        # The hall: a skeleton on the step, a zombie and an eyeball beyond it, a bat overhead.
        "Hall": (0, 44, -16, 16, [("Skeleton", 23, -11), ("Zombie", 34, -13), ("Eyeball", 38, -13),
                                  ("VampireBat", 28, -6)]),
        # The wolf is met behind the barrier, so it comes only when the lever lets it, with a
        # slime to slow the way to the lever.
        "LeverRoom": (44, 68, -16, 16, [("Slime", 57, -13), ("Wolf", 65, -13)]),
        # Past the stopped saws, together: the plant casting between them, the soldier's beat and
        # a second wolf by the far door. The beams and the lava further on are traps enough: their
        # rooms have no walker, which the beams would burn anyway.
        "SawCorridor": (68, 100, -16, 16, [("CarnivorousPlant", 88.5, -13), ("Soldier", 94.5, -13),
                                           ("Wolf", 97, -13)]),
    },
    "Floor3": {
        # The gate: a slime and a wolf on open ground, the first of each on the floor, asleep
        # until the hero has come a few steps from the arrival door.
        "Gate": (12, 30, -16, 16, [("Slime", 19, -13), ("Wolf", 26, -13)]),
        # A skeleton on the way to the lever, an eyeball rolling behind the barrier.
        "LeverRoom": (30, 58, -16, 16, [("Skeleton", 40.5, -13), ("Eyeball", 53, -13)]),
        # A bat and a ghost high over the trench, above any jump; a zombie rising past it.
        "SpikeTrench": (58, 84, -16, 16, [("VampireBat", 65, -7.5), ("GhostSkeleton", 79, -8),
                                          ("Zombie", 76.5, -13)]),
        # Everything together: the plant casting, a skeleton, the soldier's beat and a wolf.
        "Yard": (84, 114, -16, 16, [("CarnivorousPlant", 96.5, -13), ("Skeleton", 101, -13), ("Soldier", 106, -13),
                                    ("Wolf", 110, -13)]),
    },
}


# Patrols walk a route placed with them (two points five apart, centred on the enemy): a
# patroller without one stands looking the way it was placed and may never turn to the hero.
ROUTED = {"Soldier": "patrolStateData.wayPointManager"}


def wake_room(place, room, x0, x1, bottom, height, enemies, routed=None):
    """Places a room's enemies asleep until the hero walks into the zone over the room, from x0
    to x1 and `height` up from y = `bottom`; returns their names. `enemies`: (template under
    Enemies/, x, y[, extra placed-object properties]); each is named after the room. A kind in
    `routed` (kind: the field of its route) gets a patrol route placed with it. `place` answers
    the id of the object it placed (routes are referred to by id)."""
    routed = ROUTED if routed is None else routed
    names = []
    for i, enemy in enumerate(enemies):
        template, x, y = enemy[:3]
        extra = list(enemy[3]) if len(enemy) > 3 else []
        name = "%s%s%d" % (room, template, i + 1)
        if template in routed:
            route = place(name + "Route", "Enemies/Routes/PenRoute", x, y)
            extra.append({"name": routed[template], "type": "object", "value": route})
        place(name, "Enemies/" + template, x, y, extra)
        names.append(name)
    place(room + "Enemies", "Enemies/RoomActivator", (x0 + x1) / 2, bottom, [
        {"name": "BoxCollider2D.size", "type": "string", "value": "[%g, %g]" % (x1 - x0 - 1, height)},
        {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % (height / 2)},
        {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(names)}])
    return names


def place_enemies(place, floor):
    """Floors 1 to 3's rooms, from the table above."""
    for room, (x0, x1, bottom, height, enemies) in FLOORS.get(floor, {}).items():
        wake_room(place, room, x0, x1, bottom, height, enemies)
