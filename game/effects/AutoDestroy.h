#pragma once
// A short-lived effect object: plays its sound and takes itself away after a moment.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class AutoDestroy : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<AutoDestroy>& b) {
        b.Field("destructionDelay", &AutoDestroy::destructionDelay).Field("audioSfx", &AutoDestroy::audioSfx);
    }
    float destructionDelay = 0.4f;
    engine::AudioClipRef audioSfx;

    void Awake() override;
};

}  // namespace game
