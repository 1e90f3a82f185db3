"""What the floor scripts add for the online services, the music and the hero's words: the
achievement zones of each floor, the floor's level manager (its chapter gives it a name and
music), and the speech
bubble with the floor's lines (terms of content/Localization)."""
import json

# (zone name, x, y of its foot, achievement) per floor; each stands where the hero walks.
ZONES = {
    "Floor1": [("AchievementStart", 12.5, -17, "achievement_quellaro_al_ataque"),
               ("AchievementArena", 117, -31, "achievement_el_gigante")],
    "Floor3": [("AchievementTrench", 72, -13, "achievement_manitas_de_fuego")],
}
# A level manager with no name or music of its own takes its chapter's (content/Chapters.json).
LEVELS = {"Floor1", "Floor2", "Floor3"}
LINES = {"Floor1": [("Floor1Line1", 1.5), ("Floor1Line2", 1.5)],
         "Floor2": [("Floor2Line1", 2)],
         "Floor3": [("Floor3Line1", 1.5)]}
DEAD_LINES = [("DeadLine1", 1.5), ("DeadLine2", 1.5), ("DeadLine3", 1.5)]


def _lines(lines):
    return json.dumps([{"dialogueId": term, "duration": seconds} for term, seconds in lines])


def place_achievements(place, floor, hero_start):
    for name, x, y, achievement in ZONES.get(floor, []):
        place(name, "Services/AchievementZone", x, y,
              [{"name": "unlockAchievement", "type": "string", "value": achievement}])
    if floor in LEVELS:
        place("LevelManager", "Game/LevelManager", hero_start[0], hero_start[1])
    if floor in LINES:
        place("SpeechBubble", "UI/Dialogs/SpeechBubble", hero_start[0], hero_start[1] + 2.6,
              [{"name": "firstDialogues", "type": "string", "value": _lines(LINES[floor])},
               {"name": "deadDialogues", "type": "string", "value": _lines(DEAD_LINES)}])
