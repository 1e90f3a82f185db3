/*
 * Switches a ground piece's collider on two animation events, but holds the return back while the
 * hero is below. The event handler either closes the piece at once or hides its sprite and leaves
 * closing_ set; Update then retries until the hero is clear.
 */
#include "game/bosses/snake/GroundPieceCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"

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
    if (e.name == "GroundGone") {
        // Cancels a pending close, which Update would otherwise complete over the gap.
        closing_ = false;
        c->SetEnabled(false);
    } else if (e.name == "GroundBack") {
        closing_ = true;
        if (HeroBeneath()) {
            if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
        } else {
            Close();
        }
    }
}

void GroundPieceCollider::Update() {
    if (closing_ && !HeroBeneath()) Close();
}

void GroundPieceCollider::Close() {
    closing_ = false;
    if (engine::Collider2D* c = collider2D.Get()) c->SetEnabled(true);
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(true);
}

bool GroundPieceCollider::HeroBeneath() const {
    const PlayerController* hero = PlayerController::instance();
    if (!hero) return false;
    const engine::Vector3 h = hero->transform()->position(), at = transform()->position();
    // For a piece at (5, 2), this means below y 2.45 and strictly between x -5 and 15.
    return h.y < at.y + TrenchTop && std::fabs(h.x - at.x) < TrenchReach;
}

}  // namespace game
