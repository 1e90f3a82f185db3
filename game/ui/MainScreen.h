#pragma once
// The main menu ("UI/Screens/MainScreenUI"): new game, continue (shown only when a game is
// saved), exit with its dialog, the leaderboard and the achievements. A new game and a
// choice among several saved games go through the slots screen; exactly one saved game
// continues straight to its floor. Back (Escape, a controller's B) asks whether to exit.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/scenes/SceneId.h"

namespace game {

class MainScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/MainScreenUI";
    static void Describe(engine::ClassBuilder<MainScreen>& b);
    static MainScreen* instance();

    engine::AudioClipRef music;
    engine::AudioClipRef clickSfx;
    engine::Ref<engine::GameObject> continueButton;
    SceneId currentLevel = SceneId::Floor1;
    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    bool active = true;

    void Awake() override;

    void NewGame();
    void ContinueGame();
    void ExitGame();
    void ShowLeaderBoard();
    void ShowAchievements();
    void ShowOptions();
    void ShowScreen();
    void UpdateMainCamera();

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;

private:
    engine::Routine ShowSlots(bool newGame);
    engine::Routine LoadLevel();
    engine::Routine _FadeInAndFocus();
    static engine::Ref<MainScreen> cachedInstance;
};

}  // namespace game
