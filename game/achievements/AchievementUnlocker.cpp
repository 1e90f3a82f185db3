/*
 * Turns the hero's entry into a trigger zone into reports to the game service: first the
 * achievement, then a fixed score, then the run's score if the zone asks for it.
 */
#include "game/achievements/AchievementUnlocker.h"

#include "engine/core/Log.h"
#include "game/achievements/PlayServicesController.h"
#include "game/core/GameEnums.h"
#include "game/scenes/SceneHelper.h"

namespace game {

AchievementUnlocker::AchievementUnlocker() {
    // The enum value is the index here: achievement_manitas_de_fuego is 2 and picks the third
    // identifier.
    for (const char* id : GameServiceIds::Achievements) achievements.emplace_back(id);
}

void AchievementUnlocker::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(TagId::Player)) return;
    int index = static_cast<int>(unlockAchievement);
    if (index < 0 || index >= static_cast<int>(achievements.size())) {
        // A zone set to no achievement has nothing to report.
        engine::Log::Error("AchievementUnlocker ", gameObject()->name, ": no achievement ", index);
        return;
    }
    PlayServicesController* services = PlayServicesController::instance();
    // Without a controller the entry reports nothing, neither achievement nor score.
    if (!services) return;
    services->UnlockAchievement(achievements[static_cast<std::size_t>(index)]);
    services->AddScoreToLeaderboard(GameServiceIds::leaderboard_quellaro, ScorePerEntry);
    if (!reportRunScore) return;
    services->AddScoreToLeaderboard(GameServiceIds::leaderboard_quellaro, SceneHelper::RunScore());
}

}  // namespace game
