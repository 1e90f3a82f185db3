/*
 * Turns a localised pattern with action names in braces into a line that names the keys now bound
 * to them. Refresh runs on waking and again in every late update: it takes the device used last,
 * has Compose fill the pattern, and sets the text only when something differs. Compose finds each
 * key with KeyFor and words it with KeyLabel, so a rebinding or a change of device shows without
 * anyone telling the hint.
 */
#include "game/ui/ControlHint.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/ui/UiText.h"

namespace game {

namespace {
// The first key of the action for that device: a keyboard key, or a controller input.
std::string KeyFor(const std::string& id, const engine::InputBindings& b, bool pad) {
    // "Horizontal-" becomes the axis "Horizontal" and its negative keys; "Submit", with no sign at
    // its end, is looked up among the buttons.
    std::string action = id;
    int direction = 0;
    if (!id.empty() && (id.back() == '-' || id.back() == '+')) {
        direction = id.back() == '-' ? -1 : 1;
        action.pop_back();
    }
    const std::vector<std::string>* keys = nullptr;
    if (direction == 0) {
        if (auto it = b.buttons.find(action); it != b.buttons.end()) keys = &it->second;
    } else if (auto it = b.axes.find(action); it != b.axes.end()) {
        keys = direction < 0 ? &it->second.negative : &it->second.positive;
    }
    if (keys)
        for (const std::string& k : *keys)
            if (engine::InputBindings::IsPadInput(k) == pad) return k;
    return "";
}
}  // namespace

std::string ControlHint::KeyLabel(const std::string& key) {
    if (key.empty()) return "-";
    std::string term = engine::InputBindings::IsPadInput(key) ? "Pad." + key.substr(4) : "Key." + key;
    if (std::optional<std::string> label = engine::Localization::TryTranslate(term)) return *label;
    return engine::InputBindings::IsPadInput(key) ? key.substr(4) : key;
}

std::string ControlHint::Compose(const std::string& term, const engine::InputBindings& bindings, engine::InputDevice device) {
    if (device == engine::InputDevice::Touch) return engine::Localization::TryTranslate(term + ".Touch").value_or("");
    std::string pattern = engine::Localization::Translate(term), out;
    bool pad = device == engine::InputDevice::Controller;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A brace that is never closed is copied as plain text. In "{Submit} Select" the closing
        // brace is at 7, the name is the six characters from 1, and the loop goes on at 8.
        std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += pattern[i];
            continue;
        }
        out += KeyLabel(KeyFor(pattern.substr(i + 1, close - i - 1), bindings, pad));
        i = close;
    }
    return out;
}

void ControlHint::Refresh() {
    auto* text = gameObject()->GetComponent<engine::UiText>();
    if (!text) return;
    engine::Input& in = engine::Input::Of(world());
    // A phone's player touches unless a controller says otherwise.
    engine::InputDevice device = in.lastDevice();
    if (device == engine::InputDevice::Keyboard && engine::Application::isMobilePlatform()) device = engine::InputDevice::Touch;
    std::string now = Compose(term, in.bindings(), device);
    // The text itself is compared too, so a hint that something else overwrote is written again.
    if (now == shown_ && text->text == now) return;
    shown_ = now;
    text->SetText(now);
}

}  // namespace game
