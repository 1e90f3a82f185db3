#pragma once
// One segment of a serpent's body. A free segment trails the part ahead at a fixed distance,
// along the last direction it saw it in; a boxed one copies the part ahead's moves with an
// offset but stays inside a box around where it started. Either way it turns to match the
// angle of the part ahead rather than to face it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class SnakeBodyController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SnakeBodyController>& b);
    static constexpr float RememberedDirectionLength = 0.1f;

    bool canMoveFree = true;
    engine::Ref<SnakeBodyController> nextBodyPart;
    engine::Vector2 moveOffset{};
    float movementRange = 1;
    float smothMoveFactor = 0.1f;
    engine::Vector2 direction{};
    engine::Vector3 vel{};
    engine::Vector2 targetPosition{};
    engine::Vector2 targetRotation{};
    engine::Vector2 currentRotation{};
    engine::Vector2 rotationVel{};
    engine::Vector2 size{};
    engine::Vector2 offsetSize{};
    engine::Vector2 movingOffset{};
    engine::Vector2 initialPosition{};
    engine::Vector2 directionNotZero{};

    void Awake() override;
    void Update() override;
};

}  // namespace game
