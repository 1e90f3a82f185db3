#pragma once
// One leg of a half-moon turret's sweep: where it turns to, how fast, and whether its laser
// burns on the way.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

struct TurretStateRotation {
    engine::Ref<engine::Transform> target;
    float delayDuration = 0;
    float aceleration = 0.1f;
    float speed = 1;
    bool active = false;
    static void Describe(engine::RecordBuilder<TurretStateRotation>& b) {
        using R = TurretStateRotation;
        b.Field("target", &R::target)
            .Field("delayDuration", &R::delayDuration)
            .Field("aceleration", &R::aceleration)
            .Field("speed", &R::speed)
            .Field("active", &R::active);
    }
};

}  // namespace game
