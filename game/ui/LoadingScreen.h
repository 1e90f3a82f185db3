#pragma once
// The overlay the scene loader fades in over everything before a load and out after it
// ("UI/Screens/LoadingScreen"). At the end of the game it also shows the final message: the
// story's last line and the run's figures (time, deaths, score), held until the player
// presses a button or FinalMessageSeconds have gone by. Once faded out it destroys itself;
// the next load makes a fresh one.
#include <optional>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/scenes/SavableRecords.h"

namespace game {

class LoadingScreen : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LoadingScreen";
    static constexpr float FinalMessageSeconds = 10.0f;  // long enough to read, for a player who walks away
    static void Describe(engine::ClassBuilder<LoadingScreen>& b) {
        b.Field("canvasFadeEffect", &LoadingScreen::canvasFadeEffect)
            .Field("message", &LoadingScreen::message)
            .Field("loadingLabel", &LoadingScreen::loadingLabel)
            .Field("figuresText", &LoadingScreen::figuresText);
    }
    static LoadingScreen* instance();

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::GameObject> loadingLabel;  // "Loading...": hidden while the final message is up
    engine::Ref<engine::UiText> figuresText;  // the run's figures, under the story's last line

    void Awake() override;
    engine::Routine _ShowScreen(bool showFinalMessage);
    engine::Routine _HideScreen();

    // Writes the run's figures into the final message; none (an unreadable slot) leaves the line empty.
    void SetFigures(const std::optional<GameData>& run);
    // "Time 12:34    Deaths 2    Score 300", in the player's language.
    static std::string Figures(const GameData& run);
    // Waits until a button of the game goes down (a key, a controller button, the touch kit, or
    // a finger anywhere on the screen) or FinalMessageSeconds have gone by.
    engine::Routine _HoldFinalMessage();

private:
    bool Pressed();
    bool pointerWasDown_ = true;  // a finger already down when the hold starts is no press
    static engine::Ref<LoadingScreen> cachedInstance;
};

}  // namespace game
