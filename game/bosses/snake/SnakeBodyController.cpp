/*
 * Moves one body segment after the part ahead of it. Update picks a target, either a point
 * trailing that part or a boxed copy of its place, and then smooths position and angle towards it
 * with velocities kept from frame to frame. Awake records the place and angle that the box and the
 * smoothing start from.
 */
#include "game/bosses/snake/SnakeBodyController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/world/CameraController.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// Shortest signed turn from one angle to another, in degrees.
float DeltaAngle(float from, float to) {
    // From 350 to 10 degrees the difference of -340 wraps to 20 and stays; from 10 to 350 it is
    // 340, which becomes -20.
    float d = engine::Mathf::Repeat360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace

void SnakeBodyController::Describe(engine::ClassBuilder<SnakeBodyController>& b) {
    using S = SnakeBodyController;
    b.Field("canMoveFree", &S::canMoveFree)
        .Field("nextBodyPart", &S::nextBodyPart)
        .Field("moveOffset", &S::moveOffset)
        .Field("movementRange", &S::movementRange)
        .Field("smothMoveFactor", &S::smothMoveFactor)
        .Field("size", &S::size)
        .Field("offsetSize", &S::offsetSize);
}

void SnakeBodyController::Awake() {
    initialPosition = Vector2(transform()->position());
    // Angles about z are held in the x component here and in targetRotation and rotationVel.
    currentRotation = {transform()->eulerAngles().z, 0};
    if (canMoveFree) {
        moveOffset = {1, 1};
        size = {};
    }
}

void SnakeBodyController::Update() {
    SnakeBodyController* ahead = nextBodyPart.Get();
    // A segment with nothing ahead, or linked to itself, is left where it is.
    if (!ahead || ahead == this) return;
    const Vector2 here(transform()->position());
    const Vector2 there(ahead->transform()->position());
    direction = (there - here).Normalized();
    targetRotation = {ahead->transform()->eulerAngles().z, 0};
    // When both parts share a spot there is no heading, so the last usable one decides on which
    // side to trail.
    if (direction.Magnitude() > RememberedDirectionLength) directionNotZero = direction;

    if (canMoveFree) {
        movingOffset = directionNotZero * movementRange;
        // With the part ahead at (5, 0), heading (1, 0) and range 1, the target is (4, 0).
        targetPosition = there - movingOffset;
    } else {
        const float spanX = size.x + offsetSize.x, spanY = size.y + offsetSize.y;
        // With a start at x 10 and a span of 2, a wanted x of 14 is held at 12.
        targetPosition.x =
            engine::Mathf::Clamp(there.x - moveOffset.x, initialPosition.x - spanX, initialPosition.x + spanX);
        targetPosition.y =
            engine::Mathf::Clamp(there.y - moveOffset.y, initialPosition.y - spanY, initialPosition.y + spanY);
    }

    const float dt = world().deltaTime();
    transform()->SetPosition(SmoothDamp(transform()->position(), Vector3{targetPosition.x, targetPosition.y, 0}, vel,
                                        smothMoveFactor, dt));
    // Turned the short way round, so a part ahead crossing 0/360 degrees is not followed by a spin.
    const float goal = currentRotation.x + DeltaAngle(currentRotation.x, targetRotation.x);
    // SmoothDamp works on vectors, so the angle goes through x and its speed is copied back for
    // the next frame.
    Vector3 angleVel{rotationVel.x, 0, 0};
    currentRotation.x = SmoothDamp(Vector3{currentRotation.x, 0, 0}, Vector3{goal, 0, 0}, angleVel, smothMoveFactor, dt).x;
    rotationVel.x = angleVel.x;
    transform()->SetEulerAngles({0, 0, currentRotation.x});
}

}  // namespace game
