/*
 * Places the camera in LateUpdate at the hero's position, clamped to limits worked out from the
 * room's bounds and the measured view, plus any shake offset. Following waits until both
 * boundaryData and cameraSize are set; SetBoundaries supplies both when it finds a camera. The
 * scripted moves raise movingCamera, which makes LateUpdate stand aside while they write the
 * transform themselves. Shakes are split in two: a routine only times cameraIsShaking, while
 * LateUpdate turns the shake fields into an offset.
 */
#include "game/world/CameraController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/GameSettings.h"
#include "game/player/PlayerController.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// One-sided: below the lower limit gives the lower limit, else above the upper gives the
// upper. A room narrower than the view (lower > upper) thus gives the upper limit unless the
// value lies below the lower.
float Clamp(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

}  // namespace

engine::Ref<CameraController> CameraController::cached;

void CameraController::Describe(engine::ClassBuilder<CameraController>& b) {
    b.Field("freezeCameraX", &CameraController::freezeCameraX)
        .Field("freezeCameraY", &CameraController::freezeCameraY)
        .Field("separation", &CameraController::separation)
        .Field("minLimitClampX", &CameraController::minLimitClampX)
        .Field("maxLimitClampX", &CameraController::maxLimitClampX)
        .Field("minLimitClampY", &CameraController::minLimitClampY)
        .Field("maxLimitClampY", &CameraController::maxLimitClampY)
        .Field("offSetZ", &CameraController::offSetZ)
        .Field("targetPosition", &CameraController::targetPosition)
        .Field("movingCamera", &CameraController::movingCamera)
        .Field("vel", &CameraController::vel)
        .Field("lastPositionGroundY", &CameraController::lastPositionGroundY)
        .Field("shakeVector", &CameraController::shakeVector)
        .Field("shake", &CameraController::shake)
        .Field("smallShake", &CameraController::smallShake)
        .Field("mediumShake", &CameraController::mediumShake)
        .Field("heavyShake", &CameraController::heavyShake)
        .Field("cameraIsShaking", &CameraController::cameraIsShaking)
        .Field("shakeFactor", &CameraController::shakeFactor)
        .Field("shakeDuration", &CameraController::shakeDuration)
        .Field("shakeSpeed", &CameraController::shakeSpeed)
        .Field("shakeAmplitude", &CameraController::shakeAmplitude)
        .Field("initialPos", &CameraController::initialPos);
}

// A cached controller that is gone or being destroyed leads to a new search. The whole root object
// is kept across scenes, so whatever shares that root survives too. Gives null without a world or
// a controller, so callers must check.
CameraController* CameraController::instace() {
    if (CameraController* live = cached.Get(); live && !live->IsDestroying()) return live;
    engine::World* world = engine::World::CurrentOrNull();
    CameraController* found = world ? world->FindObjectOfType<CameraController>() : nullptr;
    if (!found) return nullptr;
    world->DontDestroyOnLoad(found->gameObject()->transform()->root()->gameObject());
    cached = found;
    return found;
}

void CameraController::Awake() {
    shakeVector = {};
    // Taken before _StartUp moves the camera to the hero, because a frozen axis later holds this
    // coordinate.
    Vector3 p = transform()->position();
    initialPos = {p.x, p.y};
}

void CameraController::Start() { StartRoutine(_StartUp()); }

engine::Routine CameraController::_StartUp() {
    co_await engine::WaitForSeconds(StartUpSeconds);
    MeasureView();
    if (PlayerController* hero = PlayerController::instance()) {
        Vector3 h = hero->transform()->position();
        transform()->SetPosition({h.x, h.y, transform()->position().z});
    }
}

