"""What the hero finds on Floors 2 and 3: item holders to break (a candle and an urn, each
holding what it draws when the floor loads), hearts, score gems and potions. Called by
make_floors.py for each floor it writes; Floor1 places its own in make_floor1.py.

Item holders stand with their centre half their height above the floor (their sprites hang
below it); pick-ups are placed a little above the floor and settle on it."""
from tiled_map import props

CANDLE_UP, URN_UP, PICKUP_UP = 0.69, 0.44, 0.3


def place_pickups(place, floor_name, floor_y):
    """`place(name, kind, x, y, properties)` puts an object's foot point at world (x, y)."""
    if floor_name == "Floor2":
        # A potion at the arrival and one past the step, a candle by the arrival, an urn on the
        # step, gems past it and a heart before the hall's door.
        place("Potion1", "PowerUps/PotionPickUp", 9.5, floor_y + PICKUP_UP)
        place("Potion2", "PowerUps/PotionPickUp", 30.5, floor_y + PICKUP_UP)
        place("Candle1", "ItemHolders/Candle", 12.5, floor_y + CANDLE_UP)
        place("Urn1", "ItemHolders/Urn", 21.5, floor_y + 2 + URN_UP)
        place("Gem1", "Collectables/Gem", 24.5, floor_y + 2 + PICKUP_UP)
        place("Gem2", "Collectables/Gem", 31.5, floor_y + PICKUP_UP)
        place("Heart1", "Collectables/Heart", 34.5, floor_y + PICKUP_UP)
    elif floor_name == "Floor3":
        # A potion in each room with walkers, at its way in; the gate's urn gives a heart. In
        # the chapel before the arena, hearts (her arena has the potions); gems and a heart on
        # its shelf, up the crumbling slabs.
        for i, x in enumerate((9.5, 32.5, 61.5, 87.5)):
            place("Potion%d" % (i + 1), "PowerUps/PotionPickUp", x, floor_y + PICKUP_UP)
        place("Urn1", "ItemHolders/Urn", 14.5, floor_y + URN_UP)
        place("Candle1", "ItemHolders/Candle", 112.5, floor_y + CANDLE_UP)
        for i, x in enumerate((118.5, 124.5)):
            place("ChapelHeart%d" % (i + 1), "Collectables/Heart", x, floor_y + PICKUP_UP)
        place("ShelfHeart", "Collectables/Heart", 132.5, -7 + PICKUP_UP)
        for i, x in enumerate((133.5, 134.5)):
            place("ShelfGem%d" % (i + 1), "Collectables/Gem", x, -7 + PICKUP_UP)
