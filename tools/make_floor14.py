#!/usr/bin/env python3
"""Writes content/Scenes/Floor14.tmj: the top of the Beast Tower, the Dragon Fire's floor and
the end of the climb.

  Kennel    the arrival door, potions and a step by the near wall with a gem on it for who
            looks back; two hounds on the kennel's floor, to burn or to jump
  Gallery   the dark knights: two of them walk the floor, potions between them
  Armoury   the axe knights: two of them throw along the floor, potions between them
  Roost     the fly demons: three dive low over the floor; potions and a heart by the door
  Watch     every kind at once: a dark knight, a hound, a demon and an axe knight on the floor,
            potions and a heart by the door and more potions between them
  Chapel    a quiet room before the den: no enemy, potions and a heart
  Den       the Dragon Fire's den: its neck rises out of the floor by the far wall and its head
            sways over the room, breathing fire along it whenever the hero comes within reach.
            Both doors stay shut until it has burst. Potions come back while it lives.
  Summit    past the far door, steps up to the top of the tower: the achievement zone on the
            top step and the floor door, which ends the game; a gem past the door

Every beast of the tower's top is met on the hero's own floor, one kind a room and then all of
them together in the watch; the knights are held to two potions' flames each (per placement),
so a hero with the floor's potions wins them.

    python3 tools/make_floor14.py

One tile is one unit; row r spans y from -(r + 1) to -r."""
from floor_pickups import PICKUP_UP
from main_tower_rooms import BIG_HEART, enemies, pickup
from tower_floor import FLOOR_ROW, TowerFloor, chapter_of

KENNEL = (0, 30)
GALLERY = (30, 60)
ARMOURY = (60, 90)
ROOST = (90, 118)
WATCH = (118, 148)
CHAPEL = (148, 170)
DEN = (170, 202)           # as wide as the den always was: its fight is played the same way
BATTLE = (172, 200)
SPAWN = (196.5, -11.7)     # the head, just over the floor; its neck reaches down and right into it
SUMMIT = (202, 228)
STEPS = [(209, 212, 2), (213, 216, 4), (217, 226, 6)]   # (x0, x1, height above the floor line)
TOP = -FLOOR_ROW + 6      # the top step's floor
DOOR_X = 223.5

KNIGHT = {"health": 4}    # two potions' flames
DEMON_UP = 3.5            # low enough to dive at a walking hero


