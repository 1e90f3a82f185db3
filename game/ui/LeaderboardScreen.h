#pragma once
// The game service's leaderboard screen, ours on the desktop ("UI/Screens/LeaderboardScreen"):
// the top scores, best first, and the local player's best. Opened over the main menu; back
// (or its button) fades it out and destroys it.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/ui/ServiceScreen.h"

namespace game {

class LeaderboardScreen : public ServiceScreen {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LeaderboardScreen";
    static void Describe(engine::ClassBuilder<LeaderboardScreen>& b) {
        b.Field("canvasFadeEffect", &LeaderboardScreen::canvasFadeEffect)
            .Field("rowTexts", &LeaderboardScreen::rowTexts)
            .Field("bestText", &LeaderboardScreen::bestText);
    }
    static LeaderboardScreen* Open() { return OpenScreen<LeaderboardScreen>(ResourcePath); }

    std::vector<engine::Ref<engine::UiText>> rowTexts;  // one line per rank
    engine::Ref<engine::UiText> bestText;

    void Refresh() override;
};

}  // namespace game
