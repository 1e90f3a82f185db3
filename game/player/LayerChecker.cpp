/*
 * Tells whether something on the target layers is at the probe, by a ray, circle or box query.
 * isTouching works out the origin and direction, runs the query that layerCheckerType picks and
 * stores its result in the public fields. Those fields keep that result until the next call, so
 * whoever wants the present tag or object must query first.
 */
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

engine::Vector2 LayerChecker::Origin() const {
    const engine::Transform* t = transform();
    if (offset.x == 0 && offset.y == 0) return t->position();
    return t->TransformPoint({offset.x, offset.y, 0});
}

bool LayerChecker::isTouching() {
    using engine::Physics2D;
    // The same angle gives the same direction: the sine and cosine are worked out anew only
    // when it changed (a turn mirrors it).
    const float cast = EffectiveAngle();
    // directionAngle_ starts as NaN, which differs from every number, so the first query works the
    // direction out. An angle of 30 gives 150 when mirrored, a direction of about (-0.87, 0.5).
    if (cast != directionAngle_) {
        float radians = cast * engine::Mathf::PI / 180.0f;
        direction = {std::cos(radians), std::sin(radians)};
        directionAngle_ = cast;
    }
    const engine::Vector2 origin = Origin();
    engine::Collider2D* hit = nullptr;
    switch (layerCheckerType) {
        case LayerCheckerType::Ray: hit = Physics2D::Raycast(origin, direction, distance, targetLayerMask).collider; break;
        // For a circle, distance serves as the radius.
        case LayerCheckerType::Circle: hit = Physics2D::OverlapCircle(origin, distance, targetLayerMask); break;
        case LayerCheckerType::Square: hit = Physics2D::OverlapBox(origin, size, 0, targetLayerMask); break;
    }
    colliderTouched = hit;
    if (!hit) {
        // A miss clears the object and tag, so an earlier hit cannot be taken for a present one.
        gameObjectCollision.Reset();
        touchingObjectTagName.clear();
        isTouchingField = false;
        return false;
    }
    engine::GameObject* other = hit->gameObject();
    touchingObjectTagName = other->tag;
    gameObjectCollision = other;
    isTouchingField = true;
    return true;
}

}  // namespace game
