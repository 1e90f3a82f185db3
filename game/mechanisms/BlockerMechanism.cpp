#include "game/mechanisms/BlockerMechanism.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"

namespace game {

void BlockerMechanism::Describe(engine::ClassBuilder<BlockerMechanism>& b) {
    b.Field("blockerMechanismState", &BlockerMechanism::blockerMechanismState)
        .Field("animatorController", &BlockerMechanism::animatorController)
        .Field("mechanismSfx", &BlockerMechanism::mechanismSfx)
        .Field("canMove", &BlockerMechanism::canMove);
}

void BlockerMechanism::Awake() {
    if (!animatorController) animatorController = GetComponentInChildren<AnimatorController>();
}

// The starting state is carried out once the animators of the tree are awake too.
void BlockerMechanism::Start() { ExecuteState(); }

void BlockerMechanism::SwitchStates() {
    switch (blockerMechanismState) {
        case BlockerMechanismState::IdleRise:
        case BlockerMechanismState::Rise: blockerMechanismState = BlockerMechanismState::Hide; break;
        case BlockerMechanismState::IdleHide:
        case BlockerMechanismState::Hide: blockerMechanismState = BlockerMechanismState::Rise; break;
    }
}

// Either side switches it: the blocker does not care which way a lever went.
void BlockerMechanism::LeverIsInLeftState() {
    SwitchStates();
    ExecuteState();
}

void BlockerMechanism::LeverIsInRightState() {
    SwitchStates();
    ExecuteState();
}

void BlockerMechanism::PlayClip(AnimationId id) {
    // Played by name, so a switch back to a state already shown restarts its clip.
    if (AnimatorController* anim = animatorController.Get()) {
        anim->PlayAnimation(std::string(engine::EnumName(id)));
        anim->currentAnimation = id;
    }
}

void BlockerMechanism::ExecuteState() {
    switch (blockerMechanismState) {
        case BlockerMechanismState::IdleRise: PlayClip(AnimationId::IdleRise); break;
        case BlockerMechanismState::IdleHide: PlayClip(AnimationId::IdleHide); break;
        case BlockerMechanismState::Rise:
        case BlockerMechanismState::Hide:
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(mechanismSfx);
            PlayClip(blockerMechanismState == BlockerMechanismState::Rise ? AnimationId::Rise : AnimationId::Hide);
            // A switch in the middle of a move starts a fresh busy second, not ended early by the old one.
            StopRoutine(waiting_);
            waiting_ = StartRoutine(WaitAnimation());
            break;
    }
}

engine::Routine BlockerMechanism::WaitAnimation() {
    canMove = false;
    co_await engine::WaitForSeconds(BusySeconds);
    canMove = true;
}

}  // namespace game
