/*
 * Keeps the level list in one function-local static and answers a lookup by scanning it from the
 * front and copying out the match.
 */
#include "game/scenes/LevelRepository.h"

namespace game {

std::vector<LevelData>& LevelRepository::GetAllLevels() {
    // Built on the first call and returned by non-const reference, so an edit made by one caller
    // shows in later lookups.
    static std::vector<LevelData> levels{
        {LevelId::CursedForest, "Cursed Forest", ""},  {LevelId::TheVillage, "The Village", ""},
        {LevelId::TheClockTower, "The Clock Tower", ""}, {LevelId::TheBridge, "The Bridge", ""},
        {LevelId::TheCave, "The Cave", ""},            {LevelId::TheMountains, "The Mountains", ""},
        {LevelId::CastleEntrance, "Castle Entrance", ""}, {LevelId::MainTower, "Main Tower", ""},
        {LevelId::BigRoom, "Big Room", ""},            {LevelId::BeastTower, "The Beast Tower", ""},
    };
    return levels;
}

LevelData LevelRepository::GetLevelData(LevelId levelId) {
    for (const LevelData& d : GetAllLevels())
        if (d.levelId == levelId) return d;
    return LevelData{};
}

}  // namespace game