// Edges are stored relative to the camera's centre, so they stay valid as it moves: with the
// centre at x 10 and the left edge at x 2, boundaryX.min is -8. With no camera found, the earlier
// size stays, or stays empty.
void CameraController::MeasureView() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) return;
    Vector3 c = cam->transform()->position();
    Vector3 bottomLeft = cam->ViewportToWorldPoint({0, 0, 0});
    Vector3 bottomRight = cam->ViewportToWorldPoint({1, 0, 0});
    Vector3 topLeft = cam->ViewportToWorldPoint({0, 1, 0});
    CameraSize size;
    size.boundaryX.min = bottomLeft.x - c.x;
    size.boundaryX.max = bottomRight.x - c.x;
    size.boundaryY.min = bottomLeft.y - c.y;
    size.boundaryY.max = topLeft.y - c.y;
    cameraSize = size;
}

// The pointer itself is kept, not a copy of the rectangle, because BoundariesUpdated compares
// identity. Passing null stops the follow, since LateUpdate returns without bounds.
void CameraController::SetBoundaries(std::shared_ptr<const BoundaryData> bounds) {
    boundaryData = std::move(bounds);
    MeasureView();
}

void CameraController::SetInPosition(Vector2 position) { transform()->SetPosition({position.x, position.y, offSetZ}); }

// The limits are for the camera's centre, not its edges. A room from 0 to 40 with view edges at -8
// and 8 gives 8 and 32; a room from 0 to 10 gives 8 and 2, an inverted pair.
void CameraController::RecomputeLimits(const BoundaryData& bounds) {
    if (!cameraSize) return;
    minLimitClampX = bounds.boundaryX.min - cameraSize->boundaryX.min;
    maxLimitClampX = bounds.boundaryX.max - cameraSize->boundaryX.max;
    minLimitClampY = bounds.boundaryY.min - cameraSize->boundaryY.min;
    maxLimitClampY = bounds.boundaryY.max - cameraSize->boundaryY.max;
}

void CameraController::LateUpdate() {
    PlayerController* hero = PlayerController::instance();
    // Returning here also skips the shake triggers, so one set during a scripted move stays set
    // and fires once following resumes.
    if (!hero || movingCamera || !boundaryData || !cameraSize) return;
    if (cameraIsShaking) {
        // ShakeShare is read again each frame, so a changed setting takes effect in the middle of
        // a shake.
        float wave = std::cos(engine::Time::time() * shakeSpeed) * shakeAmplitude * ShakeShare();
        shakeVector = {shakeFactor.x * wave, shakeFactor.y * wave, 0};
    }
    if (shake) {
        shake = false;
        StartRoutine(_ShakeCamera(shakeDuration));
    }
    if (smallShake) {
        smallShake = false;
        ShakeVerticalCameraSmooth();
    }
    if (mediumShake) {
        mediumShake = false;
        ShakeVerticalCameraMedium();
    }
    if (heavyShake) {
        heavyShake = false;
        ShakeVerticalCameraHeavy();
    }
    RecomputeLimits(*boundaryData);
    Vector3 h = hero->transform()->position();
    // With less than one unit of travel the view is pinned instead of following: limits 8 and 8.5
    // give 8 wherever the hero stands. An inverted pair such as 8 and 2 also starts from 8, and
    // Clamp then returns 2 when separation.x is 0.
    float baseX = maxLimitClampX - minLimitClampX < 1 ? minLimitClampX : h.x;
    float x = Clamp(baseX + separation.x, minLimitClampX, maxLimitClampX);
    // The height of the last ground or climb contact: jumps and falls leave the view still.
    float baseY = std::fabs(minLimitClampY - maxLimitClampY) < 1 ? minLimitClampY : lastPositionGroundY;
    float y = Clamp(baseY + separation.y, minLimitClampY, maxLimitClampY);
    targetPosition = {x, y, offSetZ};
    // Freezing comes after the clamp, so a frozen axis ignores the room's limits. The shake is
    // added last and kept out of targetPosition, so it can carry the view past the limits too.
    if (freezeCameraY) targetPosition.y = initialPos.y;
    if (freezeCameraX) targetPosition.x = initialPos.x;
    transform()->SetPosition(targetPosition + shakeVector);
    // Stored after use, so a new ground height moves the view from the next frame on.
    if (hero->playerIsOnGround || hero->playerIsClimbing) lastPositionGroundY = h.y;
}

engine::Routine CameraController::StartMoveCameraToTarget(Vector2 target) {
    movingCamera = true;
    co_await MoveTowards(target, SmoothTimeToTarget, false);
}