def build():
    f = TowerFloor("Floor14", SUMMIT[1])
    y = f.floor_y
    level, music = chapter_of("Floor14")

    f.hall(*KENNEL, comment="The kennel: two hounds on the floor to burn or jump; a gem on the step behind "
                            "the arrival for who looks back.")
    f.start(6, level_name=level, music=music)
    f.carve(1, FLOOR_ROW - 2, 2, FLOOR_ROW - 1, value=True)   # a step two up by the near wall
    pickup(f, "KennelGem", "Collectables/Gem", 1.5, y + 2)
    pickup(f, "KennelPotions", "PowerUps/PotionPickUp", 10, y)
    enemies(f, "Kennel", *KENNEL, [("HellHound", 19, y, {}), ("HellHound", 25, y, {})])

    f.hall(*GALLERY, comment="The dark knights on the floor, one after the other; potions by the door and between.")
    pickup(f, "GalleryPotions", "PowerUps/PotionPickUp", 33.5, y)
    pickup(f, "GalleryHeart", "Collectables/Heart", 35.5, y)
    pickup(f, "GalleryPotions2", "PowerUps/PotionPickUp", 48.5, y)
    enemies(f, "Gallery", *GALLERY, [("DarkKnight", 43, y, KNIGHT), ("DarkKnight", 54, y, KNIGHT)])

    f.hall(*ARMOURY, comment="The axe knights on the floor, throwing along it; potions by the door and between.")
    pickup(f, "ArmouryPotions", "PowerUps/PotionPickUp", 63.5, y)
    pickup(f, "ArmouryPotions2", "PowerUps/PotionPickUp", 77.5, y)
    enemies(f, "Armoury", *ARMOURY, [("LightAxeKnight", 72, y, KNIGHT), ("LightAxeKnight", 84, y, KNIGHT)])

    f.hall(*ROOST, comment="The demons' roost: three dive low over the floor; potions and a heart by the door.")
    pickup(f, "RoostPotions", "PowerUps/PotionPickUp", 93.5, y)
    pickup(f, "RoostHeart", "Collectables/Heart", 95.5, y, **BIG_HEART)
    enemies(f, "Roost", *ROOST, [("FlyDemon", 101, y + DEMON_UP, {}), ("FlyDemon", 107, y + DEMON_UP + 0.5, {}),
                                 ("FlyDemon", 113, y + DEMON_UP, {})])

    f.hall(*WATCH, comment="The watch: every beast of the tower's top at once, on the floor.")
    pickup(f, "WatchPotions", "PowerUps/PotionPickUp", 121.5, y)
    pickup(f, "WatchHeart", "Collectables/Heart", 123.5, y, **BIG_HEART)
    pickup(f, "WatchPotions2", "PowerUps/PotionPickUp", 128.5, y)
    pickup(f, "WatchPotions3", "PowerUps/PotionPickUp", 137.5, y)
    enemies(f, "Watch", *WATCH, [("DarkKnight", 130, y, KNIGHT), ("HellHound", 138, y, {}),
                                 ("FlyDemon", 136, y + DEMON_UP, {}), ("LightAxeKnight", 144, y, KNIGHT)])

    for x in (KENNEL[1], GALLERY[1], ARMOURY[1], ROOST[1], WATCH[1]):
        f.doorway(x)

    f.hall(*CHAPEL, comment="A quiet chapel before the den: potions for the fight and a heart.")
    f.place("ChapelPotions", "PowerUps/PotionPickUp", 156, y)
    f.place("ChapelHeart", "Collectables/Heart", 161, y + PICKUP_UP)

    f.boss_arena(*DEN, battle=BATTLE, boss="Bosses/DragonFire", spawn=SPAWN, activator_x=DEN[0] + 6,
                 potions=(DEN[0] + 3, DEN[0] + 12, DEN[0] + 18), restock=16)
    f.notes["comment_Arena"] = ("The Dragon Fire's den: it sways by the far wall and breathes fire along the room "
                                "while the hero is within reach.")
    f.pillars |= {DEN[0] + 2}
    f.openings.append((DEN[0] + 13, 3, DEN[0] + 17, 5))

    f.hall(*SUMMIT, comment="The summit: steps up to the top of the tower, where the climb ends.")
    for x0, x1, h in STEPS:
        f.carve(x0, FLOOR_ROW - h, x1, FLOOR_ROW - 1, value=True)
    f.place("AchievementSummit", "Services/AchievementZone", 219.5, TOP,
            [{"name": "unlockAchievement", "type": "string", "value": "achievement_increible_habilidad"},
             {"name": "reportRunScore", "type": "bool", "value": True}])
    f.place("ExitDoor", "World/FloorDoor", DOOR_X, TOP)
    f.place("SummitGem", "Collectables/Gem", 226, TOP + PICKUP_UP)   # past the door, for who looks
    f.openings.append((218, 3, 225, 5))   # the night sky over the top of the tower

    f.torches |= {(3, 9), (27, 9), (33, 10), (57, 10), (64, 10), (87, 10), (93, 9), (115, 9), (121, 6),
                  (145, 9), (152, 9), (166, 9), (174, 9), (190, 9), (205, 9)}
    f.windows |= {(14, 4), (40, 4), (70, 3), (100, 5), (109, 5), (124, 4), (158, 5), (180, 4), (192, 4)}
    f.write()


if __name__ == "__main__":
    build()
