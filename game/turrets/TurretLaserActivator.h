#pragma once
// Placed on turrets by content as a marker; it does nothing of its own.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class TurretLaserActivator : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<TurretLaserActivator>&) {}
};

}  // namespace game
