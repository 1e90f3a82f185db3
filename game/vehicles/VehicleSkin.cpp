/*
 * Shows the sprite picked by the skin's number on the renderer of the same object, and does
 * nothing if there is no renderer.
 */
#include "game/vehicles/VehicleSkin.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace game {

void VehicleSkin::Describe(engine::ClassBuilder<VehicleSkin>& b) {
    b.Field("skinSprites", &VehicleSkin::skinSprites)
        .Field("modelSprites", &VehicleSkin::modelSprites)
        .Field("vehicleModel", &VehicleSkin::vehicleModel);
}

void VehicleSkin::ChangeSkin(VehicleSkinId skin) {
    if (skinSprites.empty()) return;
    auto* picture = GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    // Negatives become 0 before the cast, which would otherwise wrap them to a huge index and show
    // the last picture.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, static_cast<int>(skin)));
    picture->sprite = skinSprites[std::min(wanted, skinSprites.size() - 1)];
}

}  // namespace game
