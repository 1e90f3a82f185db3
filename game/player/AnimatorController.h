#pragma once
// Plays an actor's animations by AnimationId on the animator of its object, and forwards the
// animation events its clips fire to the actor.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "game/player/AnimationId.h"

namespace game {

class AnimatorController : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static void Describe(engine::ClassBuilder<AnimatorController>& b) {
        b.Field("currentAnimation", &AnimatorController::currentAnimation);
    }

    AnimationId currentAnimation = AnimationId::Idle;
    engine::Ref<engine::Animator> animator;
    engine::Ref<IAnimatorController> animatorController;

    void Awake() override;
    void Initialize(IAnimatorController* receiver) { animatorController = receiver; }

    // Plays the state of that name unless it is the id last played this way.
    void PlayAnimation(AnimationId animationId);
    // Plays the state named like the clip; the current id stays as it was.
    void PlayAnimation(const std::string& clipName);
    void PauseAnimation();
    void UnpauseAnimation();

    // Animation events.
    void UsePowerUp();
    void Attack();
    // "x,y" with '.' decimals whatever the device's language; anything else changes nothing.
    void ChangeLocalPosition(const std::string& position);
    void ChangeLocalPositionX(float x);
    void ChangeLocalPositionY(float y);
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    engine::Animator* GetAnimator();
};

}  // namespace game
