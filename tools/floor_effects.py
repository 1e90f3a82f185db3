"""What the floor scripts add for the effects: openings in the background wall through which
the parallax layers show, the three parallax layers, and a flame over every torch.

A parallax layer is placed where the hero starts, with `lastpos` set to that point, so it
does not jump on its first frame: its total shift is always its share of the hero's move
since the start, whatever the hero did in between."""
import json

PARALLAX = ["Effects/Parallax/Sky", "Effects/Parallax/FarTowers", "Effects/Parallax/NearWall"]


def open_wall(background, width, openings, wall, empty):
    """Turns the wall tiles inside each opening (x0, y0, x1, y1 in tiles) into empty ones."""
    for x0, y0, x1, y1 in openings:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if background[y * width + x] == wall:
                    background[y * width + x] = empty


def place_effects(place, hero_start, torches):
    hx, hy = hero_start
    for path in PARALLAX:
        place(path.split("/")[-1], path, hx, hy,
              [{"name": "lastpos", "type": "string", "value": json.dumps([hx, hy, 0])}])
    for i, (col, row) in enumerate(sorted(torches)):
        # Over the torch tile's flame, three quarters up the tile.
        place("TorchFlame%d" % (i + 1), "Decor/TorchFlame", col + 0.5, -row - 0.3)
