/*
 * Runs one throw of the lever as a coroutine. MoveLever starts it; _MoveLever polls the
 * mechanisms, plays the throw clip, flips the side, waits ThrowSeconds and then reports the new
 * side to the mechanisms. movingLever stays set until the reports are done, and MoveLever drops
 * calls that come meanwhile instead of queuing them.
 */
#include "game/mechanisms/LeverController.h"

#include "game/audio/AudioManager.h"
#include "game/mechanisms/ILever.h"

namespace game {

void LeverController::Describe(engine::ClassBuilder<LeverController>& b) {
    b.Field("mechanisms", &LeverController::mechanisms)
        .Field("animatorController", &LeverController::animatorController)
        .Field("movingLever", &LeverController::movingLever)
        .Field("leftPosition", &LeverController::leftPosition)
        .Field("interactionSfx", &LeverController::interactionSfx);
}

void LeverController::Awake() {
    if (!animatorController) animatorController = GetComponentInChildren<AnimatorController>();
}

void LeverController::MoveLever() {
    if (movingLever) return;
    StartRoutine(_MoveLever());
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(interactionSfx);
}

engine::Routine LeverController::_MoveLever() {
    movingLever = true;
    // A busy mechanism holds the throw back one frame; it is not asked again.
    for (std::size_t i = 0; i < mechanisms.size(); ++i) {
        engine::GameObject* go = mechanisms[i].Get();
        ILever* mechanism = go ? go->GetComponent<ILever>() : nullptr;
        // The wait sits inside the loop, so two busy mechanisms hold the throw back by two frames.
        if (mechanism && !mechanism->CanMoveMechanism()) co_await engine::NextFrame{};
    }
    if (AnimatorController* anim = animatorController.Get())
        anim->PlayAnimation(leftPosition ? AnimationId::MoveLeft : AnimationId::MoveRight);
    // The clip above reads the flag before the flip, the reports below read it after: starting
    // from false, MoveRight plays, the flag becomes true and LeverIsInRightState is called.
    leftPosition = !leftPosition;
    co_await engine::WaitForSeconds(ThrowSeconds);
    // Looked up again: a mechanism may have gone during the second.
    for (std::size_t i = 0; i < mechanisms.size(); ++i) {
        engine::GameObject* go = mechanisms[i].Get();
        ILever* mechanism = go ? go->GetComponent<ILever>() : nullptr;
        if (!mechanism) continue;
        if (leftPosition) mechanism->LeverIsInRightState();
        else mechanism->LeverIsInLeftState();
    }
    movingLever = false;
}

}  // namespace game
