#pragma once
// The game service's leaderboard screen, ours on the desktop ("UI/Screens/LeaderboardScreen"):
// the top scores, best first, and the local player's best. Opened over the main menu; back
// (or its button) fades it out and destroys it.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/ui/ScreenFocus.h"

namespace game {

class LeaderboardScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LeaderboardScreen";
    static void Describe(engine::ClassBuilder<LeaderboardScreen>& b) {
        b.Field("canvasFadeEffect", &LeaderboardScreen::canvasFadeEffect)
            .Field("rowTexts", &LeaderboardScreen::rowTexts)
            .Field("bestText", &LeaderboardScreen::bestText);
    }
    static LeaderboardScreen* Open();

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    std::vector<engine::Ref<engine::UiText>> rowTexts;  // one line per rank
    engine::Ref<engine::UiText> bestText;

    void Refresh();
    void Close() { StartRoutine(_Close()); }
    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;
    void OnDestroy() override { ScreenFocus::Unblock(modal); }

private:
    engine::Routine _Close();
    ScreenFocus::Modal modal;
    bool closing = false;
    std::uint64_t openedOnFrame = 0;
};

}  // namespace game
