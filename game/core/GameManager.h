#pragma once
// The one game-wide coordinator: game state, platform switch, the two template switches,
// and the relays from gameplay to the HUD.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "game/core/GameEnums.h"
#include "game/scenes/ISceneStateReporter.h"

namespace game {

class PickUpGameObject;
class IGameHud;

class GameManager : public engine::Component, public ISceneStateReporter {
public:
    static constexpr const char* ResourcePath = "Game/GameManager";
    static constexpr float SetUpDelaySeconds = 2.0f;  // from the first frame to InGame
    static void Describe(engine::ClassBuilder<GameManager>& b);
    // Searches the scenes on every access, then falls back to the template.
    static GameManager* instance();

    bool godMode = false;
    bool noShowAds = false;
    bool getRuntimePlatform = true;
    PlatformId platformId = PlatformId::PC;
    engine::RuntimePlatform runtimePlatform = engine::RuntimePlatform::LinuxPlayer;
    GameState gameState = GameState::Loading;

    void Awake() override;
    void Start() override;

    bool InGame() const { return gameState == GameState::InGame; }
    GameState GetGameState() const { return gameState; }
    PlatformId GetPlatformId() const { return platformId; }
    bool GodMode() const { return godMode; }
    bool NoShowADS() const { return noShowAds; }

    void OpeningDoor();
    void SceneLoaded();
    void GameOver();
    void RestartGame();
    void SetPlayerHealth(float health);
    void SetPowerUpPicked(PickUpGameObject* powerUpPicked);
    void SetPowerUpAmount(float powerUpAmount);

    void OnNewSceneLoaded() override;
    void OnLoadSceneStart() override {}

private:
    engine::Routine _SetUp();
    engine::Routine _Restart();
    void ShowTouchControlsOutsideMenus();
    std::vector<IGameHud*> Huds();

    static engine::Ref<GameManager> cachedInstance;
};

}  // namespace game
