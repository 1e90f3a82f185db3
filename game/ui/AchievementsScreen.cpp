#include "game/ui/AchievementsScreen.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "game/achievements/AchievementId.h"

namespace game {

AchievementsScreen* AchievementsScreen::Open() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    AchievementsScreen* screen = world->FindObjectOfType<AchievementsScreen>();
    if (!screen) {
        engine::GameObject* go = engine::Resources::Instantiate(ResourcePath);
        screen = go ? go->GetComponent<AchievementsScreen>() : nullptr;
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

void AchievementsScreen::Refresh() {
    const engine::GameService& service = engine::GameService::Instance();
    constexpr std::size_t count = std::size(GameServiceIds::Achievements);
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

engine::Routine AchievementsScreen::_Close() {
    if (closing) co_return;
    closing = true;
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

bool AchievementsScreen::OnUiCall(const std::string& method) {
    if (method != "Close") return false;
    Close();
    return true;
}

void AchievementsScreen::OnUiBack() {
    if (world().frameCount() != openedOnFrame) Close();
}

}  // namespace game
