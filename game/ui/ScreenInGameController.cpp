/*
 * Drives the display during play: health and power-up icons, the level's name, the played time,
 * and the ways to pause. The shown time is `savedTime`, the slot's stored base, plus
 * `playedSinceSave`, which grows only in play; OnLoadSceneStart folds the second into the first
 * and OnNewSceneLoaded reads the base again. Update also gathers the pause requests from a key, a
 * tap and a lost window focus, and passes them to PauseMenu under one condition.
 */
#include "game/ui/ScreenInGameController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/SaveSystem.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/PauseMenu.h"

namespace game {

engine::Ref<ScreenInGameController> ScreenInGameController::cachedInstance;

void ScreenInGameController::Describe(engine::ClassBuilder<ScreenInGameController>& b) {
    b.Field("powerUpIcon", &ScreenInGameController::powerUpIcon)
        .Field("health", &ScreenInGameController::health)
        .Field("powerUpsAmount", &ScreenInGameController::powerUpsAmount)
        .Field("timePlaying", &ScreenInGameController::timePlaying)
        .Field("healthFragments", &ScreenInGameController::healthFragments)
        .Field("powerUpFragments", &ScreenInGameController::powerUpFragments)
        .Field("levelText", &ScreenInGameController::levelText)
        .Field("levelTextFade", &ScreenInGameController::levelTextFade)
        .Field("timeText", &ScreenInGameController::timeText)
        .Field("pauseButton", &ScreenInGameController::pauseButton);
}

ScreenInGameController* ScreenInGameController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<ScreenInGameController>{.resourcePath = ResourcePath});
}

ScreenInGameController* ScreenInGameController::Existing() {
    // A cached HUD that is being destroyed doesn't count. Unlike instance(), this only searches
    // for another one and returns null when there is none.
    if (ScreenInGameController* live = cachedInstance.Get(); live && !live->gameObject()->IsDestroying()) return live;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<ScreenInGameController>() : nullptr;
}

void ScreenInGameController::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    // The HUD comes up with play, in whatever slot the player chose: it counts on from there.
    if (SaveSystem* save = SaveSystem::instance()) savedTime = save->LoadTimePlaying();
    timePlaying = savedTime;
    UpdateMainCamera();
    engine::InputBindings& bindings = engine::Input::Of(world()).bindings();
    // Added only when missing, so a pause binding that is already there keeps its keys.
    if (!bindings.buttons.count(PauseButton)) bindings.buttons[PauseButton] = {"Escape", "pad:start", "pad:b"};
}

void ScreenInGameController::Update() {
    GameManager* gm = GameManager::instance();
    if (gm && gm->InGame()) playedSinceSave += world().deltaTime();
    // Recomputed from both parts instead of added up: a base of 120 seconds and 5 played give 125.
    timePlaying = savedTime + playedSinceSave;
    if (engine::UiText* t = timeText.Get()) t->SetText(FormatTime(timePlaying));
    // Called in every frame, even when pausing isn't possible, because it also records which
    // pointers are down. Skipped frames would make a finger held since then look like a new tap.
    bool tapped = PauseTapped();
    // Not under the loading overlay: the menu would open unseen and stop the load's clock with it.
    bool loading = world().FindObjectOfType<LoadingScreen>() != nullptr;
    // The setting is a percentage: 150 gives a scale factor of 1.5. Reading it each frame makes a
    // change in the options show at once.
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->scaleFactor = static_cast<float>(GameSettings::Current().hudSize) / 100.0f;
    engine::Input& input = engine::Input::Of(world());
    // Pausing when the window goes to the back is the player's choice (on unless turned off).
    bool away = GameSettings::Current().pauseOnFocusLoss && input.GetButtonDown(engine::Input::WindowFocusLostButton);
    if (gm && gm->InGame() && !loading && (tapped || away || input.GetButtonDown(PauseButton)))
        if (PauseMenu* pause = PauseMenu::instance()) pause->Open();
}

