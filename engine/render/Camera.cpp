/*
 * Converts between viewport and world coordinates for an orthographic view, and picks the main
 * camera from the world's render list, which cameras join when enabled and leave when disabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/RenderList.h"

namespace engine {

void Camera::OnEnable() { RenderList::Of(world()).Add(this); }
void Camera::OnDisable() {
    if (RenderList* list = RenderList::Find(world())) list->Remove(this);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
    // Maps 0..1 to -1..1 around the centre: with size 5 and aspect 16/9, viewport x = 1 lies about
    // 8.89 units to the right.
    return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
    return {((w.x - c.x) / halfW + 1) * 0.5f, ((w.y - c.y) / halfH + 1) * 0.5f, w.z};
}

Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    RenderList* list = RenderList::Find(*w);
    if (!list) return nullptr;
    for (const auto& e : list->cameras())
        if (e.component->CompareTag("MainCamera")) return e.component;
    // No tagged camera: the first in the list serves.
    return list->cameras().empty() ? nullptr : list->cameras().front().component;
}

}  // namespace engine
