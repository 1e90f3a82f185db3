#pragma once
// One thruster flame under the floating vehicle: its animator plays a clip named by colour
// and size ("BlueSmall", "OrangeBig"...), scaled to the flame's size.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vehicles/VehicleEnums.h"

namespace game {

class VehicleFire : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<VehicleFire>& b);

    AnimationColor color = AnimationColor::Blue;
    AnimationSize sizeId = AnimationSize::Small;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteHolder;
    float initAngle = 0;

    void Awake() override;

    void Play(AnimationColor newColor, AnimationSize newSize);
    void Stop();
    void GoRight() {}
    void GoLeft() {}
    // The animator's state for a colour and size, and the scale its object takes.
    static std::string StateName(AnimationColor c, AnimationSize s);
    static engine::Vector3 ScaleOf(AnimationSize s);
};

}  // namespace game
