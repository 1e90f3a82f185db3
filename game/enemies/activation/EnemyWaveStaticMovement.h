#pragma once
// A slow vertical cosine sway of a flying enemy (or of its sprite about the enemy); stopped,
// it glides back to where it was placed.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class EnemyWaveStaticMovement : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<EnemyWaveStaticMovement>& b);
    static constexpr float ReturnSmoothTime = 0.3f;
    static constexpr float ReturnedDistance = 0.1f;

    float moveSpeed = 1;  // radians per second
    float amplitude = 0.3f;
    engine::Vector2 offsetPosition{};
    engine::Vector2 initialLocalPosition{};
    engine::Vector2 initialPosition{};
    bool moving = false;
    bool useRigidBody = false;
    bool enabled = false;  // sway from creation
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    bool returnInitialPos = false;
    engine::Vector2 initialPosTarget{};
    engine::Vector3 initialPosRef{};

    void Awake() override;
    void LateUpdate() override;
    void StartMove() { moving = true; }
    void StopMove();
};

}  // namespace game
