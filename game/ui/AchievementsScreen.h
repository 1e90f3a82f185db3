#pragma once
// The game service's achievements screen, ours on the desktop ("UI/Screens/AchievementsScreen"):
// the four achievements with their names in the player's language, each locked or unlocked.
// Opened over the main menu; back (or its button) fades it out and destroys it.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Field.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/ServiceScreen.h"

namespace game {

struct AchievementRowUI {
    engine::Ref<engine::UiImage> badge;
    engine::Ref<engine::UiText> nameText;
    engine::Ref<engine::UiText> stateText;
    static void Describe(engine::RecordBuilder<AchievementRowUI>& b) {
        b.Field("badge", &AchievementRowUI::badge)
            .Field("nameText", &AchievementRowUI::nameText)
            .Field("stateText", &AchievementRowUI::stateText);
    }
};

class AchievementsScreen : public ServiceScreen {
public:
    static constexpr const char* ResourcePath = "UI/Screens/AchievementsScreen";
    static void Describe(engine::ClassBuilder<AchievementsScreen>& b) {
        b.Field("canvasFadeEffect", &AchievementsScreen::canvasFadeEffect)
            .Field("rows", &AchievementsScreen::rows)
            .Field("unlockedBadge", &AchievementsScreen::unlockedBadge)
            .Field("lockedBadge", &AchievementsScreen::lockedBadge);
    }
    static AchievementsScreen* Open() { return OpenScreen<AchievementsScreen>(ResourcePath); }

    std::vector<AchievementRowUI> rows;  // in the order of AchievementId
    engine::SpriteRef unlockedBadge, lockedBadge;

    void Refresh() override;
};

}  // namespace game
