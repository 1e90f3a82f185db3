#pragma once
// A probe on a child object (at the feet, above the head, in front) that answers on demand
// whether something on its layers is there right now. Every read of isTouching() runs one
// physics query; nothing is computed in between. A probe made by code may instead sit on its
// owner's own object at `offset` (in that object's frame, so it turns with it), which spares
// it an object and a transform of its own.
#include <limits>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/InternedString.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace game {

NIGHTSPIRE_ENUM(LayerCheckerType, int, Ray = 0, Circle = 1, Square = 2)

class LayerChecker : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LayerChecker>& b);

    engine::Color colorRange = engine::Color::white();  // how the editor draws it
    LayerCheckerType layerCheckerType = LayerCheckerType::Ray;
    bool isTouchingField = false;  // the last query's answer
    // Set while its owner faces left: a ray then casts mirrored about the vertical, and
    // `angle` keeps the authored value.
    bool mirrored = false;
    engine::LayerMask targetLayerMask;
    float angle = 0;  // degrees, counter-clockwise from world right
    engine::Vector2 direction{1, 0};  // of the last query
    float distance = 0;
    engine::Vector2 size{};
    engine::InternedString touchingObjectTagName;  // the touched object's tag: its kept text
    engine::Ref<engine::GameObject> gameObjectCollision;
    engine::Ref<engine::Collider2D> colliderTouched;
    engine::Vector2 offset{};  // from its object, in the object's frame; not content

    // Runs a query now.
    bool isTouching();
    // The angle a ray casts at now: the authored one, mirrored while `mirrored` is set.
    float EffectiveAngle() const { return mirrored ? 180.0f - angle : angle; }
    // Where the query starts: the object's position, moved by the offset.
    engine::Vector2 Origin() const;
    engine::LayerMask GetTargetLayerMask() const { return targetLayerMask; }
    const std::string& GetTouchingObjectTagName() const { return touchingObjectTagName.str(); }
    engine::GameObject* GetCollisionObject() const { return gameObjectCollision.Get(); }

private:
    // The angle `direction` was worked out for (none yet), so an unchanged angle costs no
    // trigonometry.
    float directionAngle_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
