#pragma once
// A text that shows the player which keys or buttons do what, for the device used last: the
// footer of the menus ("Enter Select · Esc Back", "A Select · B Back") and the signs of the
// first rooms. Its term holds the text with the actions in braces ("{Submit} Select"; an
// axis direction is "{Horizontal-}"); on a touch screen the term ".Touch" after it is shown
// instead, or nothing when there is none. It follows rebinding and device switches.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace game {

class ControlHint : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<ControlHint>& b) { b.Field("term", &ControlHint::term); }
    std::string term;

    void Awake() override { Refresh(); }  // right from the first frame drawn
    void LateUpdate() override { Refresh(); }

    // The hint as that device shows it with these bindings.
    static std::string Compose(const std::string& term, const engine::InputBindings& bindings, engine::InputDevice device);
    // How the screens name a key or controller input ("Return" is "Enter", "pad:a" is "A").
    static std::string KeyLabel(const std::string& key);

private:
    void Refresh();
    std::string shown_;
};

}  // namespace game
