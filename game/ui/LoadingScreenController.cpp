/*
 * Fades a loading overlay in and out by stepping a canvas group's alpha each frame. Creation hides
 * the container; ShowScreen brings it in and can be awaited, while OnSceneLoaded starts the
 * fade-out and returns at once. The object outlives its fades, with just its container switched
 * off between them.
 */
#include "game/ui/LoadingScreenController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<LoadingScreenController> LoadingScreenController::cachedInstance;

LoadingScreenController* LoadingScreenController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<LoadingScreenController>{
                                            .resourcePath = ResourcePath,
                                            .afterCreate = [](LoadingScreenController& c) { c.InitializeComponent(); }});
}

void LoadingScreenController::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

// Runs as the creation hook of instance(), not from Awake. Without a child both references stay
// null, and the fades still take their time but show nothing.
void LoadingScreenController::InitializeComponent() {
    const auto& kids = transform()->children();
    container = kids.empty() ? nullptr : kids.front()->gameObject();
    engine::GameObject* c = container.Get();
    if (c) c->SetActive(false);
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->sortingLayerName = SortingLayer;
    }
    // The group is read from the container, not from this object, so the container has to be found
    // first.
    canvasGroup = c ? c->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Routine LoadingScreenController::ShowScreen() { co_await _FadeIn(); }

void LoadingScreenController::OnSceneLoaded() { StartRoutine(_FadeOut()); }

// At 60 frames a second each step adds about 0.0117, so the fade takes 86 frames. The local alpha
// can pass 1, which is why the group gets a capped value.
engine::Routine LoadingScreenController::_FadeIn() {
    engine::Log::Info("FadeIn");
    if (engine::GameObject* c = container.Get()) c->SetActive(true);
    float alpha = 0;
    if (auto* g = canvasGroup.Get()) g->alpha = alpha;
    while (alpha < 1) {
        alpha += engine::Time::deltaTime() * FadeSpeed;
        if (auto* g = canvasGroup.Get()) g->alpha = std::min(alpha, 1.0f);
        co_await engine::NextFrame{};
    }
    if (auto* g = canvasGroup.Get()) g->alpha = 1;
}

engine::Routine LoadingScreenController::_FadeOut() {
    engine::Log::Info("FadeOut");
    // A fade-out starts from a visible container at full alpha, whatever state the overlay was in.
    if (engine::GameObject* c = container.Get()) c->SetActive(true);
    float alpha = 1;
    if (auto* g = canvasGroup.Get()) g->alpha = alpha;
    while (alpha > 0) {
        alpha = std::max(alpha - engine::Time::deltaTime() * FadeSpeed, 0.0f);
        if (auto* g = canvasGroup.Get()) g->alpha = alpha;
        co_await engine::NextFrame{};
    }
    if (auto* g = canvasGroup.Get()) g->alpha = 0;
    // Switched off last, since an earlier switch would cut the fade short.
    if (engine::GameObject* c = container.Get()) c->SetActive(false);
}

}  // namespace game
