/*
 * Moves the player's bindings and the touch layout between the settings' "controls" JSON and the
 * objects that use them. Both live in the one object, the layout under its own key, so each path
 * has to keep the other's part: ApplyTo takes the layout out before the bindings are read, and
 * Store carries it across when the bindings are replaced. Touch reads the layout with defaults for
 * bad values and reports nothing; ApplyTo does the reporting.
 */
#include "game/ui/ControlSettings.h"

#include <algorithm>
#include <iterator>

#include "game/core/GameSettings.h"

namespace game {

namespace {
constexpr const char* TouchKey = "touch";

// A missing entry, one that is not an integer, and an integer outside the list all give the
// fallback: a size of 110 reads as 100.
template <std::size_t N>
int OneOf(const engine::Json& j, const char* key, const int (&allowed)[N], int fallback) {
    if (!j.contains(key) || !j[key].is_number_integer()) return fallback;
    int v = j[key].get<int>();
    return std::find(std::begin(allowed), std::end(allowed), v) != std::end(allowed) ? v : fallback;
}

template <std::size_t N>
std::string Listed(const int (&allowed)[N]) {
    std::string out;
    for (int v : allowed) out += (out.empty() ? "" : ", ") + std::to_string(v);
    return out;
}
}  // namespace

void ControlSettings::ApplyTo(engine::InputBindings& bindings, std::vector<std::string>* errors) {
    // This is a copy, so erasing the touch entry below leaves the settings as they are.
    engine::Json controls = GameSettings::Current().controls;
    if (!controls.is_object() || controls.empty()) return;
    std::string where = GameSettings::Path() + ": controls";
    if (controls.contains(TouchKey) && errors) {
        const engine::Json& t = controls[TouchKey];
        TouchLayout read = Touch(), shipped;
        auto bad = [&](const char* field, const std::string& what) {
            errors->push_back(where + ".touch." + field + ": " + (t.contains(field) ? engine::QuoteJson(t[field]) : "") +
                              " " + what);
        };
        if (!t.is_object()) errors->push_back(where + ".touch: expected an object; the phone's controls keep their layout");
        else {
            // Touch() gives the default for a bad value and for a real 100 alike, so the raw entry
            // is compared as well. 110 reads as 100 but is not 100, and is reported; 75 reads as
            // 75 and is not.
            if (t.contains("size") && read.size == shipped.size && t["size"] != shipped.size)
                bad("size", "is not one of " + Listed(TouchLayout::Sizes) + "; 100 is used");
            if (t.contains("opacity") && read.opacity == shipped.opacity && t["opacity"] != shipped.opacity)
                bad("opacity", "is not one of " + Listed(TouchLayout::Opacities) + "; 100 is used");
            if (t.contains("leftHanded") && !t["leftHanded"].is_boolean()) bad("leftHanded", "is not true or false");
        }
    }
    controls.erase(TouchKey);
    if (controls.empty()) return;
    bindings.FromJson(controls, where, errors);
}

bool& ControlSettings::KeepsBindings() {
    static bool keeps = true;
    return keeps;
}

void ControlSettings::Store(const engine::InputBindings& bindings) {
    if (!KeepsBindings()) return;
    engine::Json& controls = GameSettings::Current().controls;
    // Copied first, because the assignment below replaces the whole object, layout included.
    engine::Json touch = controls.is_object() && controls.contains(TouchKey) ? controls[TouchKey] : engine::Json();
    controls = bindings.ToJson();
    if (!touch.is_null()) controls[TouchKey] = touch;
}

TouchLayout ControlSettings::Touch() {
    const engine::Json& controls = GameSettings::Current().controls;
    TouchLayout t;
    if (!controls.is_object() || !controls.contains(TouchKey) || !controls[TouchKey].is_object()) return t;
    const engine::Json& j = controls[TouchKey];
    t.size = OneOf(j, "size", TouchLayout::Sizes, t.size);
    t.opacity = OneOf(j, "opacity", TouchLayout::Opacities, t.opacity);
    // Each field is read by itself, so one bad entry does not cost the player the other two.
    if (j.contains("leftHanded") && j["leftHanded"].is_boolean()) t.leftHanded = j["leftHanded"].get<bool>();
    return t;
}

void ControlSettings::SetTouch(const TouchLayout& layout) {
    engine::Json& controls = GameSettings::Current().controls;
    // The layout is stored by key, which needs an object; any other kind of value is dropped here.
    if (!controls.is_object()) controls = engine::Json::object();
    controls[TouchKey] = {{"size", layout.size}, {"opacity", layout.opacity}, {"leftHanded", layout.leftHanded}};
}

}  // namespace game
