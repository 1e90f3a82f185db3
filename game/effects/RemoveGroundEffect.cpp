/*
 * Runs one break cycle at a time: RemoveGround plays the break at once, and _Disable plays the
 * hiding animation after delayDisable and rearms after a further pause. The removed flag spans the
 * whole cycle.
 */
#include "game/effects/RemoveGroundEffect.h"

#include "game/audio/AudioManager.h"
#include "game/world/CameraController.h"

namespace game {

void RemoveGroundEffect::Describe(engine::ClassBuilder<RemoveGroundEffect>& b) {
    b.Field("animator", &RemoveGroundEffect::animator)
        .Field("delayDisable", &RemoveGroundEffect::delayDisable)
        .Field("removed", &RemoveGroundEffect::removed)
        .Field("removeSfx", &RemoveGroundEffect::removeSfx);
}

void RemoveGroundEffect::RemoveGround() {
    if (removed) return;
    // Set before anything else starts, so repeated calls during the cycle add no second sound,
    // shake or routine. The sound, animation and shake are each optional.
    removed = true;
    if (!animator.Get()) animator = GetComponent<engine::Animator>();
    if (!removeSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(removeSfx);
    if (engine::Animator* a = animator.Get()) a->Play("Remove");
    if (CameraController* camera = CameraController::instace()) camera->ShakeVerticalCameraMedium();
    StartRoutine(_Disable());
}

engine::Routine RemoveGroundEffect::_Disable() {
    co_await engine::WaitForSeconds(delayDisable);
    if (engine::Animator* a = animator.Get()) a->Play("Hide");
    co_await engine::WaitForSeconds(HiddenSeconds);
    removed = false;
}

}  // namespace game
