/*
 * Switches a ground piece's collider off and on at its animation's cues; other cues are ignored,
 * and so is every cue when Awake found no collider to use.
 */
#include "game/bosses/snake/GroundPieceCollider.h"

namespace game {

void GroundPieceCollider::Describe(engine::ClassBuilder<GroundPieceCollider>& b) {
    b.Field("collider2D", &GroundPieceCollider::collider2D);
}

void GroundPieceCollider::Awake() {
    if (!collider2D.Get()) collider2D = GetComponent<engine::Collider2D>();
}

void GroundPieceCollider::OnAnimationEvent(const engine::AnimationEvent& e) {
    engine::Collider2D* c = collider2D.Get();
    if (!c) return;
    if (e.name == "GroundGone") c->SetEnabled(false);
    else if (e.name == "GroundBack") c->SetEnabled(true);
}

}  // namespace game
