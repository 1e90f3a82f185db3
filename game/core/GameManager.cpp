/*
 * Keeps the game state and passes changes on to the hero, the touch controls and the screens.
 * Start leads to InGame after a delay; OpeningDoor returns to Loading and takes control from the
 * hero, and SceneLoaded reverses both. Gameplay values reach the HUD through the Set methods,
 * which look the HUDs up again on each call, so no pointer to them is held across scenes.
 */
#include "game/core/GameManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Advertising.h"
#include "game/core/GameManagerPeers.h"
#include "game/core/LazySingleton.h"
#include "game/player/JoysticksUIController.h"
#include "game/player/PickUpGameObject.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/ScreenInGameController.h"
#include "game/ui/GameOverScreen.h"

namespace game {

engine::Ref<GameManager> GameManager::cachedInstance;

void GameManager::Describe(engine::ClassBuilder<GameManager>& b) {
    b.Field("godMode", &GameManager::godMode)
        .Field("noShowAds", &GameManager::noShowAds)
        .Field("getRuntimePlatform", &GameManager::getRuntimePlatform)
        .Field("platformId", &GameManager::platformId)
        .Field("runtimePlatform", &GameManager::runtimePlatform)
        .Field("gameState", &GameManager::gameState);
}

GameManager* GameManager::instance() {
    // SearchEveryTime skips the early return of the cached object, but the cache is still written,
    // and IsDuplicate in Awake relies on it.
    return LazyInstance(cachedInstance,
                        SingletonSource<GameManager>{.resourcePath = ResourcePath, .lookup = SingletonLookup::SearchEveryTime});
}

void GameManager::Awake() {
    // A duplicate still runs the rest of its set-up in this call before it goes.
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());

    // When this is off, platformId keeps the value it was given in the template.
    if (getRuntimePlatform) {
        runtimePlatform = engine::Application::platform();
        switch (runtimePlatform) {
            // Every desktop build plays with the keyboard.
            case engine::RuntimePlatform::WindowsPlayer:
            case engine::RuntimePlatform::WindowsEditor:
            case engine::RuntimePlatform::LinuxPlayer:
            case engine::RuntimePlatform::LinuxEditor:
            case engine::RuntimePlatform::OSXPlayer:
            case engine::RuntimePlatform::OSXEditor: platformId = PlatformId::PC; break;
            case engine::RuntimePlatform::Android: platformId = PlatformId::Android; break;
            // Any other platform also leaves platformId as it was.
            default: break;
        }
    }
    // Has to follow the switch above, since it reads platformId.
    ShowTouchControlsOutsideMenus();
    engine::Advertising::Kit().Initialize();
}

void GameManager::Start() { StartRoutine(_SetUp()); }

engine::Routine GameManager::_SetUp() {
    co_await engine::WaitForSeconds(SetUpDelaySeconds);
    gameState = GameState::InGame;
}

void GameManager::ShowTouchControlsOutsideMenus() {
    if (platformId != PlatformId::Android) return;
    SceneHelper* helper = SceneHelper::instance();
    // Without a scene helper the scene counts as MainScreen, whose name contains "Screen", so the
    // next check leaves the controls alone.
    SceneId current = helper ? helper->GetCurrentSceneId() : SceneId::MainScreen;
    // Menus are recognised by their enum member's name, so renaming a SceneId member can change
    // where the controls appear.
    if (engine::EnumName(current).find("Screen") != std::string_view::npos) return;
    if (JoysticksUIController* controls = JoysticksUIController::instance()) controls->ShowControls();
}

void GameManager::OpeningDoor() {
    gameState = GameState::Loading;
    if (auto* hero = world().FindObjectOfType<IControllableHero>()) hero->SetIsControlable(false);
}

void GameManager::SceneLoaded() {
    gameState = GameState::InGame;
    ShowTouchControlsOutsideMenus();
    if (auto* hero = world().FindObjectOfType<IControllableHero>()) hero->SetIsControlable(true);
}

void GameManager::GameOver() {
    if (GameOverScreen* screen = GameOverScreen::instance()) screen->ShowScreen();
    gameState = GameState::GameOver;
}

void GameManager::RestartGame() { StartRoutine(_Restart()); }

// Waits for the reload inside this routine; with no scene helper it ends at once and the state is
// unchanged.
engine::Routine GameManager::_Restart() {
    // The state stays GameOver until the reload's SceneLoaded sets InGame again.
    if (SceneHelper* helper = SceneHelper::instance()) co_await helper->ReloadScene();
}

// The relays reach the HUD as a lazy singleton: the live ones are told (a stand-in beside the
// real one hears it too), else the first relay makes the HUD from its template.
std::vector<IGameHud*> GameManager::Huds() {
    std::vector<IGameHud*> live = world().FindObjectsOfType<IGameHud>();
    if (live.empty())
        if (IGameHud* made = ScreenInGameController::instance()) live.push_back(made);
    return live;
}

void GameManager::SetPlayerHealth(float health) {
    // The cast drops the fraction: 99.9 is shown as 99.
    for (IGameHud* hud : Huds()) hud->UpdateHealth(static_cast<int>(health));
}

void GameManager::SetPowerUpPicked(PickUpGameObject* powerUpPicked) {
    // No pick-up gives an empty sprite, which hides the icon.
    for (IGameHud* hud : Huds()) hud->UpdatePowerUpIcon(powerUpPicked ? powerUpPicked->GetUIIcon() : engine::SpriteRef{});
}

void GameManager::SetPowerUpAmount(float powerUpAmount) {
    // A negative amount is ignored, so the HUD keeps its last amount and icon.
    if (powerUpAmount < 0) return;
    for (IGameHud* hud : Huds()) {
        hud->UpdatePowerUpAmount(static_cast<int>(powerUpAmount));
        // Tests the amount before truncation: 0.5 is shown as 0 but keeps the icon, and only
        // exactly 0 hides it.
        if (powerUpAmount == 0) hud->UpdatePowerUpIcon({});
    }
}

void GameManager::OnNewSceneLoaded() { ShowTouchControlsOutsideMenus(); }

}  // namespace game
