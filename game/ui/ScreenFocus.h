#pragma once
// What every screen does for keyboard and controller players: makes sure one event system
// routes input to the buttons (kept across scene changes, so the pause menu in play and the
// menus share it), and puts the focus on a screen's first button when it comes up, so Enter
// or the controller's A works without a first move.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class EventSystem;
class GameObject;
class UiButton;
}  // namespace engine

namespace game {

class ScreenFocus {
public:
    static engine::EventSystem* EnsureEventSystem();
    // The first pressable button under root (depth first, in child order); null when none.
    static engine::UiButton* FirstButton(engine::GameObject* root);
    // Focuses that button (or the given one when it can be pressed).
    static void Focus(engine::GameObject* root, engine::UiButton* preferred = nullptr);
    // What an overlay took from the screens under it, to give back when it goes.
    struct Modal {
        std::vector<engine::Ref<engine::CanvasGroup>> blocked;
        engine::Ref<engine::UiButton> previousFocus;
    };
    // A dialog or an overlay is up: the other screens take no input until Unblock, which
    // also puts the focus back where it was.
    static void BlockOthers(engine::GameObject* overlay, Modal& modal);
    static void Unblock(Modal& modal);
    // Whether an overlay has blocked that screen (its canvas group takes no input).
    static bool Blocked(engine::GameObject* screen);
};

}  // namespace game
