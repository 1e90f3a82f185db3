/*
 * Carries bodies along a chain by setting their vertical velocity in each physics step. The
 * trigger callbacks maintain carried_, the list of bodies holding on, and FixedUpdate drives what
 * is in it. On entry the rider also learns the chain's way and speed through IMovableChain, and
 * the chain's collider, switched off in Start, is switched on.
 */
#include "game/platforms/MovableChainController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void MovableChainController::Describe(engine::ClassBuilder<MovableChainController>& b) {
    b.Field("tagId", &MovableChainController::tagId)
        .Field("movableChainType", &MovableChainController::movableChainType)
        .Field("chainSpeed", &MovableChainController::chainSpeed)
        .Field("chainCollider", &MovableChainController::chainCollider)
        .Field("chainAnimator", &MovableChainController::chainAnimator);
}

void MovableChainController::Awake() {
    if (!chainAnimator) chainAnimator = GetComponentInChildren<engine::Animator>();
}

// References set on the placed object are resolved once every object is made.
void MovableChainController::Start() {
    if (engine::Collider2D* solid = chainCollider.Get()) solid->SetEnabled(false);
    if (engine::Animator* anim = chainAnimator.Get()) anim->Play("Move" + std::string(engine::EnumName(movableChainType)));
}

// A reference whose body is gone compares as null, so the argument must be a real body;
// OnTriggerEnter2D checks that first.
bool MovableChainController::IsCarrying(const engine::Rigidbody2D* body) const {
    return std::any_of(carried_.begin(), carried_.end(), [&](const auto& r) { return r.Get() == body; });
}

void MovableChainController::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagId)) return;
    if (engine::Collider2D* solid = chainCollider.Get()) solid->SetEnabled(true);
    if (!contact.other) return;
    if (IMovableChain* rider = contact.other->GetComponent<IMovableChain>())
        rider->TouchingMovableChain(movableChainType, chainSpeed);
    // A body already listed, such as one entering with a second collider, is not added twice.
    if (contact.otherRigidbody && !IsCarrying(contact.otherRigidbody)) carried_.push_back(contact.otherRigidbody);
}

void MovableChainController::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagId)) return;
    // The sweep also clears out references whose body no longer exists.
    carried_.erase(std::remove_if(carried_.begin(), carried_.end(),
                                  [&](const auto& r) { return !r || r.Get() == contact.otherRigidbody; }),
                   carried_.end());
}

// The rider's vertical speed is held at the chain's, gravity's pull of this step included, so
// it moves at exactly chainSpeed whatever else it does; sideways it stays free to step off.
void MovableChainController::FixedUpdate() {
    const float way = movableChainType == MovableChainType::Up ? 1.0f : -1.0f;
    for (const auto& ref : carried_) {
        engine::Rigidbody2D* body = ref.Get();
        if (!body || body->isKinematic()) continue;
        const float pull = engine::Physics2D::gravity().y * body->GetGravityScale() * engine::Time::fixedDeltaTime();
        // Subtracting the pull cancels what gravity is about to add. With gravity -10, scale 1, a
        // step of 0.02 and chainSpeed 4, pull is -0.2: going up sets 4.2, which gravity brings to
        // 4; going down sets -3.8, which becomes -4.
        body->SetVelocity({body->velocity().x, way * chainSpeed - pull});
    }
}

}  // namespace game
