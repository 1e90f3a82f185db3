/*
 * Steers an enemy's rigid body towards a point, a moving target or along a direction. The Move
 * calls only store a goal and its settings; LateUpdate turns them into velocity each frame, by
 * rules that differ for walkers, climbers and fliers. Settings are optional values that stay until
 * replaced or until StopAgent clears them, so a new goal can inherit parts of an old one. The
 * owner given to InitializeAgent decides whether the agent flies; without one it counts as a
 * walker facing right.
 */
#include "game/enemies/EnemyAgentPlatformer2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"

namespace game {

using engine::Vector2;

namespace {
float SignOrZero(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

void EnemyAgentPlatformer2D::Describe(engine::ClassBuilder<EnemyAgentPlatformer2D>& b) {
    b.Field("agentSpeed", &EnemyAgentPlatformer2D::agentSpeed)
        .Field("movementEffectData", &EnemyAgentPlatformer2D::movementEffectData)
        .Field("isDebugging", &EnemyAgentPlatformer2D::isDebugging);
}

void EnemyAgentPlatformer2D::Awake() { rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

engine::Rigidbody2D* EnemyAgentPlatformer2D::Body() {
    if (!rigidbody2D.Get()) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    return rigidbody2D.Get();
}

void EnemyAgentPlatformer2D::InitializeAgent(EnemyGameObject* owner) { enemyGameObject = owner; }

bool EnemyAgentPlatformer2D::OwnerFlies() const {
    EnemyGameObject* owner = enemyGameObject.Get();
    return owner && owner->GetEnemyType() == EnemyType::Flying;
}

float EnemyAgentPlatformer2D::OwnerFacingX() const {
    EnemyGameObject* owner = enemyGameObject.Get();
    return owner ? owner->GetLookingDirection() : 1.0f;
}

void EnemyAgentPlatformer2D::MoveToPosition(Vector2 point, MovementConfigurationData configuration) {
    positionToMove = point;
    movementConfigurationData = configuration;
}

// Leaves movementConfigurationData and movementEffectData as they were, so an earlier call's
// frozen axis or wave settings still apply.
void EnemyAgentPlatformer2D::MoveToPosition(Vector2 point, MovementEffect effect) {
    positionToMove = point;
    movementEffect = effect;
}

void EnemyAgentPlatformer2D::MoveInDirection(Vector2 direction, MovementConfigurationData configuration) {
    MoveInDirection(direction);
    movementConfigurationData = configuration;
}

void EnemyAgentPlatformer2D::MoveInDirection(Vector2 direction, MovementEffect effect, MovementEffectData data) {
    MoveInDirection(direction);
    movementEffect = effect;
    movementEffectData = data;
}

void EnemyAgentPlatformer2D::MoveInDirection(engine::Transform* target, MovementConfigurationData configuration) {
    targetToMove = target;
    movementConfigurationData = configuration;
}

void EnemyAgentPlatformer2D::MoveInDirection(engine::Transform* target, MovementEffect effect, MovementEffectData data) {
    targetToMove = target;
    movementEffect = effect;
    movementEffectData = data;
}

// A kinematic body is not pulled down by gravity, so the climb speed holds. StopAgent is what ends
// the climb and makes the body dynamic again.
void EnemyAgentPlatformer2D::Climb(Vector2 direction) {
    climb = true;
    directionToMove = direction.Normalized();
    if (engine::Rigidbody2D* body = Body()) body->SetIsKinematic(true);
}

void EnemyAgentPlatformer2D::EnableFlySimulation() {
    flySimulation = true;
    movementEffect = MovementEffect::Sin;
    movementEffectData = MovementEffectData{2, 1};
}

void EnemyAgentPlatformer2D::DisableFlySimulation() {
    movementEffect.reset();
    flySimulation = false;
}

void EnemyAgentPlatformer2D::Jump(float force) { ApplyForce(Vector2::up() * force); }

// For a walker LateUpdate rewrites only the horizontal velocity, so an upward impulse lasts while
// a sideways one is overwritten as long as the agent moves.
void EnemyAgentPlatformer2D::ApplyForce(Vector2 force) {
    if (engine::Rigidbody2D* body = Body()) body->AddForce(force, engine::ForceMode2D::Impulse);
}

Vector2 EnemyAgentPlatformer2D::GetMoveDirectionSign() const {
    Vector2 d = GetMoveDirection();
    return {SignOrZero(d.x), SignOrZero(d.y)};
}

void EnemyAgentPlatformer2D::StopAgent() {
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({});
    engine::Log::Trace(*this, "ZERO");
    directionToMove.reset();
    targetToMove.Reset();
    movementConfigurationData.reset();
    movementEffect.reset();  // a later set starts from Sin
    positionToMove.reset();
    targetOffset.reset();
    // Only a climb undoes the kinematic state here, so a body made kinematic for another reason is
    // left alone.
    if (climb) {
        climb = false;
        if (engine::Rigidbody2D* body = Body()) body->SetIsKinematic(false);
    }
}

void EnemyAgentPlatformer2D::PutZeroGravity() {
    if (engine::Rigidbody2D* body = Body()) body->SetGravityScale(0);
}

// Sets the scale to 1, whatever it was before PutZeroGravity.
void EnemyAgentPlatformer2D::RestoreGravity() {
    if (engine::Rigidbody2D* body = Body()) body->SetGravityScale(1);
}

Vector2 EnemyAgentPlatformer2D::GetVelocity() const {
    engine::Rigidbody2D* body = rigidbody2D.Get();
    return body ? body->velocity() : Vector2{};
}

// Returns 0 when there is no hero, which a caller can't tell from standing on the hero. Fliers
// measure the straight line to the offset point, others only the horizontal gap.
float EnemyAgentPlatformer2D::GetDistanceToPlayerPosition() const {
    PlayerController* hero = PlayerController::instance();
    if (!hero) return 0;
    const Vector2 heroAt = hero->transform()->position();
    const Vector2 at = transform()->position();
    if (OwnerFlies()) {
        engine::Log::Trace(*this, " DISTANCE FLYING ");
        return Vector2::Distance(heroAt + targetOffset.value_or(Vector2{}), at);
    }
    // With the hero at x 10, an offset of 2 and the owner facing right, the spot is x 8; an agent
    // at x 5 is 3 away.
    if (targetOffset) return std::fabs(heroAt.x - std::fabs(targetOffset->x) * OwnerFacingX() - at.x);
    return std::fabs(heroAt.x - at.x);
}

float EnemyAgentPlatformer2D::GetDistanceToTargetPosition() const {
    engine::Transform* target = targetToMove.Get();
    const Vector2 at = transform()->position();
    // A point and a target held together count as distance 0, which LateUpdate takes as arrived
    // unless climbing. Call StopAgent before changing from one kind of goal to the other.
    if (positionToMove && target) return 0;
    if (target) {
        // The offset spot lies short of the target on the side the agent comes from: for a target
        // at x 10 and an offset of 2 it is x 8 moving right and x 12 moving left.
        const float s = directionToMove && directionToMove->x < 0 ? -1.0f : 1.0f;
        const float ox = targetOffset ? -std::fabs(targetOffset->x) * s : 0.0f;
        const Vector2 targetAt = target->position();
        if (OwnerFlies()) {
            engine::Log::Trace(*this, " DISTANCE FLYING ");
            return Vector2::Distance(targetAt + targetOffset.value_or(Vector2{}), at);
        }
        return std::fabs(targetAt.x + ox - at.x);
    }
    if (positionToMove) {
        // A frozen axis is left out of the distance, since the agent can't close a gap along it.
        if (movementConfigurationData && movementConfigurationData->freezeX) return std::fabs(at.y - positionToMove->y);
        if (movementConfigurationData && movementConfigurationData->freezeY) return std::fabs(at.x - positionToMove->x);
        if (!movementConfigurationData) engine::Log::Trace(*this, "aki");
        return Vector2::Distance(at, *positionToMove);
    }
    return 0;
}

// The order matters: a point's direction is refreshed first, then arrival is tested, then velocity
// is set, and a target's direction is worked out last. A followed target is therefore steered by
// the direction found in the frame before, and a fresh one gets its first direction here.
void EnemyAgentPlatformer2D::LateUpdate() {
    const Vector2 at = transform()->position();
    if (positionToMove) {
        stopped = false;
        directionToMove = (*positionToMove - at).Normalized();
    } else {
        stopped = true;
    }
    distancePlayerPosition = GetDistanceToPlayerPosition();
    const bool flies = OwnerFlies();
    engine::Rigidbody2D* body = Body();
    // Climbers skip the arrival test and go on until stopped. On arrival a flier's velocity is
    // zeroed, while a walker keeps what its body has.
    if ((positionToMove || targetToMove.Get()) && !climb && GetDistanceToTargetPosition() < ArrivedDistance) {
        if (flies && body) {
            body->SetVelocity({});
            engine::Log::Trace(*this, "ZERO");
        }
        return;
    }
    if (isDebugging) {
        positionToMoveDebug = positionToMove.value_or(Vector2{});
        distanceTargetPosition = GetDistanceToTargetPosition();
        directionDebug = GetMoveDirection();
    }
    if (directionToMove && body) {
        const Vector2 d = *directionToMove;
        const float v = agentSpeed;
        const Vector2 u = body->velocity();
        if (!flies) {
            if (climb) {
                engine::Log::Trace(*this, "CLIMBING");
                body->SetVelocity({d.x * v, d.y * v});
            } else {
                // Keeps the body's vertical speed, so falling and jumping go on while walking.
                body->SetVelocity({d.x * v, u.y});
            }
        } else if (!movementEffect) {
            // The frozen axis keeps the body's present velocity rather than being set to zero.
            if (movementConfigurationData && movementConfigurationData->freezeX) {
                body->SetVelocity({u.x, d.y * v});
            } else if (movementConfigurationData && movementConfigurationData->freezeY) {
                body->SetVelocity({d.x * v, u.y});
            } else {
                body->SetVelocity({d.x * v, d.y * v});
            }
        } else if (*movementEffect == MovementEffect::Sin) {
            // The wave replaces the vertical part of the direction, so height follows the sine and
            // not the goal.
            body->SetVelocity({d.x * v, std::sin(world().time() * movementEffectData.period) * movementEffectData.amplitude});
        }
    }
    if (engine::Transform* target = targetToMove.Get()) {
        Vector2 aim = target->position();
        if (targetOffset) {
            if (!calculatingOffset) StartRoutine(CalculateOffset());
            aim = aim + Vector2(realOffset);
        }
        directionToMove = (aim - at).Normalized();
    }
}

// Places the offset behind the movement and never below the target: an offset of (2, 1) becomes
// (-2, 1) moving right and (2, 1) moving left. A direction with x 0 counts as right.
engine::Vector3 EnemyAgentPlatformer2D::OffsetFrom(Vector2 direction) const {
    const float side = direction.x >= 0 ? 1.0f : -1.0f;
    const Vector2 offset = targetOffset.value_or(Vector2{});
    return {-std::fabs(offset.x) * side, std::fabs(offset.y), 0};
}

// The flag lets LateUpdate start one refresh at a time. The direction is taken before the wait and
// applied after it, so a turn moves the offset to the other side with a delay instead of at once.
engine::Routine EnemyAgentPlatformer2D::CalculateOffset() {
    calculatingOffset = true;
    const Vector2 remembered = GetMoveDirection();
    if (realOffset == engine::Vector3{}) realOffset = OffsetFrom(remembered);
    co_await engine::WaitForSeconds(OffsetRefreshSeconds);
    // StopAgent may have cleared the offset during the wait; realOffset then keeps its last value.
    if (targetOffset) realOffset = OffsetFrom(remembered);
    calculatingOffset = false;
}

}  // namespace game
