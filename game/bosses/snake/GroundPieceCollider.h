#pragma once
// The solid part of a crumbling ground piece: its animation says when the piece has fallen
// away ("GroundGone") and when it is whole again ("GroundBack"), and the collider follows, so
// nobody stands on a slab that is no longer drawn. A piece never closes over the hero: while he
// is down in the trench it stays open (and undrawn), so he is never shut in beneath the floor.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"

namespace game {

class GroundPieceCollider : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static void Describe(engine::ClassBuilder<GroundPieceCollider>& b);

    // How far to either side a hero counts as beneath the floor, and how high above the piece's
    // position his feet may be (not yet up on the floor, climbing out).
    static constexpr float TrenchReach = 10, TrenchTop = 0.45f;

    engine::Ref<engine::Collider2D> collider2D;  // the piece's own when not set

    void Awake() override;
    void Update() override;
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    bool HeroBeneath() const;
    void Close();

    bool closing_ = false;  // back, but waiting for the hero to climb out
};

}  // namespace game