engine::Routine CameraController::StartMoveCameraToTargetFree(Vector2 target) {
    movingCamera = true;
    co_await MoveTowards(target, SmoothTimeFree, true);
}

// Only x decides the end of a move to a target, and x is not clamped (the view may
// straddle two rooms); a free move ends on the planar distance to the unclamped target.
engine::Routine CameraController::MoveTowards(Vector2 target, float smoothTime, bool planarEnd) {
    while (true) {
        Vector3 p = transform()->position();
        bool away = planarEnd ? Vector2::Distance(target, {p.x, p.y}) > ArrivalDistance
                              : std::fabs(target.x - p.x) > ArrivalDistance;
        if (!away) break;
        float goalY = target.y;
        if (boundaryData && cameraSize) {
            RecomputeLimits(*boundaryData);
            goalY = Clamp(target.y, minLimitClampY, maxLimitClampY);
        }
        transform()->SetPosition(SmoothDamp(p, {target.x, goalY, offSetZ}, vel, smoothTime, engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

engine::Routine CameraController::StartMoveCameraToRoomSmoth(std::shared_ptr<const BoundaryData> bounds) {
    movingCamera = true;
    if (!cameraSize) MeasureView();
    if (bounds) RecomputeLimits(*bounds);
    auto goal = [this]() -> Vector3 {
        PlayerController* hero = PlayerController::instance();
        Vector3 h = hero ? hero->transform()->position() : transform()->position();
        return {Clamp(h.x, minLimitClampX, maxLimitClampX), Clamp(h.y, minLimitClampY, maxLimitClampY), offSetZ};
    };
    Vector3 g = goal();
    while (std::fabs(g.x - transform()->position().x) > ArrivalDistance) {
        // The goal is read again here so that a moving hero is tracked. The camera is set on it
        // directly, without SmoothDamp, so an x gap above ArrivalDistance closes in one step.
        g = goal();
        transform()->SetPosition(g);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

// The player's choice of shake: full, a gentle share, or none at all.
float CameraController::ShakeShare() {
    switch (GameSettings::Current().screenShake) {
        case ScreenShake::Reduced: return ReducedShakeShare;
        case ScreenShake::Off: return 0;
        default: return 1;
    }
}

// A shake already running takes on the new values at once, since LateUpdate reads the same fields.
void CameraController::StartShake(Vector2 factor, float duration, float speed, float amplitude) {
    shakeFactor = factor;
    shakeDuration = duration;
    shakeSpeed = speed;
    shakeAmplitude = amplitude;
    StartRoutine(_ShakeCamera(duration));
}

void CameraController::ShakeVerticalCameraSmooth() { StartShake({0, 1}, 0.2f, 34, 0.1f); }
void CameraController::ShakeVerticalCameraMedium() { StartShake({0, 1}, 0.4f, 110, 3); }
void CameraController::ShakeVerticalCameraHeavy() { StartShake({0, 1}, 0.4f, 120, 3); }

// Overlapping shakes are not counted: the first to end stops the shaking.
engine::Routine CameraController::_ShakeCamera(float duration) {
    cameraIsShaking = true;
    co_await engine::WaitForSeconds(duration);
    cameraIsShaking = false;
    // LateUpdate writes shakeVector only while shaking, so without this the last offset would stay
    // on the view.
    shakeVector = {};
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 0.4 and deltaTime 0.02, omega is 5, x is 0.1 and decay
    // is about 0.905. A deltaTime of 0 gives decay 1 and leaves position and velocity unchanged.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never past the target: arrive and stop.
    Vector3 toTarget = target - current, toOutput = output - target;
    // A positive dot product means output lies beyond target as seen from current. Output already
    // equals target when velocity is computed, so velocity becomes zero.
    if (toTarget.x * toOutput.x + toTarget.y * toOutput.y + toTarget.z * toOutput.z > 0) {
        output = target;
        velocity = (output - target) / std::max(deltaTime, 1e-6f);
    }
    return output;
}

}  // namespace game
