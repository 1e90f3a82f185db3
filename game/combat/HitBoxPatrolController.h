#pragma once
// Carries a hit box back and forth between where it was placed and `travel` from there,
// at `speed` units a second (a rolling spiked ball, a patrolling blade).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class HitBoxPatrolController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<HitBoxPatrolController>& b);

    engine::Vector2 travel{4, 0};  // the far end, from where it was placed
    float speed = 2;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Vector2 start_{};
    float travelled_ = 0;  // along the round trip, 0 to twice the length
};

}  // namespace game
