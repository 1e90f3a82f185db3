/*
 * Runs a door between floors. Awake works out the neighbouring floor and writes its label;
 * OpenDoor then plays the hero's departure and loads that floor, while CloseDoor plays an arrival
 * and loads nothing. HasSpawnPosition separates the two kinds of door: one with a spawn position
 * is labelled with the floor below and refuses OpenDoor.
 */
#include "game/world/ScenePortal.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void ScenePortal::Describe(engine::ClassBuilder<ScenePortal>& b) {
    b.Field("sceneId", &ScenePortal::sceneId)
        .Field("spawnPosition", &ScenePortal::spawnPosition)
        .Field("animatorController", &ScenePortal::animatorController)
        .Field("doorIsOpen", &ScenePortal::doorIsOpen)
        .Field("openDoorSfx", &ScenePortal::openDoorSfx)
        .Field("floorText", &ScenePortal::floorText);
}

namespace {
// "Floor N" in the player's language.
std::string FloorLabel(int floor) { return engine::Localization::Translate("Floor") + " " + std::to_string(floor); }
}  // namespace

void ScenePortal::Awake() {
    SceneHelper* helper = SceneHelper::instance();
    // Without a helper the number is 0, so neither branch below runs: sceneId keeps its content
    // value and the label stays NoFloorLabel.
    int current = helper ? static_cast<int>(helper->GetCurrentSceneId()) : 0;
    std::string label = NoFloorLabel;
    // Computed from the floor's number, so a floor placed out of order still leads to its neighbours.
    if (HasSpawnPosition()) {
        // On floor 3 an arrival door gets floor 2 and the other kind gets floor 4. Floor 1 has
        // nothing below it, so its arrival door keeps the default label.
        if (current > 1) {
            sceneId = static_cast<SceneId>(current - 1);
            label = FloorLabel(current - 1);
        }
    } else if (current >= 1) {
        sceneId = static_cast<SceneId>(current + 1);
        // The door up from the top floor ends the climb: no floor number over it.
        label = helper && sceneId == helper->finalLevel ? engine::Localization::Translate("Dawn") : FloorLabel(current + 1);
    }
    if (engine::UiText* text = floorText.Get()) text->SetText(label);
}

engine::Vector2 ScenePortal::GetSpawnPosition() const {
    engine::Transform* t = spawnPosition.Get();
    // A door without a spawn position gives the origin, which looks the same as a real spawn
    // there.
    if (!t) return {};
    engine::Vector3 p = t->position();
    return {p.x, p.y};
}

void ScenePortal::OpenDoor() {
    if (HasSpawnPosition()) return;  // arrival doors don't lead back
    engine::Log::Info("OpenDoor 4");
    if (doorIsOpen) return;
    if (GameManager* gm = GameManager::instance()) gm->OpeningDoor();
    StartRoutine(_OpenDoor());
}

void ScenePortal::CloseDoor() {
    PlayOpenSfx();
    StartRoutine(_CloseDoor());
}

void ScenePortal::PlayOpenSfx() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(openDoorSfx);
}

void ScenePortal::Play(AnimationId id) {
    // The sequences wait for fixed times, not for the animation, so they run on even without an
    // animator.
    if (AnimatorController* a = animatorController.Get()) a->PlayAnimation(id);
}

engine::Routine ScenePortal::_OpenDoor() {
    PlayOpenSfx();
    Play(AnimationId::OpenDoor);
    co_await engine::WaitForSeconds(OpenSeconds);
    // Waits for the hero's own routine to finish before the door shuts. With no hero the step is
    // skipped and the scene still loads.
    if (PlayerController* hero = PlayerController::instance()) co_await hero->EnterDoor();
    co_await engine::WaitForSeconds(AfterHeroSeconds);
    Play(AnimationId::CloseDoor);
    co_await engine::WaitForSeconds(CloseSeconds);
    // Loading comes last so that the closing animation has its time on screen.
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(sceneId);
}

// Despite the name, the door first opens to let the hero out and only then closes.
engine::Routine ScenePortal::_CloseDoor() {
    PlayOpenSfx();
    Play(AnimationId::OpenDoor);
    co_await engine::WaitForSeconds(OpenSeconds);
    if (PlayerController* hero = PlayerController::instance()) co_await hero->ExitDoor();
    co_await engine::WaitForSeconds(AfterHeroSeconds);
    Play(AnimationId::CloseDoor);
    co_await engine::WaitForSeconds(CloseSeconds);
}

}  // namespace game
