#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderList.h"

namespace engine {

void Camera::OnEnable() { RenderList::Of(world()).Add(this); }
void Camera::OnDisable() {
    if (RenderList* list = RenderList::Find(world())) list->Remove(this);
}

void Camera::LateUpdate() {
    Transform* target = followTarget.Get();
    if (!target) return;
    Vector3 p = transform()->position();
    Vector3 goal = target->position() + Vector3(followOffset.x, followOffset.y, 0);
    float k = 1 - std::exp(-followSharpness * Time::deltaTime());
    Vector2 next{p.x + (goal.x - p.x) * k, p.y + (goal.y - p.y) * k};
    if (limitsEnabled) {
        // A rectangle smaller than the view keeps the view centred on it.
        float halfW = orthographicSize * aspect, halfH = orthographicSize;
        auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : Mathf::Clamp(v, lo, hi); };
        next.x = clamp(next.x, limitsMin.x + halfW, limitsMax.x - halfW);
        next.y = clamp(next.y, limitsMin.y + halfH, limitsMax.y - halfH);
    }
    transform()->SetPosition({next.x, next.y, p.z});
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect;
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
    return list->cameras().empty() ? nullptr : list->cameras().front().component;
}

}  // namespace engine
