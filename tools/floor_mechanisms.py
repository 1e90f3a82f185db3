"""The traps-and-mechanisms rooms of Floor2, one function per room.

`add_mechanism_rooms()` reads the Floor2 that make_floors.py has just written and widens it to
the right, keeping everything already there (the arrival door, the hall and what was placed in
it), then moves the floor door up to the far end:

  LeverRoom    a lever on a step lowers the barrier that closes the way on
  SawCorridor  three saws in the floor; the lever at the entrance stops them, a lift rises over them
  Climb        crumbling slabs up to a landing six above the floor
  PitRoom      a travelling platform over a pit of spikes; a moving chain lifts a fallen hero out
  LaserCorridor  beams from the ceiling, lit and dark in turn
  LavaRoom     a lava tank throwing its balls over a gap, a pendulum, and the floor door up

Every required jump is inside the hero's reach (FLOOR-DESIGN.md): steps of at most 2 up, gaps of
at most 4 at one height. One tile is one unit; row r of the map spans y from -(r + 1) to -r."""
import json
import os

from tiled_map import props, write_floor

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes")
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH, LADDER = 0, 1, 2, 3, 4, 5, 6, 7

HALL_W = 44      # Floor2's hall as make_floors.py writes it
LOW, HIGH = 13, 7  # floor rows: the hall's floor line (y = -13) and the landing's (y = -7)
CEILING = 2      # the first open row under the ceiling
PIT = 11         # the pit's bottom, in view from the landing's floor

# Rooms as world x ranges; each room's right wall is its last two columns.
ROOMS = {
    "LeverRoom": (44, 68),
    "SawCorridor": (68, 100),
    "Climb": (100, 124),
    "PitRoom": (124, 152),
    "LaserCorridor": (152, 180),
    "LavaRoom": (180, 212),
}
WIDTH = 212


