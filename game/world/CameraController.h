#pragma once
// The main camera's controller: every frame it follows the hero inside the current room's
// bounds, so the view never shows outside that room; door passages and the main screen's
// pan take it over with smooth moves and hand it back; three vertical shakes.
#include <memory>
#include <optional>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/BoundaryData.h"
#include "game/world/CameraSize.h"

namespace game {

class CameraController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<CameraController>& b);
    // Found in the loaded scenes on first use, then kept across scene changes.
    static CameraController* instace();

    static constexpr float SmoothTimeToTarget = 0.4f;
    static constexpr float SmoothTimeFree = 1.0f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float StartUpSeconds = 0.1f;

    // ---- content
    bool freezeCameraX = false;
    bool freezeCameraY = false;
    engine::Vector2 separation{};

    float minLimitClampX = 0, maxLimitClampX = 0, minLimitClampY = 0, maxLimitClampY = 0;
    // The current room's bounds, in world coordinates; the area that set them owns them.
    std::shared_ptr<const BoundaryData> boundaryData;
    float offSetZ = -10;
    std::optional<CameraSize> cameraSize;  // empty until the view is measured
    engine::Vector3 targetPosition{};
    bool movingCamera = false;
    engine::Vector3 vel{};
    float lastPositionGroundY = 0;
    engine::Vector3 shakeVector{};
    // One-shot triggers, polled every frame (set by hand in the editor).
    bool shake = false, smallShake = false, mediumShake = false, heavyShake = false;
    bool cameraIsShaking = false;
    engine::Vector2 shakeFactor{};
    float shakeDuration = 0;
    float shakeSpeed = 0;
    float shakeAmplitude = 0;
    engine::Vector2 initialPos{};

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    bool BoundariesUpdated(const std::shared_ptr<const BoundaryData>& bounds) const { return boundaryData == bounds; }
    void SetBoundaries(std::shared_ptr<const BoundaryData> bounds);
    void SetInPosition(engine::Vector2 position);

    // Scripted moves: the caller runs them (`co_await camera->StartMoveCameraToTarget(p)`).
    // Each leaves the camera scripted until StopMoveCamera.
    engine::Routine StartMoveCameraToTarget(engine::Vector2 target);
    engine::Routine StartMoveCameraToTargetFree(engine::Vector2 target);
    engine::Routine StartMoveCameraToRoomSmoth(std::shared_ptr<const BoundaryData> bounds);
    void StopMoveCamera() { movingCamera = false; }

    static constexpr float ReducedShakeShare = 0.3f;
    static float ShakeShare();
    void ShakeVerticalCameraSmooth();
    void ShakeVerticalCameraMedium();
    void ShakeVerticalCameraHeavy();

    // The view's edges from the main camera's viewport corners.
    void MeasureView();

private:
    void RecomputeLimits(const BoundaryData& bounds);
    void StartShake(engine::Vector2 factor, float duration, float speed, float amplitude);
    engine::Routine _ShakeCamera(float duration);
    engine::Routine _StartUp();
    engine::Routine MoveTowards(engine::Vector2 target, float smoothTime, bool planarEnd);
    static engine::Ref<CameraController> cached;
};

// Critically damped smoothing towards a target; `velocity` carries over between calls.
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity, float smoothTime,
                           float deltaTime);

}  // namespace game