bool ScreenInGameController::PauseTapped() {
    engine::UiImage* button = pauseButton.Get();
    std::set<int> down;
    bool tapped = false;
    for (const auto& [id, p] : engine::Input::Of(world()).pointers()) {
        if (!p.down) continue;
        down.insert(id);
        // Scales the pointer's position to view units, so it can be compared with the button's
        // rectangle: 0.5 across becomes half of ViewWidth.
        engine::Vector2 at{p.position.x * engine::UiElement::ViewWidth, p.position.y * engine::UiElement::ViewHeight};
        // Only a pointer that wasn't down in the previous frame can tap; a finger that slides onto
        // the button from elsewhere doesn't pause.
        if (!pointersDown.count(id) && button && button->Visible() && button->ScreenRect().Contains(at)) tapped = true;
    }
    // The set is replaced as a whole, which drops lifted pointers and lets the same id tap again.
    pointersDown = std::move(down);
    return tapped;
}

void ScreenInGameController::UpdateHealth(int value) {
    health = static_cast<float>(value);
    // A value of 3 shows fragments 0, 1 and 2 and hides the rest. The index is cast to int, not
    // the value to unsigned, so a negative value hides them all instead of turning into a huge
    // count.
    for (std::size_t i = 0; i < healthFragments.size(); ++i) healthFragments[i].Show(static_cast<int>(i) < value);
}

void ScreenInGameController::UpdatePowerUpAmount(int amount) {
    powerUpsAmount = static_cast<float>(amount);
    // An amount above the number of fragments shows them all, while `powerUpsAmount` keeps the
    // full number.
    for (std::size_t i = 0; i < powerUpFragments.size(); ++i) powerUpFragments[i].Show(static_cast<int>(i) < amount);
}

void ScreenInGameController::UpdatePowerUpIcon(const engine::SpriteRef& sprite) {
    engine::UiImage* icon = powerUpIcon.Get();
    if (!icon) return;
    // An empty path means no power-up: the icon is hidden and its old sprite stays in place
    // unseen.
    if (sprite.path.empty()) {
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->sprite = sprite;
    icon->gameObject()->SetActive(true);
}

void ScreenInGameController::ShowLevelText(const std::string& text) { StartRoutine(_ShowLevelText(text)); }

// The text is taken by value because the routine runs on after its caller has returned; a
// reference could dangle after the first wait.
engine::Routine ScreenInGameController::_ShowLevelText(std::string text) {
    if (engine::UiText* t = levelText.Get()) t->SetText(text);
    // Under the loading overlay the player would never see it: it comes up once that is gone.
    auto overlayGone = [this] { return !world().FindObjectOfType<LoadingScreen>(); };
    co_await engine::WaitUntil(overlayGone);
    if (CanvasFadeEffect* fade = levelTextFade.Get()) fade->FadeIn();
    co_await engine::WaitForSeconds(LevelTextSeconds);
    // Fetched again rather than kept across the wait, as the effect may have been destroyed in
    // those seconds.
    if (CanvasFadeEffect* f = levelTextFade.Get()) f->FadeOut();
}

void ScreenInGameController::UpdateMainCamera() {
    auto* canvas = GetComponent<engine::Canvas>();
    // A canvas that already has a camera also keeps its sorting layer.
    if (!canvas || canvas->worldCamera) return;
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->sortingLayerName = "UI";
}

void ScreenInGameController::OnLoadSceneStart() {
    SaveSystem* save = SaveSystem::instance();
    if (!save) return;
    save->SaveTimePlaying(timePlaying);
    // The saved total becomes the new base and the counter restarts, or the same seconds would
    // count twice: 100 + 20 is saved as 120, then goes on as 120 + 0. Without a save system both
    // parts stay as they are.
    savedTime = timePlaying;
    playedSinceSave = 0;
}

// Whatever brought the hero here (a continue, a slot's choice, a floor door, a restart), the
// slot's saved time is the base and what was played since the save counts on top of it.
void ScreenInGameController::OnNewSceneLoaded() {
    if (SaveSystem* save = SaveSystem::instance()) savedTime = save->LoadTimePlaying();
    timePlaying = savedTime + playedSinceSave;
}

std::string ScreenInGameController::FormatTime(float seconds) {
    // Zero and negative times give "00:00", and fractions are cut off, so 59.9 reads "00:59".
    // Minutes don't roll over into hours: 3725 seconds read "62:05".
    long total = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

}  // namespace game