class Floor:
    """The widened map as it is built: solid tiles, decorations and the objects."""

    def __init__(self, tmj):
        self.h = tmj["height"]
        layers = {layer["name"]: layer for layer in tmj["layers"]}
        self.old = {name: layers[name]["data"] for name in ("Ground", "Background", "Decorations")}
        self.solid = [[True] * WIDTH for _ in range(self.h)]
        for y in range(self.h):
            for x in range(HALL_W):
                self.solid[y][x] = self.old["Ground"][y * HALL_W + x] != EMPTY
        self.torches, self.windows, self.ladders = set(), set(), set()
        self.objects = layers["Objects"]["objects"]
        self.notes = {p["name"]: p["value"] for p in layers["Objects"].get("properties", [])}
        self.next_id = max(o["id"] for o in self.objects) + 1

    def carve(self, x0, y0, x1, y1, value=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if 0 <= x < WIDTH and 0 <= y < self.h:
                    self.solid[y][x] = value

    def fill(self, x0, y0, x1, y1):
        self.carve(x0, y0, x1, y1, True)

    def place(self, name, kind, x, y, properties=None, rotation=0):
        """An object whose foot point is at world (x, y)."""
        self.objects.append({"id": self.next_id, "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                             "height": 0, "point": True, "rotation": rotation, "visible": True,
                             "properties": properties or []})
        self.next_id += 1

    def room(self, name, floor_row):
        """Carves the room between its walls, from under the ceiling to its floor line."""
        x0, x1 = ROOMS[name]
        self.carve(x0, CEILING, x1 - 3, floor_row - 1)
        rect = json.dumps({"boundaryX": {"min": 0, "max": x1 - x0}, "boundaryY": {"min": 0, "max": self.h}})
        self.place(name, "World/Room", x0, -self.h, props(boundaryData=rect))
        return x0, x1

    def door(self, name, x, floor_row):
        """A room door through the two-tile wall left of x, on the floor line."""
        self.carve(x - 2, floor_row - 3, x - 1, floor_row - 1)
        self.place(name, "World/RoomDoor", x - 1, -floor_row)

    def write(self):
        ground, background, decorations = [], [], []
        for y in range(self.h):
            for x in range(WIDTH):
                if self.solid[y][x]:
                    ground.append(TOP if y > 0 and not self.solid[y - 1][x] else BRICK)
                    background.append(EMPTY)
                    decorations.append(EMPTY)
                elif x < HALL_W and self.old["Ground"][y * HALL_W + x] == EMPTY:
                    ground.append(EMPTY)  # the hall as it was
                    background.append(self.old["Background"][y * HALL_W + x])
                    decorations.append(self.old["Decorations"][y * HALL_W + x])
                else:
                    ground.append(EMPTY)
                    background.append(WINDOW if (x, y) in self.windows else WALL)
                    decorations.append(LADDER if (x, y) in self.ladders else TORCH if (x, y) in self.torches else EMPTY)
        flames = sum(1 for o in self.objects if o["type"] == "Decor/TorchFlame")
        for i, (col, row) in enumerate(sorted(self.torches)):
            self.place("TorchFlame%d" % (flames + i + 1), "Decor/TorchFlame", col + 0.5, -row - 0.3)
        write_floor("Floor2", WIDTH, self.h, background, decorations, ground, self.objects, props(**self.notes))


def names(*objects):
    return json.dumps(list(objects))


def lever_room(f):
    x0, x1 = f.room("LeverRoom", LOW)
    f.door("LeverRoomDoor", x0, LOW)  # from the hall, through its right wall
    # A step two high to stand on at the lever; a low ceiling over the barrier, so it cannot be
    # jumped: raised, it closes the room from floor to ceiling.
    f.fill(50, LOW - 2, 54, LOW - 1)
    f.fill(59, CEILING, 61, LOW - 4)
    f.place("Lever1", "Mechanisms/Lever", 52.5, -(LOW - 2), props(mechanisms=names("Blocker1")))
    f.place("Blocker1", "Mechanisms/Blocker", 60.5, -LOW)
    f.place("LeverPotion", "PowerUps/PotionPickUp", 50.5, -(LOW - 2) + 0.3)  # for the wolf behind the barrier
    f.torches |= {(47, 9), (57, 6), (64, 9)}
    f.windows |= {(52, 5)}
    f.notes["comment_LeverRoom"] = "The barrier reaches the low ceiling: only the lever on the step lowers it."


def saw_corridor(f):
    x0, x1 = f.room("SawCorridor", LOW)
    f.door("SawCorridorDoor", x0, LOW)
    # The lever at the entrance stands on its right: its first throw, to the left, stops the saws.
    f.place("Lever2", "Mechanisms/Lever", 71.5, -LOW,
            props(mechanisms=names("Saw1", "Saw2", "Saw3"), leftPosition=True, **{"Animator.entryState": "IdleRight"}))
    # Potions for the walkers past the saws: one at the entrance, one past the plant.
    f.place("SawPotion", "PowerUps/PotionPickUp", 69.5, -LOW + 0.3)
    f.place("SawPotion2", "PowerUps/PotionPickUp", 90.5, -LOW + 0.3)
    for i, x in enumerate((78, 85, 92)):
        f.place("Saw%d" % (i + 1), "Hazards/ChainSaw", x + 0.5, -LOW)  # half sunk in the floor
    # Or ride the chain platform up to the gallery over the saws, and drop down past them.
    f.fill(77, HIGH + 1, 95, HIGH + 1)
    f.place("SawLift", "Platforms/ChainPlatform", 75.5, -LOW)
    # The gallery's reward for those who ride up: gems and a heart.
    for i, x in enumerate((83.5, 86.5)):
        f.place("GalleryGem%d" % (i + 1), "Collectables/Gem", x, -HIGH - 1 + 0.3)
    f.place("GalleryHeart", "Collectables/Heart", 89.5, -HIGH - 1 + 0.3)
    f.torches |= {(70, 5), (88, 10), (94, 10)}
    f.windows |= {(81, 5), (91, 5)}
    f.notes["comment_SawCorridor"] = ("Saws in the floor: jump them, throw the lever at the entrance to stop them, "
                                      "or ride the lift to the gallery over them.")


def climb(f):
    x0, x1 = f.room("Climb", LOW)
    f.door("ClimbDoor", x0, LOW)
    # The landing six above the floor on the right; three crumbling slabs lead up to it, two up
    # each, one and a half apart.
    f.fill(118, HIGH, x1 - 3, LOW - 1)
    for i, (x, top) in enumerate(((107.5, -11), (111.5, -9), (115.5, -7.5))):
        f.place("Crumble%d" % (i + 1), "Platforms/CrumblingPlatform", x, top)
    f.torches |= {(104, 9), (112, 4), (120, 4)}
    f.windows |= {(108, 4)}
    f.notes["comment_Climb"] = "Each slab holds 1.6 s after the first touch and comes back; a fall means climbing again."


def pit_room(f):
    x0, x1 = f.room("PitRoom", HIGH)
    f.door("PitRoomDoor", x0, HIGH)
    # The pit, sixteen wide and four deep, with spikes at its bottom; the platform travels eight
    # over it and leaves a gap of four at each end. A moving chain by the near wall lifts a
    # fallen hero back to the floor.
    f.carve(129, HIGH, 144, PIT - 1)
    for i, x in enumerate((133.5, 136.5, 139.5, 142.5)):
        f.place("PitSpikes%d" % (i + 1), "Hazards/SpikeStrip", x, -PIT)
    f.place("Traveller", "Platforms/TravellingPlatform", 131.5, -HIGH)
    f.place("PitChain", "Platforms/MovingChain", 129.5, -PIT)
    f.torches |= {(126, 4), (148, 4)}
    f.windows |= {(137, 4)}
    f.notes["comment_PitRoom"] = "Too wide to jump: ride the platform. The chain by the near wall is the way out of the pit."


def laser_corridor(f):
    x0, x1 = f.room("LaserCorridor", HIGH)
    f.door("LaserCorridorDoor", x0, HIGH)
    # Beams down from the ceiling, two seconds lit and one and a half dark, each half a second
    # behind the one before: a wave to walk behind.
    for i, x in enumerate((158, 163, 168, 173)):
        f.place("Laser%d" % (i + 1), "Hazards/Laser", x + 0.5, -(CEILING + 0.75),
                props(startDelay=0.5 * i), rotation=90)
    # A heart at the way in, for a hero the beams have burnt.
    f.place("LaserUrn", "ItemHolders/Urn", 157.5, -HIGH + 0.44,
            props(forcePickUp=True, pickUpGameObject="Collectables/Heart"))
    f.torches |= {(155, 4), (177, 4)}
    f.notes["comment_LaserCorridor"] = "Walk behind the wave of dark beams."


def lava_room(f):
    x0, x1 = f.room("LavaRoom", HIGH)
    f.door("LavaRoomDoor", x0, HIGH)
    # A gap of three over the lava tank, its balls thrown five high in turn; then a pendulum
    # from the ceiling that sweeps the floor while the hero is near.
    f.carve(186, HIGH, 188, HIGH)
    f.place("LavaTank", "Hazards/LavaTank", 187.5, -(HIGH + 1))
    f.place("Pendulum", "Hazards/Pendulum", 197.5, -CEILING)
    f.torches |= {(183, 4), (192, 4), (203, 4)}
    f.windows |= {(200, 4)}
    for o in f.objects:
        if o["name"] == "ExitDoor":
            o["x"], o["y"] = (x1 - 7) * 32, HIGH * 32
    f.notes["comment_LavaRoom"] = "The last room: lava and a pendulum before the door up."


def add_mechanism_rooms():
    path = os.path.join(SCENES, "Floor2.tmj")
    with open(path) as fh:
        tmj = json.load(fh)
    if tmj["width"] != HALL_W:
        raise SystemExit("Floor2.tmj is %d wide, the mechanism rooms expect the hall's %d" % (tmj["width"], HALL_W))
    f = Floor(tmj)
    for room in (lever_room, saw_corridor, climb, pit_room, laser_corridor, lava_room):
        room(f)
    f.write()
