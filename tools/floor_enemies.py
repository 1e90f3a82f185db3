"""The enemies of Floors 1 to 3, room by room, each room's asleep until the hero walks in (an
activator zone over the room wakes them and puts them back to sleep when the hero leaves).
Called by the floor scripts with their own `place(name, kind, x, y, properties)`:

    from floor_enemies import place_enemies
    place_enemies(place, "Floor1")

The early tower has the slow walkers and fliers (skeletons, bats, slimes, zombies, eyeballs,
wolves) and a soldier or two. Walkers stand on platforms long enough for their walk; fliers fly
above the hero's jump; nothing stands where a room's first view shows it on the arrival point.
Floor1's rooms are the recorded walks' way to the arena, so its enemies keep off that way: on
the gallery's upper step, and high in the shaft over its landing (a jump from the gallery's low
step reaches its ceiling, so no bat flies there). The chapel and the landing past a boss are
rests."""
import json

# room: (x0, x1, floor y, zone height, [(template, x, y)])
FLOORS = {
    "Floor1": {
        # The stand-in walker's step: high above the gallery's floor, out of the way below.
        "Gallery": (24, 64, -20, 12, [("Skeleton", 53.5, -13)]),
        "Shaft": (64, 84, -34, 26, [("VampireBat", 78, -11.5)]),
    },
    "Floor2": {
        # The hall: a skeleton on the step, a zombie and an eyeball beyond it, a bat overhead.
        "Hall": (0, 44, -16, 16, [("Skeleton", 23, -11), ("Zombie", 34, -13), ("Eyeball", 38, -13),
                                  ("VampireBat", 28, -6)]),
        "SawCorridor": (68, 100, -16, 16, [("Slime", 92, -13)]),
        "LaserCorridor": (152, 180, -16, 16, [("Soldier", 174, -7)]),
    },
    "Floor3": {
        # Bats over the hall, above any jump. The hall's floor is the way to Medusa's arena,
        # which the boss fight's scripted and recorded runs walk: walkers there wait for them.
        "Hall": (0, 44, -16, 16, [("VampireBat", 25, -5.5), ("VampireBat", 36, -5), ("GhostSkeleton", 14, -4.5)]),
    },
}


def place_enemies(place, floor):
    for room, (x0, x1, bottom, height, enemies) in FLOORS.get(floor, {}).items():
        names = []
        for i, (template, x, y) in enumerate(enemies):
            name = "%s%s%d" % (room, template, i + 1)
            place(name, "Enemies/" + template, x, y)
            names.append(name)
        w = x1 - x0
        place(room + "Enemies", "Enemies/RoomActivator", (x0 + x1) / 2, bottom, [
            {"name": "BoxCollider2D.size", "type": "string", "value": "[%g, %g]" % (w - 1, height)},
            {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % (height / 2)},
            {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(names)}])
