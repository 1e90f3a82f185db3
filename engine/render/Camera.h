#pragma once
// An orthographic camera: it shows `orthographicSize` world units above and below its
// position. Until the game's own camera logic takes over, it can follow a target.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera : public Component {
public:
    static void Describe(ClassBuilder<Camera>& b) {
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("followTarget", &Camera::followTarget)
            .Field("followOffset", &Camera::followOffset)
            .Field("followSharpness", &Camera::followSharpness)
            .Field("limitsEnabled", &Camera::limitsEnabled)
            .Field("limitsMin", &Camera::limitsMin)
            .Field("limitsMax", &Camera::limitsMax);
    }
    float orthographicSize = 5;
    Color backgroundColor{0.08f, 0.07f, 0.12f, 1};
    Ref<Transform> followTarget;
    Vector2 followOffset{0, 1.5f};
    float followSharpness = 8;  // how fast it catches up, per second
    // While following, the view stays inside this world rectangle (the floor's extent).
    bool limitsEnabled = false;
    Vector2 limitsMin{};
    Vector2 limitsMax{};
    float aspect = 16.0f / 9.0f;  // set by the renderer from the window

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Viewport: (0, 0) bottom left to (1, 1) top right.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The first active camera on an object tagged "MainCamera", else the first active one.
    static Camera* main();
};

}  // namespace engine
