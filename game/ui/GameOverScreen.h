#pragma once
// The screen after the hero's death ("UI/Screens/GameOverScreen"): counts the death into the
// slot before anything else, shows an advert on every third game over unless adverts are off,
// fades in and offers the restart, which reloads the floor. It destroys itself on the
// restart; the next game over makes a fresh one.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "game/core/GameManagerPeers.h"
#include "game/effects/CanvasFadeEffect.h"

namespace game {

class GameOverScreen : public engine::Component, public IGameOverScreen, public engine::IUiCallable {
public:
    static constexpr const char* ResourcePath = "UI/Screens/GameOverScreen";
    static constexpr int GameOversPerAdvert = 3;
    // -2 to 3: zero or less (three in six) is an interstitial, else a rewarded video.
    static constexpr int AdvertDrawMin = -2, AdvertDrawMax = 3;
    static void Describe(engine::ClassBuilder<GameOverScreen>& b);
    static GameOverScreen* instance();

    // Game overs since the last advert, over the whole run: kept by the run's world, so a
    // new run (or a test's new world) starts from 0.
    static int& gameOverCounter();

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::AudioClipRef clickSfx;
    bool active = false;

    void Awake() override;
    void ShowScreen() override;
    void RestartGame();
    // The rewarded video's answer: the screen comes in whatever it says.
    void CompleteMethod(bool completed);
    bool OnUiCall(const std::string& method) override;

private:
    engine::Routine _ShowScreen();
    engine::Routine _RestartGame();
    static engine::Ref<GameOverScreen> cachedInstance;
};

}  // namespace game
