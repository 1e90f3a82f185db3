#pragma once
// A beam cast along its object's facing until it hits something on the target layers, its
// picture stretched to the hit and a spark there. Faded in and out by what switches it.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/effects/SpriteFadeEffect.h"

namespace game {

class LaserController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LaserController>& b);

    engine::Vector3 direction{1, 0, 0};
    float distance = 10;
    engine::LayerMask targetMask;
    float speed = 0;
    float factorScale = 2;
    engine::Ref<engine::GameObject> impact;
    engine::Ref<engine::GameObject> spriteHolder;
    engine::Ref<SpriteFadeEffect> spriteFadeEffect;
    engine::AudioClipRef laserSfx;
    engine::RaycastHit2D hitImpact;  // only for this frame: its collider is not kept

    void LateUpdate() override;

    void Activate();
    void Desactivate();
    engine::Routine _Activate();
    engine::Routine _Desactivate();

private:
    SpriteFadeEffect* FadeEffect();
    engine::RoutineHandle switching_;  // the fade in or out now running
};

}  // namespace game
