/*
 * Keeps a saw's sound, animation, lamp and damaging part in step with one on/off state. The lever
 * callbacks change the state, and Start and the execute flag apply it as it stands; all of them
 * end in ExecuteState, the one place that touches the other objects.
 */
#include "game/hazards/ChainSawController.h"

#include "game/audio/AudioManager.h"

namespace game {

void ChainSawController::Describe(engine::ClassBuilder<ChainSawController>& b) {
    b.Field("damage", &ChainSawController::damage)
        .Field("chainSawAudio", &ChainSawController::chainSawAudio)
        .Field("chainSawState", &ChainSawController::chainSawState)
        .Field("active", &ChainSawController::active)
        .Field("execute", &ChainSawController::execute)
        .Field("feedBackAnimator", &ChainSawController::feedBackAnimator)
        .Field("chainSawAnimator", &ChainSawController::chainSawAnimator);
}

// Once the animators of the tree are awake too.
void ChainSawController::Start() { ExecuteState(); }

void ChainSawController::Update() {
    if (!execute) return;
    // Cleared before the state is applied, so one tick of the flag gives one application.
    execute = false;
    ExecuteState();
}

void ChainSawController::LeverIsInLeftState() {
    // A lever reporting a side the saw already matches is ignored, so the loop is not started
    // again and the lamp gives no feedback.
    if (chainSawState != ChainSawState::TurnOn) return;
    chainSawState = ChainSawState::TurnOff;
    ExecuteState();
}

void ChainSawController::LeverIsInRightState() {
    if (chainSawState != ChainSawState::TurnOff) return;
    chainSawState = ChainSawState::TurnOn;
    ExecuteState();
}

// Each reference is tested on its own, so a saw without a lamp, animator or audio manager still
// switches its damaging part.
void ChainSawController::ExecuteState() {
    const bool on = chainSawState == ChainSawState::TurnOn;
    if (AudioManager* audio = AudioManager::instance()) {
        if (on) audio->PlaySfx(gameObject(), chainSawAudio, true);
        else audio->StopSfx(gameObject(), chainSawAudio);
    }
    if (AnimatorController* saw = chainSawAnimator.Get()) {
        AnimationId id = on ? AnimationId::TurnOn : AnimationId::Idle;
        // The enumerator's name doubles as the animation's name, so renaming TurnOn or Idle in
        // AnimationId changes which animation is asked for.
        saw->PlayAnimation(std::string(engine::EnumName(id)));
        saw->currentAnimation = id;
    }
    if (AnimatorController* lamp = feedBackAnimator.Get()) lamp->PlayAnimation(std::string("GiveFeedback"));
    if (engine::GameObject* part = damage.Get()) part->SetActive(on);
}

}  // namespace game
