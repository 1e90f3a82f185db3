#pragma once
// The pause menu of play ("UI/Screens/PauseMenu"): opened from the HUD by Escape or a
// controller's Start, it takes the hero's control and holds the game out of play (no damage,
// no play time) until the player resumes or quits to the main menu.
#include <cstdint>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"

namespace game {

class PauseMenu : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/PauseMenu";
    static void Describe(engine::ClassBuilder<PauseMenu>& b) {
        b.Field("container", &PauseMenu::container)
            .Field("resumeButton", &PauseMenu::resumeButton)
            .Field("clickSfx", &PauseMenu::clickSfx);
    }
    static PauseMenu* instance();

    engine::Ref<engine::GameObject> container;  // shown exactly while open
    engine::Ref<engine::UiButton> resumeButton;
    engine::AudioClipRef clickSfx;

    void Awake() override;
    void Update() override;

    void Open();
    void Resume();
    void QuitToMenu();
    void ShowOptions();
    bool IsOpen() const { return open; }
    // Open in the running game: the windowed app then stops game time until it closes.
    static bool GamePaused() {
        PauseMenu* live = cachedInstance.Get();
        return live && live->open;
    }

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;

private:
    void Show(bool shown);
    bool open = false;
    // The press that opens it does not also close it, nor the one that closes it open it again.
    std::uint64_t openedOnFrame = 0;
    std::uint64_t closedOnFrame = ~std::uint64_t{0};
    static engine::Ref<PauseMenu> cachedInstance;
};

}  // namespace game
