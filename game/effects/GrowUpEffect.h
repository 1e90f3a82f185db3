#pragma once
// Raises an object's height from nothing, step by step, when it first shows.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class GrowUpEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<GrowUpEffect>& b) {
        b.Field("maxScaleY", &GrowUpEffect::maxScaleY)
            .Field("delta", &GrowUpEffect::delta)
            .Field("delay", &GrowUpEffect::delay);
    }
    float maxScaleY = 1;
    float delta = 0.23f;
    float delay = 0.5f;

    void Start() override { StartRoutine(_Grow()); }

private:
    engine::Routine _Grow();
};

}  // namespace game
