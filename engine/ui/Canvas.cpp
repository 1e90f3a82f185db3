/*
 * A canvas whose own camera reference yields nothing resolves to the main camera on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

Camera* Canvas::WorldCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::main();
}

}  // namespace engine
