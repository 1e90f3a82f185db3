#pragma once
// The settings file's "controls": the player's bindings in the form InputBindings reads, and
// under "touch" the layout of the on-screen controls on a phone.
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace game {

struct TouchLayout {
    static constexpr int Sizes[] = {75, 100, 125, 150};     // percent of the template's controls
    static constexpr int Opacities[] = {25, 50, 75, 100};  // percent
    int size = 100;
    int opacity = 100;
    bool leftHanded = false;  // the stick on the right, the buttons on the left
    bool operator==(const TouchLayout&) const = default;
};

class ControlSettings {
public:
    // The settings' bindings over the defaults; each bad entry is named in `errors` (the
    // settings file's path and field) and that action keeps its default.
    static void ApplyTo(engine::InputBindings& bindings, std::vector<std::string>* errors);
    // Keeps the player's actions in the settings (the touch layout stays).
    static void Store(const engine::InputBindings& bindings);
    // False while a --bindings file is in force: its keys are the run's, and what the player
    // rebinds over them lasts only for the run.
    static bool& KeepsBindings();
    // A value out of its list reads as the default.
    static TouchLayout Touch();
    static void SetTouch(const TouchLayout& layout);
};

}  // namespace game
