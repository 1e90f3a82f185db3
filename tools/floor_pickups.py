"""What the hero finds on Floors 2 and 3: item holders to break (a candle and an urn, each
holding what it draws when the floor loads), a heart, score gems and a potion. Called by
make_floors.py for each floor it writes; Floor1 places its own in make_floor1.py.

Item holders stand with their centre half their height above the floor (their sprites hang
below it); pick-ups are placed a little above the floor and settle on it."""
from tiled_map import props

CANDLE_UP, URN_UP, PICKUP_UP = 0.69, 0.44, 0.3


def place_pickups(place, floor_name, floor_y):
    """`place(name, kind, x, y, properties)` puts an object's foot point at world (x, y)."""
    if floor_name == "Floor2":
        # A candle by the arrival, an urn on the step, gems past it and a heart before the exit.
        place("Candle1", "ItemHolders/Candle", 12.5, floor_y + CANDLE_UP)
        place("Urn1", "ItemHolders/Urn", 21.5, floor_y + 2 + URN_UP)
        place("Gem1", "Collectables/Gem", 24.5, floor_y + 2 + PICKUP_UP)
        place("Gem2", "Collectables/Gem", 31.5, floor_y + PICKUP_UP)
        place("Heart1", "Collectables/Heart", 34.5, floor_y + PICKUP_UP)
    elif floor_name == "Floor3":
        # A potion before the ledge, an urn on it that always gives a heart, a candle by the
        # trench and a gem at its bottom for those who drop in.
        place("Potion1", "PowerUps/PotionPickUp", 9.5, floor_y + PICKUP_UP)
        place("Urn1", "ItemHolders/Urn", 16.5, floor_y + 1 + URN_UP,
              props(forcePickUp=True, pickUpGameObject="Collectables/Heart"))
        place("Candle1", "ItemHolders/Candle", 22.5, floor_y + CANDLE_UP)
        place("Gem1", "Collectables/Gem", 25.5, floor_y - 2 + PICKUP_UP)
