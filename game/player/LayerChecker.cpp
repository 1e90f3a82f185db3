#include "game/player/LayerChecker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace game {

void LayerChecker::Describe(engine::ClassBuilder<LayerChecker>& b) {
    b.Field("colorRange", &LayerChecker::colorRange)
        .Field("layerCheckerType", &LayerChecker::layerCheckerType)
        .Field("targetLayerMask", &LayerChecker::targetLayerMask)
        .Field("angle", &LayerChecker::angle)
        .Field("direction", &LayerChecker::direction)
        .Field("distance", &LayerChecker::distance)
        .Field("size", &LayerChecker::size);
}

bool LayerChecker::isTouching() {
    using engine::Physics2D;
    float radians = angle * engine::Mathf::PI / 180.0f;
    direction = {std::cos(radians), std::sin(radians)};
    engine::Vector2 origin = transform()->position();
    engine::Collider2D* hit = nullptr;
    switch (layerCheckerType) {
        case LayerCheckerType::Ray: hit = Physics2D::Raycast(origin, direction, distance, targetLayerMask).collider; break;
        case LayerCheckerType::Circle: hit = Physics2D::OverlapCircle(origin, distance, targetLayerMask); break;
        case LayerCheckerType::Square: hit = Physics2D::OverlapBox(origin, size, 0, targetLayerMask); break;
    }
    colliderTouched = hit;
    if (!hit) {
        gameObjectCollision.Reset();
        touchingObjectTagName.clear();
        isTouchingField = false;
        return false;
    }
    touchingObjectTagName = hit->gameObject()->tag;
    gameObjectCollision = hit->gameObject();
    isTouchingField = true;
    return true;
}

}  // namespace game
