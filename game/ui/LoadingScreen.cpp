/*
 * Covers a load with a fading overlay and can hold a closing message with the run's figures.
 * _ShowScreen picks the loading label or the message and fades in, _HoldFinalMessage waits for a
 * press or the time limit, and _HideScreen fades out and destroys the object. Pressed compares the
 * pointers with the previous call through pointerWasDown_, so the hold calls it once a frame.
 */
#include "game/ui/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "game/core/LazySingleton.h"
#include "game/ui/ScreenInGameController.h"

namespace game {

engine::Ref<LoadingScreen> LoadingScreen::cachedInstance;

LoadingScreen* LoadingScreen::instance() {
    return LazyInstance(cachedInstance, SingletonSource<LoadingScreen>{.resourcePath = ResourcePath});
}

void LoadingScreen::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

engine::Routine LoadingScreen::_ShowScreen(bool showFinalMessage) {
    // Message and label are switched before the fade, so the wrong one is not seen coming in.
    if (engine::GameObject* m = message.Get()) m->SetActive(showFinalMessage);
    if (engine::GameObject* l = loadingLabel.Get()) l->SetActive(!showFinalMessage);
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeIn();
}

engine::Routine LoadingScreen::_HideScreen() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    world().Destroy(gameObject());
}

std::string LoadingScreen::Figures(const GameData& run) {
    using engine::Localization;
    const std::string gap = "    ";
    return Localization::Translate("Time") + " " + ScreenInGameController::FormatTime(run.timePlaying) + gap +
           Localization::Translate("Deaths") + " " + std::to_string(run.deathsNumber) + gap +
           Localization::Translate("Score") + " " + std::to_string(run.score);
}

void LoadingScreen::SetFigures(const std::optional<GameData>& run) {
    engine::UiText* text = figuresText.Get();
    if (!text) return;
    text->SetText(run ? Figures(*run) : std::string());
    if (run) engine::Log::Info("Final message: ", text->text);
}

bool LoadingScreen::Pressed() {
    engine::Input& in = engine::Input::Of(world());
    bool pointerDown = false;
    for (const auto& [id, p] : in.pointers()) pointerDown |= p.down;
    const bool tapped = pointerDown && !pointerWasDown_;
    // Stored before any return, so the next call compares with this one. A finger that stays down
    // gives no second tap, nor does another finger added to it; all must lift first.
    pointerWasDown_ = pointerDown;
    if (tapped) return true;
    // Every bound button of the game, the touch kit's included; the window going to the back is no press.
    for (const std::string& button : in.frame().down)
        if (button != engine::Input::WindowFocusLostButton) return true;
    return false;
}

engine::Routine LoadingScreen::_HoldFinalMessage() {
    const std::int64_t until = engine::Time::ticks() + engine::SecondsToTicks(FinalMessageSeconds);
    // Starting from true, a finger already down is no tap. The call below then lowers the flag if
    // no finger is down, so that the very next touch counts.
    pointerWasDown_ = true;
    Pressed();  // what is down as the message comes up was pressed for something else
    while (engine::Time::ticks() < until) {
        // The wait comes before the check, so buttons that went down in the starting frame are not
        // read as an answer.
        co_await engine::NextFrame{};
        if (Pressed()) {
            engine::Log::Info("Final message: closed by a press");
            co_return;
        }
    }
    engine::Log::Info("Final message: closed after ", FinalMessageSeconds, " s");
}

}  // namespace game
