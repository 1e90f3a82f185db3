#pragma once
// Moves an enemy's body towards a goal: a direction, a position or a followed object.
// Behaviours give it goals and a speed; it steers every frame.
#include <optional>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class EnemyGameObject;

NIGHTSPIRE_ENUM(MovementEffect, int, Sin = 0, Cos = 1)

struct MovementEffectData {
    float period = 1;
    float amplitude = 1;
    static void Describe(engine::RecordBuilder<MovementEffectData>& b) {
        b.Field("period", &MovementEffectData::period).Field("amplitude", &MovementEffectData::amplitude);
    }
};

struct MovementConfigurationData {
    bool freezeX = false;  // horizontal velocity is left alone
    bool freezeY = false;  // vertical velocity is left alone
    static void Describe(engine::RecordBuilder<MovementConfigurationData>& b) {
        b.Field("freezeX", &MovementConfigurationData::freezeX).Field("freezeY", &MovementConfigurationData::freezeY);
    }
};

class EnemyAgentPlatformer2D : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<EnemyAgentPlatformer2D>& b);
    static constexpr float ArrivedDistance = 0.1f;
    static constexpr float OffsetRefreshSeconds = 1;

    bool stopped = true;
    bool flySimulation = false;
    float agentSpeed = 0;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    std::optional<engine::Vector2> directionToMove;
    std::optional<engine::Vector2> positionToMove;
    std::optional<engine::Vector2> targetOffset;
    engine::Ref<engine::Transform> targetToMove;
    engine::Ref<EnemyGameObject> enemyGameObject;
    std::optional<MovementEffect> movementEffect;
    MovementEffectData movementEffectData;
    std::optional<MovementConfigurationData> movementConfigurationData;
    float distancePlayerPosition = 0;
    float distanceTargetPosition = 0;
    engine::Vector2 directionDebug{}, positionToMoveDebug{};
    bool isDebugging = false;
    engine::Vector3 realOffset{};
    bool calculatingOffset = false;
    bool climb = false;

    void Awake() override;
    // The agent steers after every frame step of its owner and after the routines, whatever
    // the order of the components: a goal given this frame (a walk restarted every frame, a
    // turn at an edge) drives the body in the very next physics step.
    void LateUpdate() override;

    void InitializeAgent(EnemyGameObject* owner);
    void SetIsDebugging(bool debugging) { isDebugging = debugging; }
    void SetAgentSpeed(float speed) { agentSpeed = speed; }
    void SetTargetOffset(engine::Vector2 offset) { targetOffset = offset; }
    void MoveToPosition(engine::Vector2 point) { positionToMove = point; }
    void MoveToPosition(engine::Vector2 point, MovementConfigurationData configuration);
    void MoveToPosition(engine::Vector2 point, MovementEffect effect);
    void MoveInDirection(engine::Vector2 direction) { directionToMove = direction.Normalized(); }
    void MoveInDirection(engine::Vector2 direction, MovementConfigurationData configuration);
    void MoveInDirection(engine::Vector2 direction, MovementEffect effect, MovementEffectData data);
    void MoveInDirection(engine::Transform* target, MovementConfigurationData configuration);
    void MoveInDirection(engine::Transform* target, MovementEffect effect, MovementEffectData data);
    void Climb(engine::Vector2 direction);
    void EnableFlySimulation();
    void DisableFlySimulation();
    void Jump(float force);
    void Jump(engine::Vector2 force) { ApplyForce(force); }
    void ApplyForce(engine::Vector2 force);
    engine::Vector2 GetMoveDirection() const { return directionToMove.value_or(engine::Vector2{}); }
    engine::Vector2 GetMoveDirectionSign() const;
    void StopAgent();
    bool HasTargetToMove() const { return targetToMove.Get() != nullptr; }
    float GetDistanceToPlayerPosition() const;
    float GetDistanceToTargetPosition() const;
    void PutZeroGravity();
    void RestoreGravity();
    engine::Vector2 GetVelocity() const;

private:
    engine::Rigidbody2D* Body();
    bool OwnerFlies() const;
    float OwnerFacingX() const;
    engine::Routine CalculateOffset();
    engine::Vector3 OffsetFrom(engine::Vector2 direction) const;
};

}  // namespace game
