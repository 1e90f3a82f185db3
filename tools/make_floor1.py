#!/usr/bin/env python3
"""Writes content/Scenes/Floor1.tmj, the first floor: five rooms of the tower's base joined by
room doors, framed one at a time by the camera.

  Hall     a ladder up to a ledge that only the ladder reaches
  Gallery  wider than the view: a pit with spikes to jump
  Shaft    taller than the view: a ladder down from the upper landing to the lower floor
  Chapel   narrower than the view, a quiet room before the boss
  Arena    the boss arena, with its battle zone

The map is plain level-editor JSON, so it can be opened and changed in the editor afterwards;
this script is only how its first version was laid out. One tile is one unit; row r of the
map spans y from -(r + 1) to -r."""
import json

from floor_achievements import place_achievements
from floor_effects import open_wall, place_effects
from floor_enemies import place_enemies
from tiled_map import props, write_floor

W, H = 128, 35
EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH, LADDER = 0, 1, 2, 3, 4, 5, 6, 7

solid = [[True] * W for _ in range(H)]  # rock everywhere, rooms carved out of it


def carve(x0, y0, x1, y1, value=False):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H:
                solid[y][x] = value


def fill(x0, y0, x1, y1):
    carve(x0, y0, x1, y1, True)


# Rooms as world rectangles (x0, x1, y0, y1) and the floor line of their doors.
ROOMS = {
    "Hall": (0, 24, -20, -8),
    "Gallery": (24, 64, -20, -8),
    "Shaft": (64, 84, -34, -8),
    "Chapel": (84, 98, -34, -22),
    "Arena": (98, 128, -34, -20),
}
BATTLE_ZONE = (104, 126, -34, -22)

# Hall: floor at row 17 (y = -17); a ledge at y = -11, six above the floor, out of a jump's reach.
carve(2, 9, 22, 16)
fill(14, 11, 17, 11)
# Gallery: a pit four wide and two deep.
carve(25, 9, 62, 16)
carve(41, 17, 44, 18)
fill(31, 14, 34, 14)   # a step up to look around from
fill(51, 13, 55, 13)
# Shaft: an upper landing at the main floor's height, the lower floor at row 31 (y = -31).
carve(65, 9, 82, 30)
fill(65, 17, 69, 17)
# Chapel and Arena on the lower floor.
carve(85, 23, 96, 30)
carve(99, 21, 125, 30)
# Door passages, three tiles high, through the two-tile walls between rooms.
DOORS = [("Door1", 24, 17), ("Door2", 64, 17), ("Door3", 84, 31), ("Door4", 98, 31)]
for _, x, floor_row in DOORS:
    carve(x - 1, floor_row - 3, x, floor_row - 1)

# Ladders: (column, bottom y, top y, trigger width). The first stands beside the ledge and
# reaches a unit above it, so the hero can jump off sideways onto it; the second hangs from the
# landing's edge down to just above the lower floor (a ladder that reached into the floor would
# carry a climbing hero into the ground).
LADDERS = [("Ladder1", 13, -16.9, -10.0, 1.0), ("Ladder2", 70, -30.9, -17.0, 1.6)]

TORCHES = [(3, 14), (19, 14), (29, 14), (47, 14), (58, 14), (67, 13), (78, 26), (74, 19), (87, 26), (94, 26),
           (102, 26), (113, 24), (123, 26)]
PILLARS = [36, 52, 108, 118]
WINDOWS = [(8, 11), (38, 11), (48, 11), (75, 12), (90, 25), (106, 23), (120, 23)]

ground, background, decorations = [], [], []
ladder_tiles = set()
for _, col, bottom, top, _ in LADDERS:
    for row in range(int(-top), int(-bottom) + 1):
        ladder_tiles.add((col, row))
for y in range(H):
    for x in range(W):
        if solid[y][x]:
            ground.append(TOP if y > 0 and not solid[y - 1][x] else BRICK)
            background.append(EMPTY)
            decorations.append(EMPTY)
            continue
        ground.append(EMPTY)
        background.append(WINDOW if (x, y) in WINDOWS else WALL)
        if (x, y) in ladder_tiles:
            decorations.append(LADDER)
        elif (x, y) in TORCHES:
            decorations.append(TORCH)
        elif x in PILLARS:
            decorations.append(PILLAR)
        else:
            decorations.append(EMPTY)

# Openings in the back wall of the larger rooms, where the night outside and its parallax
# layers show through (tile rectangles x0, y0, x1, y1).
OPENINGS = [(3, 10, 6, 13), (27, 10, 30, 13), (42, 10, 45, 13), (57, 10, 60, 12), (76, 14, 80, 20), (114, 21, 117, 24)]
open_wall(background, W, OPENINGS, WALL, EMPTY)


objects = []


