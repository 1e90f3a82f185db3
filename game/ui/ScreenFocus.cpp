/*
 * Decides which button has the focus and which screens take input. An overlay calls BlockOthers
 * with a Modal, which remembers the focus and the canvas groups switched off, and later passes the
 * same Modal to Unblock to give them back. Blocked reads the result from a screen's own canvas
 * group.
 */
#include "game/ui/ScreenFocus.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiButton.h"

namespace game {

engine::EventSystem* ScreenFocus::EnsureEventSystem() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    if (auto* live = world->FindObjectOfType<engine::EventSystem>()) return live;
    engine::GameObject* go = world->CreateGameObject("EventSystem");
    world->DontDestroyOnLoad(go);
    return go->AddComponent<engine::EventSystem>();
}

engine::UiButton* ScreenFocus::FirstButton(engine::GameObject* root) {
    // An inactive object ends the search for its whole branch, so buttons under a hidden panel are
    // never chosen.
    if (!root || !root->activeSelf()) return nullptr;
    if (auto* b = root->GetComponent<engine::UiButton>(); b && b->CanPress()) return b;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::UiButton* b = FirstButton(t->GetChild(i)->gameObject())) return b;
    return nullptr;
}

void ScreenFocus::Focus(engine::GameObject* root, engine::UiButton* preferred) {
    engine::EventSystem* events = EnsureEventSystem();
    if (!events) return;
    engine::UiButton* target = preferred && preferred->CanPress() ? preferred : FirstButton(root);
    // When nothing can be pressed, the focus stays where it was.
    if (target) events->SetFocus(target);
}

void ScreenFocus::BlockOthers(engine::GameObject* overlay, Modal& modal) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || !overlay) return;
    if (engine::EventSystem* events = world->FindObjectOfType<engine::EventSystem>()) modal.previousFocus = events->Focused();
    for (engine::Canvas* canvas : world->ObjectsOfType<engine::Canvas>()) {
        engine::GameObject* go = canvas->gameObject();
        bool inOverlay = false;
        // Walks up the parents, so a canvas nested anywhere inside the overlay counts as part of
        // it and keeps its input.
        for (engine::Transform* t = go->transform(); t && !inOverlay; t = t->parent()) inOverlay = t->gameObject() == overlay;
        if (inOverlay) continue;
        auto* group = go->GetComponent<engine::CanvasGroup>();
        // A group that is already off isn't recorded. With one overlay above another, closing the
        // upper one therefore doesn't wake the screens that the lower one still holds back.
        if (!group || !group->interactable) continue;
        group->interactable = false;
        modal.blocked.emplace_back(group);
    }
}

bool ScreenFocus::Blocked(engine::GameObject* screen) {
    auto* group = screen ? screen->GetComponent<engine::CanvasGroup>() : nullptr;
    // A screen without a canvas group counts as not blocked.
    return group && !group->interactable;
}

void ScreenFocus::Unblock(Modal& modal) {
    if (modal.blocked.empty() && !modal.previousFocus) return;  // given back already
    // Groups destroyed in the meantime are skipped. The rest are switched on before the old button
    // is asked whether it can be pressed.
    for (engine::Ref<engine::CanvasGroup>& ref : modal.blocked)
        if (engine::CanvasGroup* group = ref.Get()) group->interactable = true;
    modal.blocked.clear();
    engine::World* world = engine::World::CurrentOrNull();
    engine::UiButton* previous = modal.previousFocus.Get();
    if (world && previous && previous->CanPress())
        if (engine::EventSystem* events = world->FindObjectOfType<engine::EventSystem>()) events->SetFocus(previous);
    modal.previousFocus.Reset();
}

}  // namespace game
