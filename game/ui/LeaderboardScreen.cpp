/*
 * Fills the rows and the best-score line from the game service, asking for as many entries as
 * there are rows.
 */
#include "game/ui/LeaderboardScreen.h"

#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "game/achievements/AchievementId.h"

namespace game {

void LeaderboardScreen::Refresh() {
    const engine::GameService& service = engine::GameService::Instance();
    std::vector<engine::LeaderboardEntry> top = service.LoadScores(GameServiceIds::leaderboard_quellaro, rowTexts.size());
    for (std::size_t i = 0; i < rowTexts.size(); ++i) {
        engine::UiText* text = rowTexts[i].Get();
        if (!text) continue;
        // With 10 rows and 3 scores, rows 4 to 10 read "4. -" to "10. -", so a refresh leaves no
        // old entry standing.
        if (i < top.size()) {
            std::string who = top[i].localPlayer ? engine::Localization::Translate("You") : top[i].playerName;
            text->SetText(std::to_string(i + 1) + ". " + who + "  " + std::to_string(top[i].score));
        } else {
            text->SetText(std::to_string(i + 1) + ". -");
        }
    }
    if (engine::UiText* best = bestText.Get()) {
        // A negative best stands for no score; 0 is shown as a real one.
        std::int64_t score = service.LocalBest(GameServiceIds::leaderboard_quellaro);
        best->SetText(engine::Localization::Translate("Your best") + ": " +
                      (score < 0 ? engine::Localization::Translate("No score yet") : std::to_string(score)));
    }
}

}  // namespace game
