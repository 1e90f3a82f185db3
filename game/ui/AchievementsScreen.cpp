/*
 * Fills the rows of the achievements screen from the game service's unlock state. Row i stands for
 * entry i of both the id table and the name table, so the order of the rows decides which
 * achievement they show.
 */
#include "game/ui/AchievementsScreen.h"

#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "game/achievements/AchievementId.h"

namespace game {

void AchievementsScreen::Refresh() {
    const engine::GameService& service = engine::GameService::Instance();
    constexpr std::size_t count = std::size(GameServiceIds::Achievements);
    // Stops at the shorter of the two: with 5 rows and 4 ids the last row is left untouched.
    for (std::size_t i = 0; i < rows.size() && i < count; ++i) {
        bool unlocked = service.IsUnlocked(GameServiceIds::Achievements[i]);
        if (engine::UiText* name = rows[i].nameText.Get())
            name->SetText(engine::Localization::Translate(GameServiceIds::AchievementNameTerms[i]));
        if (engine::UiText* state = rows[i].stateText.Get())
            state->SetText(engine::Localization::Translate(unlocked ? "Unlocked" : "Locked"));
        if (engine::UiImage* badge = rows[i].badge.Get()) {
            badge->sprite = unlocked ? unlockedBadge : lockedBadge;
            badge->color = unlocked ? engine::Color::white() : engine::Color{0.7f, 0.7f, 0.8f, 0.8f};
        }
    }
}

}  // namespace game
