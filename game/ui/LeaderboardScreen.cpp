#include "game/ui/LeaderboardScreen.h"

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "game/achievements/AchievementId.h"

namespace game {

LeaderboardScreen* LeaderboardScreen::Open() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    LeaderboardScreen* screen = world->FindObjectOfType<LeaderboardScreen>();
    if (!screen) {
        engine::GameObject* go = engine::Resources::Instantiate(ResourcePath);
        screen = go ? go->GetComponent<LeaderboardScreen>() : nullptr;
        if (!screen) return nullptr;
    }
    screen->closing = false;
    screen->openedOnFrame = world->frameCount();
    screen->Refresh();
    if (screen->modal.blocked.empty()) ScreenFocus::BlockOthers(screen->gameObject(), screen->modal);
    if (CanvasFadeEffect* fade = screen->canvasFadeEffect.Get()) fade->FadeIn();
    ScreenFocus::Focus(screen->gameObject());
    return screen;
}

void LeaderboardScreen::Refresh() {
    const engine::GameService& service = engine::GameService::Instance();
    std::vector<engine::LeaderboardEntry> top = service.LoadScores(GameServiceIds::leaderboard_quellaro, rowTexts.size());
    for (std::size_t i = 0; i < rowTexts.size(); ++i) {
        engine::UiText* text = rowTexts[i].Get();
        if (!text) continue;
        if (i < top.size()) {
            std::string who = top[i].localPlayer ? engine::Localization::Translate("You") : top[i].playerName;
            text->SetText(std::to_string(i + 1) + ". " + who + "  " + std::to_string(top[i].score));
        } else {
            text->SetText(std::to_string(i + 1) + ". -");
        }
    }
    if (engine::UiText* best = bestText.Get()) {
        std::int64_t score = service.LocalBest(GameServiceIds::leaderboard_quellaro);
        best->SetText(engine::Localization::Translate("Your best") + ": " +
                      (score < 0 ? engine::Localization::Translate("No score yet") : std::to_string(score)));
    }
}

engine::Routine LeaderboardScreen::_Close() {
    if (closing) co_return;
    closing = true;
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

bool LeaderboardScreen::OnUiCall(const std::string& method) {
    if (method != "Close") return false;
    Close();
    return true;
}

void LeaderboardScreen::OnUiBack() {
    if (world().frameCount() != openedOnFrame) Close();
}

}  // namespace game
