/*
 * Records a death, decides whether an advert comes first, then fades the screen in and waits for
 * the restart. ShowScreen reaches _ShowScreen directly, or through CompleteMethod when a rewarded
 * video has to answer first. The active flag is true only between the end of the fade in and the
 * accepted restart, and both the click sound and RestartGame depend on it. The advert counter
 * lives in the world, so it outlasts each screen.
 */
#include "game/ui/GameOverScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiButton.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/SaveSystem.h"

namespace game {

namespace {
struct GameOverCount {
    int count = 0;
};
}  // namespace

int& GameOverScreen::gameOverCounter() { return engine::World::Current().Local<GameOverCount>().count; }
engine::Ref<GameOverScreen> GameOverScreen::cachedInstance;

void GameOverScreen::Describe(engine::ClassBuilder<GameOverScreen>& b) {
    b.Field("canvasFadeEffect", &GameOverScreen::canvasFadeEffect)
        .Field("clickSfx", &GameOverScreen::clickSfx)
        .Field("active", &GameOverScreen::active);
}

GameOverScreen* GameOverScreen::instance() {
    return LazyInstance(cachedInstance, SingletonSource<GameOverScreen>{.resourcePath = ResourcePath});
}

void GameOverScreen::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

void GameOverScreen::ShowScreen() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) fade->Hide();
    // First of all, so a game closed on this screen keeps the death.
    if (SaveSystem* save = SaveSystem::instance()) save->SaveDeathsNumber(save->LoadDeathsNumber() + 1);
    ++gameOverCounter();
    GameManager* gm = GameManager::instance();
    // The counter has already been raised for this death, so with adverts on the first and second
    // game overs skip this part, the third goes on to an advert, and the reset below makes the
    // fourth count as 1.
    if ((gm && gm->NoShowADS()) || gameOverCounter() != GameOversPerAdvert) {
        StartRoutine(_ShowScreen());
        return;
    }
    engine::IAdvertisingKit& kit = engine::Advertising::Kit();
    // The upper bound is exclusive, hence the + 1 that lets AdvertDrawMax itself be drawn.
    if (engine::Random::Range(AdvertDrawMin, AdvertDrawMax + 1) <= 0) {
        engine::Log::Info("GameOverScreen: interstitial advert");
        // Nothing is awaited here: the fade in starts right after the request, unlike the rewarded
        // video, which holds the screen back until its callback.
        kit.ShowInterstitial();
        StartRoutine(_ShowScreen());
    } else {
        engine::Log::Info("GameOverScreen: rewarded video");
        engine::Ref<GameOverScreen> self = this;
        // The screen may be gone by the time the video answers.
        kit.ShowRewardedVideo([self](bool completed) {
            if (GameOverScreen* screen = self.Get()) screen->CompleteMethod(completed);
        });
    }
    gameOverCounter() = 0;
}

void GameOverScreen::CompleteMethod(bool completed) {
    engine::Log::Info("GameOverScreen: rewarded video finished ", completed ? "watched" : "skipped");
    StartRoutine(_ShowScreen());
}

engine::Routine GameOverScreen::_ShowScreen() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeIn();
    // Set only after the fade, so a press on a half-visible screen does nothing.
    active = true;
    // Enter restarts at once, with no need to move the focus onto the one button first.
    auto* events = GetComponent<engine::EventSystem>();
    if (auto* restart = GetComponentInChildren<engine::UiButton>(); events && restart) events->SetFocus(restart);
}

void GameOverScreen::RestartGame() {
    if (!active) return;
    // Cleared before the routine starts, so a second press during the fade out cannot ask for
    // another restart.
    active = false;
    StartRoutine(_RestartGame());
}

engine::Routine GameOverScreen::_RestartGame() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    if (GameManager* gm = GameManager::instance()) gm->RestartGame();
    world().Destroy(gameObject());
}

bool GameOverScreen::OnUiCall(const std::string& method) {
    if (method != "RestartGame") return false;
    // Tested before RestartGame, which clears the flag; a press that will be ignored makes no
    // sound, yet the call still counts as handled.
    if (active) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    }
    RestartGame();
    return true;
}

}  // namespace game
