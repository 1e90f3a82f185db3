#pragma once
// An empty stand-in that older placements of the light axe knight still carry: it does nothing.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class LightAxeKnightController1 : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LightAxeKnightController1>&) {}
    void Start() override {}
    void Update() override {}
};

}  // namespace game
