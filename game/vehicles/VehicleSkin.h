#pragma once
// The vehicle's pictures: the skin chosen by the vehicle is shown on this object's sprite.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "game/vehicles/VehicleEnums.h"

namespace game {

class VehicleSkin : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<VehicleSkin>& b);

    std::vector<engine::SpriteRef> skinSprites;
    std::vector<engine::SpriteRef> modelSprites;  // kept for content; nothing shows them
    VehicleModel vehicleModel = VehicleModel::Police;

    // A number past the list shows the last picture; an empty list leaves the sprite alone.
    void ChangeSkin(VehicleSkinId skin);
};

}  // namespace game
