#pragma once
// An orthographic camera: it shows `orthographicSize` world units above and below its
// position. Where it goes is the game's business (a controller on the same object).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera : public Component {
public:
    static void Describe(ClassBuilder<Camera>& b) {
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor);
    }
    float orthographicSize = 5;
    Color backgroundColor{0.08f, 0.07f, 0.12f, 1};
    float aspect = 16.0f / 9.0f;  // set by the renderer from the window

    void OnEnable() override;
    void OnDisable() override;

    // Viewport: (0, 0) bottom left to (1, 1) top right.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The first active camera on an object tagged "MainCamera", else the first active one.
    static Camera* main();
};

}  // namespace engine
