/*
 * Runs a menu whose button presses arrive by name in OnUiCall and go to one handler each. Leaving
 * the menu is a routine: it fades the canvas out, brings up the slots screen or loads
 * `currentLevel`, and then destroys this object. The `active` flag is the shared gate: NewGame,
 * ContinueGame, ExitGame and ShowOptions do nothing once it is false, while the leaderboard and
 * achievements calls don't look at it. Awake has to run first, since it picks the level, shows or
 * hides the continue button and starts the fade-in.
 */
#include "game/ui/MainScreen.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "game/achievements/PlayServicesController.h"
#include "game/audio/AudioManager.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/SaveSystem.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/MainScreenController.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/ScreenFocus.h"
#include "game/ui/SlotsScreen.h"

namespace game {

engine::Ref<MainScreen> MainScreen::cachedInstance;

void MainScreen::Describe(engine::ClassBuilder<MainScreen>& b) {
    b.Field("music", &MainScreen::music)
        .Field("clickSfx", &MainScreen::clickSfx)
        .Field("continueButton", &MainScreen::continueButton)
        .Field("currentLevel", &MainScreen::currentLevel)
        .Field("canvasFadeEffect", &MainScreen::canvasFadeEffect)
        .Field("active", &MainScreen::active);
}

MainScreen* MainScreen::instance() {
    return LazyInstance(cachedInstance, SingletonSource<MainScreen>{.resourcePath = ResourcePath});
}

void MainScreen::Awake() {
    // A second copy leaves before it touches the music, the camera or the cached instance, so the
    // menu already standing is undisturbed.
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    cachedInstance = this;
    world().DontDestroyOnLoad(gameObject());
    SaveSystem* save = SaveSystem::instance();
    currentLevel = save ? save->LoadCurrentScene() : SceneId::Floor1;
    bool saved = save && save->HasGamesSaved();
    if (engine::GameObject* button = continueButton.Get()) button->SetActive(saved);
    // With no saved game the level falls back to the first floor, whatever LoadCurrentScene
    // returned above.
    if (!saved) currentLevel = SceneId::Floor1;
    active = true;
    StartRoutine(_FadeInAndFocus());
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(music);
    UpdateMainCamera();
}

engine::Routine MainScreen::_FadeInAndFocus() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) fade->FadeIn();
    // The buttons can be pressed from the first frame on; continue first when there is a game.
    co_await engine::NextFrame{};
    // When the continue button is missing or can't be pressed, Focus falls back to the first
    // pressable button under this object.
    engine::GameObject* cont = continueButton.Get();
    ScreenFocus::Focus(gameObject(), cont ? cont->GetComponent<engine::UiButton>() : nullptr);
}

void MainScreen::ShowScreen() { StartRoutine(_FadeInAndFocus()); }

void MainScreen::UpdateMainCamera() {
    auto* canvas = GetComponent<engine::Canvas>();
    // A camera that is already set stays; the main camera only fills an empty place.
    if (canvas && !canvas->worldCamera) canvas->SetWorldCamera(engine::Camera::main());
}

void MainScreen::NewGame() {
    if (!active) return;
    currentLevel = SceneId::Floor1;
    // Cleared before the fade-out starts, so a second press during the fade can't start another
    // routine.
    active = false;
    StartRoutine(ShowSlots(true));
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
}

void MainScreen::ContinueGame() {
    if (!active) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    SaveSystem* save = SaveSystem::instance();
    if (save && save->HasOnlyOnGameSaved()) {
        save->SetDefaultSlot();
        // Read again after the slot is set, replacing the level found in Awake; LoadLevel uses
        // this value once its fade is over.
        currentLevel = save->LoadCurrentScene();
        active = false;
        StartRoutine(LoadLevel());
    } else {
        // Stays pressable until the fade-out ends.
        StartRoutine(ShowSlots(false));
    }
}

engine::Routine MainScreen::ShowSlots(bool newGame) {
    // Waits for the whole fade; without a fade effect the change happens at once. Destroy comes
    // last because the routine still works through this object until then.
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    if (SlotsScreen* slots = SlotsScreen::instance()) slots->ShowScreen(newGame);
    world().Destroy(gameObject());
}

engine::Routine MainScreen::LoadLevel() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(currentLevel);
    world().Destroy(gameObject());
}

void MainScreen::ExitGame() {
    if (!active) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    // A new dialog on every press.
    if (DialogUI* dialog = MainScreenController::BuildExitDialog()) dialog->ShowDialog();
}

void MainScreen::ShowLeaderBoard() {
    if (PlayServicesController* services = PlayServicesController::instance()) services->ShowLeaderBoardUI();
}

void MainScreen::ShowAchievements() {
    if (PlayServicesController* services = PlayServicesController::instance()) services->ShowAchievementsUI();
}

void MainScreen::ShowOptions() {
    if (!active) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    // `active` stays true here: the options screen holds the menu back by blocking its canvas
    // group, and gives it back on closing.
    OptionsScreen::Open();
}

void MainScreen::OnUiBack() {
    // Only the menu itself answers: not under a dialog or a service screen (they take the
    // press themselves), nor once a choice has taken it off.
    if (!ScreenFocus::Blocked(gameObject()) && !OptionsScreen::TakesInput()) ExitGame();
}

bool MainScreen::OnUiCall(const std::string& method) {
    // True means the name was known, not that something happened: "NewGame" on an inactive menu is
    // still answered with true.
    if (method == "NewGame") NewGame();
    else if (method == "ContinueGame") ContinueGame();
    else if (method == "ExitGame") ExitGame();
    else if (method == "ShowLeaderBoard") ShowLeaderBoard();
    else if (method == "ShowAchievements") ShowAchievements();
    else if (method == "ShowOptions") ShowOptions();
    else return false;
    return true;
}

}  // namespace game
