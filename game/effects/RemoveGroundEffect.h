#pragma once
// A crumbling piece of ground: it breaks with a sound and a shake, and comes back later.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace game {

class RemoveGroundEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<RemoveGroundEffect>& b);
    static constexpr float HiddenSeconds = 2;  // after "Hide", before it can break again

    engine::Ref<engine::Animator> animator;
    float delayDisable = 5;
    bool removed = false;
    engine::AudioClipRef removeSfx;

    void RemoveGround();

private:
    engine::Routine _Disable();
};

}  // namespace game
