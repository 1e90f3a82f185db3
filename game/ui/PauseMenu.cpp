/*
 * Holds the running game while a menu is up: Open takes the game out of play through GameManager
 * and shows the container, and Resume undoes both, while QuitToMenu leaves by loading the main
 * scene. `open` is the state the handlers check first. The two frame numbers are needed because
 * one key press can reach several listeners within a frame.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/ScreenFocus.h"
#include "game/ui/ScreenInGameController.h"

namespace game {

engine::Ref<PauseMenu> PauseMenu::cachedInstance;

PauseMenu* PauseMenu::instance() {
    return LazyInstance(cachedInstance, SingletonSource<PauseMenu>{.resourcePath = ResourcePath});
}

void PauseMenu::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    ScreenFocus::EnsureEventSystem();
    Show(false);
}

void PauseMenu::Show(bool shown) {
    // Only the container is switched, not this object, so the component itself stays active while
    // the menu is hidden.
    if (engine::GameObject* c = container.Get()) c->SetActive(shown);
}

void PauseMenu::Open() {
    // The second test stops the press that just closed the menu from opening it again when the HUD
    // reads it later in the same frame.
    if (open || closedOnFrame == world().frameCount()) return;
    open = true;
    openedOnFrame = world().frameCount();
    engine::Log::Info("Pause");
    // Out of play as during a door passage: the hero stops, takes no damage, time stops counting.
    if (GameManager* gm = GameManager::instance()) gm->OpeningDoor();
    Show(true);
    ScreenFocus::Focus(container.Get(), resumeButton.Get());
}

void PauseMenu::Resume() {
    if (!open) return;
    open = false;
    closedOnFrame = world().frameCount();
    engine::Log::Info("Resume");
    Show(false);
    // The counterpart of OpeningDoor in Open; without it the game would stay out of play after the
    // menu has gone.
    if (GameManager* gm = GameManager::instance()) gm->SceneLoaded();
}

void PauseMenu::QuitToMenu() {
    if (!open) return;
    open = false;
    closedOnFrame = world().frameCount();
    engine::Log::Info("Quit to menu");
    Show(false);
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(SceneId::MainScreen);
}

void PauseMenu::ShowOptions() {
    if (open) OptionsScreen::Open();
}

void PauseMenu::Update() {
    // TakesInput stays true for the frame in which the options close, so the same press doesn't
    // resume the game too.
    if (open && world().frameCount() != openedOnFrame && !OptionsScreen::TakesInput() &&
        engine::Input::Of(world()).GetButtonDown(ScreenInGameController::PauseButton))
        Resume();
}

void PauseMenu::OnUiBack() {
    if (open && world().frameCount() != openedOnFrame && !OptionsScreen::TakesInput()) Resume();
}

bool PauseMenu::OnUiCall(const std::string& method) {
    // Unknown names leave before the click sound, so a call meant for another component stays
    // silent here.
    if (method != "Resume" && method != "QuitToMenu" && method != "ShowOptions") return false;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    if (method == "Resume") Resume();
    else if (method == "ShowOptions") ShowOptions();
    else QuitToMenu();
    return true;
}

}  // namespace game
