#pragma once
// The short notice of an achievement unlocked ("UI/Screens/AchievementNotice"): the trophy,
// "Achievement unlocked" and the achievement's name, faded in under the HUD's time, kept a
// few seconds and faded out. Kept across scene loads, so an unlock by a floor door still
// shows; a second unlock while it is up shows the new name from the start.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"

namespace game {

class AchievementNotice : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/AchievementNotice";
    static constexpr float ShownSeconds = 3;  // fully shown, between the fades
    static void Describe(engine::ClassBuilder<AchievementNotice>& b);

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::Ref<engine::UiText> nameText;

    // Shows the notice for the achievement whose name is that term; made on first use.
    static void Show(const std::string& nameTerm);

    void Awake() override;

private:
    engine::Routine _Show();
    static engine::Ref<AchievementNotice> cachedInstance;
};

}  // namespace game
