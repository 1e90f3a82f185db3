#pragma once
// The HUD of play ("UI/Screens/HUD"): the health bar, the held power-up's icon and uses, the
// floor or level title that fades in and out, and the time played in the slot, counted while
// the game is in play and saved with the slot around every scene load: the slot's saved time
// plus what was played since, whichever way play was reached. Gameplay reaches it
// only through the game manager's relays. Escape (or a controller's Start or B) opens the pause
// menu from here, as the HUD is what lives exactly while the hero plays.
#include <set>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManagerPeers.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/scenes/ISceneArrivalPeers.h"
#include "game/scenes/ISceneStateReporter.h"
#include "game/ui/BarFragment.h"

namespace game {

class ScreenInGameController : public engine::Component,
                               public IGameHud,
                               public ILevelTextScreen,
                               public ISceneStateReporter {
public:
    static constexpr const char* ResourcePath = "UI/Screens/HUD";
    static constexpr float LevelTextSeconds = 3.0f;  // the title stays this long between its fades
    static constexpr const char* PauseButton = "Pause";
    static void Describe(engine::ClassBuilder<ScreenInGameController>& b);
    static ScreenInGameController* instance();
    // The live one, without making it.
    static ScreenInGameController* Existing();

    engine::Ref<engine::UiImage> powerUpIcon;
    float health = 0;
    float powerUpsAmount = 0;
    float timePlaying = 0;
    std::vector<BarFragment> healthFragments;
    std::vector<BarFragment> powerUpFragments;
    engine::Ref<engine::UiText> levelText;
    // The title's fades: "FadeIn" and "FadeOut" of the title.
    engine::Ref<CanvasFadeEffect> levelTextFade;
    engine::Ref<engine::UiText> timeText;  // the time played, mm:ss; optional
    // Pause for pointer players: a tap or click on it opens the pause menu. It takes no
    // keyboard focus, so moving and jumping never land on it.
    engine::Ref<engine::UiImage> pauseButton;

    void Awake() override;
    void Update() override;

    void UpdateHealth(int health) override;
    void UpdatePowerUpAmount(int amount) override;
    void UpdatePowerUpIcon(const engine::SpriteRef& sprite) override;
    void ShowLevelText(const std::string& text) override;
    void UpdateMainCamera() override;

    void OnLoadSceneStart() override;
    void OnNewSceneLoaded() override;

    // "mm:ss" of whole minutes and the seconds left over, each at least two digits.
    static std::string FormatTime(float seconds);

private:
    engine::Routine _ShowLevelText(std::string text);
    bool PauseTapped();
    std::set<int> pointersDown;
    // timePlaying is the slot's time as last saved or loaded plus what was played since.
    float savedTime = 0;
    float playedSinceSave = 0;
    static engine::Ref<ScreenInGameController> cachedInstance;
};

}  // namespace game
