#pragma once
// The solid part of a crumbling ground piece: its animation says when the piece has fallen
// away ("GroundGone") and when it is whole again ("GroundBack"), and the collider follows, so
// nobody stands on a slab that is no longer drawn.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"

namespace game {

class GroundPieceCollider : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static void Describe(engine::ClassBuilder<GroundPieceCollider>& b);

    engine::Ref<engine::Collider2D> collider2D;  // the piece's own when not set

    void Awake() override;
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

}  // namespace game