def place(name, kind, x, y, properties=None):
    """An object whose foot point is at world (x, y)."""
    objects.append({"id": len(objects) + 1, "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                    "height": 0, "point": True, "rotation": 0, "visible": True, "properties": properties or []})
    return len(objects)


def rectangle(x0, x1, y0, y1):
    return json.dumps({"boundaryX": {"min": 0, "max": x1 - x0}, "boundaryY": {"min": 0, "max": y1 - y0}})


place("Hero", "Player/Hero", 5, -17, props(walkSpeed=5.0))
# The first view of the hall, where the camera's own start leaves it.
place("Main Camera", "Game/MainCamera", 10, -14.375)
door_ids = {name: place(name, "World/RoomDoor", x, -row) for name, x, row in DOORS}
for name, col, bottom, top, width in LADDERS:
    place(name, "World/Ladder", col + 0.5, bottom,
          [{"name": "BoxCollider2D.size", "type": "string", "value": "[%g, %g]" % (width, top - bottom)},
           {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % ((top - bottom) / 2)}])
for name, (x0, x1, y0, y1) in ROOMS.items():
    if name == "Arena":
        bx0, bx1, by0, by1 = BATTLE_ZONE
        battle = json.dumps({"boundaryX": {"min": bx0 - x0, "max": bx1 - x0},
                             "boundaryY": {"min": by0 - y0, "max": by1 - y0}})
        place(name, "World/BossArena", x0, y0,
              [{"name": "boundaryData", "type": "string", "value": rectangle(x0, x1, y0, y1)},
               {"name": "boundaryBossData", "type": "string", "value": battle},
               {"name": "roomDoor", "type": "object", "value": door_ids["Door4"]}])
    else:
        place(name, "World/Room", x0, y0, [{"name": "boundaryData", "type": "string", "value": rectangle(x0, x1, y0, y1)}])
place("BossFight", "World/BossFightActivator", 112, -31,
      [{"name": "roomDoor", "type": "object", "value": door_ids["Door4"]}])
# Hazards and breakables: spikes at the bottom of the gallery's pit, a crate in the shaft's
# quiet corner for those who look around.
place("PitSpikes", "Hazards/SpikeStrip", 43, -19)
place("Crate", "Breakables/Crate", 66.5, -31)
# Past the pit, a spiked ball rolls to and fro on the gallery's floor: jump it or take 3.
place("SpikedBall", "Hazards/SpikedBall", 47.5, -16.53125,
      [{"name": "travel", "type": "string", "value": "[4, 0]"}, {"name": "speed", "type": "float", "value": 1.5}])
# The floor's enemies, room by room, each room's asleep until the hero walks in.
place_enemies(place, "Floor1")
# What the hero fights and heals with. In the hall, a potion to take and an urn that always
# holds a heart, to learn the throw on; then candles and urns that hold what they draw when the
# floor loads, gems on the gallery's step and by the chapel, a heart before the shaft.
# Item holders stand with their centre half their height above the floor; pick-ups settle.
CANDLE_UP, URN_UP, PICKUP_UP = 0.69, 0.44, 0.3
place("Potion", "PowerUps/PotionPickUp", 10.5, -17 + PICKUP_UP)
place("HallUrn", "ItemHolders/Urn", 19.5, -17 + URN_UP, props(forcePickUp=True, pickUpGameObject="Collectables/Heart"))
place("GalleryCandle", "ItemHolders/Candle", 27.5, -17 + CANDLE_UP)
# Three more potions on the gallery's way in and three on the shaft's landing, for the walkers
# ahead of each.
place("GalleryPotion", "PowerUps/PotionPickUp", 29.5, -17 + PICKUP_UP)
place("ShaftPotion", "PowerUps/PotionPickUp", 67.5, -17 + PICKUP_UP)
place("StepGem", "Collectables/Gem", 32.5, -14 + PICKUP_UP)
place("GalleryUrn", "ItemHolders/Urn", 58.5, -17 + URN_UP)
place("ShaftHeart", "Collectables/Heart", 62.5, -17 + PICKUP_UP)
place("ShaftCandle", "ItemHolders/Candle", 76.5, -31 + CANDLE_UP)
place("ChapelUrn", "ItemHolders/Urn", 88.5, -31 + URN_UP)
place("ChapelGem", "Collectables/Gem", 93.5, -31 + PICKUP_UP)
# The floor doors: the arrival door behind the hero's start, the door one floor up at the far
# end of the arena, with room on its right to stand in front of it.
place("ArrivalDoor", "World/ArrivalDoor", 7, -17)
place("ExitDoor", "World/FloorDoor", 122, -31)
# The sky, the far towers and the near wall behind the openings; a flame over every torch.
place_effects(place, (5, -17), TORCHES)
place_achievements(place, "Floor1", (5, -17))
# Signs of the first rooms, in the keys or buttons of whatever the player holds: walking and
# jumping at the start, the ladder beside it, the power-up by the gallery's potion. Words on
# the wall only, no bodies, so the walks recorded on this floor still replay.
for name, term, x, y in [("SignWalk", "Hint.Walk", 10.3, -12.8), ("SignClimb", "Hint.Climb", 16.2, -14),
                         ("SignPowerUp", "Hint.PowerUp", 37, -12.5)]:
    place(name, "UI/Screens/ControlSign", x, y, props(**{"ControlHint.term": term}))

notes = props(
    comment_Chapel="Narrower than the view on purpose: the camera's clamp then keeps the whole room in view, "
                   "with the foot of the shaft beside it.",
    comment_HallUrn="Always a heart: the first urn teaches that breaking things pays.",
    comment_Ladder1="The ledge is out of a jump's reach: the ladder is the way up, and a jump sideways off its top.",
)

write_floor("Floor1", W, H, background, decorations, ground, objects, notes)
