#pragma once
// What the game service's screens share (achievements, leaderboard): made from their template
// once, opened over the main menu with the rest of the menu blocked, filled by Refresh on every
// opening, and closed by back or their button ("Close"), which fades them out and destroys them.
#include <cstdint>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/IUiCallable.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/ui/ScreenFocus.h"

namespace game {

class ServiceScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    engine::Ref<CanvasFadeEffect> canvasFadeEffect;

    virtual void Refresh() = 0;
    void Close() { StartRoutine(_Close()); }
    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;
    void OnDestroy() override { ScreenFocus::Unblock(modal); }

protected:
    // Makes the screen of the template at `resourcePath` (once) and shows it.
    template <class Screen>
    static Screen* OpenScreen(const char* resourcePath) {
        engine::World* world = engine::World::CurrentOrNull();
        if (!world) return nullptr;
        Screen* screen = world->FindObjectOfType<Screen>();
        if (!screen) {
            engine::GameObject* go = engine::Resources::Instantiate(resourcePath);
            screen = go ? go->GetComponent<Screen>() : nullptr;
            if (!screen) return nullptr;
        }
        screen->Show(world->frameCount());
        return screen;
    }

private:
    void Show(std::uint64_t frame);
    engine::Routine _Close();
    ScreenFocus::Modal modal;
    bool closing = false;
    std::uint64_t openedOnFrame = 0;
};

}  // namespace game
