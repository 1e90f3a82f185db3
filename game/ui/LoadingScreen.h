#pragma once
// The overlay the scene loader fades in over everything before a load and out after it
// ("UI/Screens/LoadingScreen"). At the end of the game it also shows the final message.
// Once faded out it destroys itself; the next load makes a fresh one.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/effects/CanvasFadeEffect.h"

namespace game {

class LoadingScreen : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LoadingScreen";
    static void Describe(engine::ClassBuilder<LoadingScreen>& b) {
        b.Field("canvasFadeEffect", &LoadingScreen::canvasFadeEffect).Field("message", &LoadingScreen::message);
    }
    static LoadingScreen* instance();

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::Ref<engine::GameObject> message;

    void Awake() override;
    engine::Routine _ShowScreen(bool showFinalMessage);
    engine::Routine _HideScreen();

private:
    static engine::Ref<LoadingScreen> cachedInstance;
};

}  // namespace game
