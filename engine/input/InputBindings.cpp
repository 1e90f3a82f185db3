/*
 * Holds the rules for the table of named buttons and axes: its defaults, overrides read from JSON,
 * and single keys swapped by the player. Names from a file or a rebinding go through KeyName
 * before they are stored, so keys can later be compared as plain strings. FromJson edits a copy of
 * the table and then puts it in place of the old one. Rebinding splits an action's key list into
 * slots, changes them and joins the list again; the slots themselves are not stored. Actions()
 * decides what can be rebound and what ToJson writes.
 */
#include "engine/input/InputBindings.h"

#include <SDL.h>

#include <algorithm>

#include "engine/content/Resources.h"

namespace engine {

// Keys are spelled as KeyName returns them, because Rebind finds a key's holder by comparing
// strings. One input may serve a player action and a menu button at once: "pad:a" is both Jump and
// Submit, "Escape" both Pause and Cancel.
InputBindings InputBindings::Defaults() {
    InputBindings b;
    b.buttons["Jump"] = {"Space", "Z", "pad:a"};
    b.buttons["Attack"] = {"X", "Left Ctrl", "pad:x"};
    b.axes["Horizontal"] = {{"Left", "A", "pad:dpleft"}, {"Right", "D", "pad:dpright"}, "pad:leftx", false};
    // Controllers report down as positive on the stick's y.
    b.axes["Vertical"] = {{"Down", "S", "pad:dpdown"}, {"Up", "W", "pad:dpup"}, "pad:lefty", true};
    // Start pauses; B does too in play, as it goes back in the menus.
    b.buttons["Pause"] = {"Escape", "pad:start", "pad:b"};
    b.buttons["Submit"] = {"Return", "Keypad Enter", "pad:a"};
    b.buttons["Cancel"] = {"Escape", "pad:b"};
    b.buttons["UiUp"] = {"Up", "pad:dpup"};
    b.buttons["UiDown"] = {"Down", "pad:dpdown"};
    b.buttons["UiLeft"] = {"Left", "pad:dpleft"};
    b.buttons["UiRight"] = {"Right", "pad:dpright"};
    return b;
}

// Being in this list is what makes a binding rebindable: Rebind refuses other targets and looks
// for a key's holder only here. The menu buttons are absent, so giving "pad:a" to Attack takes it
// from Jump but leaves Submit alone.
const std::vector<BindingTarget>& InputBindings::Actions() {
    static const std::vector<BindingTarget> actions = {{"Jump", 0},        {"Attack", 0},       {"Pause", 0},
                                                       {"Horizontal", -1}, {"Horizontal", +1}, {"Vertical", +1},
                                                       {"Vertical", -1}};
    return actions;
}

// FromJson refuses a list for Submit or Cancel that lacks one of these. Other names get the empty
// list, which requires nothing. The lists are static, so the returned reference outlives the call.
const std::vector<std::string>& InputBindings::KeptKeys(const std::string& menuButton) {
    static const std::vector<std::string> submit = {"Return", "pad:a"}, cancel = {"Escape", "pad:b"}, none;
    return menuButton == "Submit" ? submit : menuButton == "Cancel" ? cancel : none;
}

std::string BindingTarget::Id() const { return action + (direction < 0 ? "-" : direction > 0 ? "+" : ""); }

std::optional<std::string> InputBindings::KeyName(const std::string& name) {
    // The + 4 skips "pad:". Only button names pass: a stick axis such as "pad:leftx" gives
    // nullopt, so it can be an axis's analog input but not an entry in a key list.
    if (name.rfind("pad:", 0) == 0) {
        if (SDL_GameControllerGetButtonFromString(name.c_str() + 4) == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
        return name;
    }
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    // Copied into a string at once, since SDL keeps the returned text valid only until the next
    // call.
    return std::string(SDL_GetKeyName(key));  // as key events name it: "space" is "Space"
}

namespace {
// Serves the button map and the axis map alike. The map's order makes the list alphabetical, for
// example "Horizontal, Vertical".
template <typename Map>
std::string NamesOf(const Map& m) {
    std::string out;
    for (const auto& [name, value] : m) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Key names of one list; false (with the reason) when it is not a list of known key names.
bool Keys(const Json& j, std::vector<std::string>& out, const std::string& where, std::string& error) {
    if (!j.is_array()) {
        error = where + ": expected a list of key names";
        return false;
    }
    // Names are gathered aside and reach `out` only when the whole list is good, so a bad third
    // name leaves the caller's list as it was. An empty array is accepted and leaves the action
    // without keys.
    std::vector<std::string> keys;
    for (const Json& n : j) {
        if (!n.is_string()) {
            error = where + ": expected key names, found " + QuoteJson(n);
            return false;
        }
        std::optional<std::string> key = InputBindings::KeyName(n.get<std::string>());
        if (!key) {
            error = where + ": no key is called \"" + ShortText(n.get<std::string>()) +
                    "\" (key names such as \"Space\", \"Left Ctrl\", \"A\", or \"pad:a\", \"pad:dpleft\")";
            return false;
        }
        keys.push_back(*key);
    }
    out = std::move(keys);
    return true;
}
}  // namespace

bool InputBindings::LoadFile(const std::string& file, std::vector<std::string>* errors) {
    std::string readError;
    std::optional<Json> j = ReadJsonFile(file, &readError);
    if (!j) {
        if (errors) errors->push_back(readError);
        return false;
    }
    return FromJson(*j, file, errors);
}

bool InputBindings::FromJson(const Json& j, const std::string& file, std::vector<std::string>* errors) {
    auto fail = [&](std::string e) {
        if (errors) errors->push_back(std::move(e));
    };
    if (!j.is_object()) {
        fail(file + ": expected { \"buttons\": ..., \"axes\": ... }");
        return false;
    }
    // Each action is taken whole or not at all: one with an error keeps its default.
    bool ok = true;
    // The copy starts from the current table, not from Defaults(), so whatever the file omits
    // stays as it is. It is put in place even after errors: false means that something was
    // refused, not that nothing changed.
    InputBindings next = *this;
    for (const auto& [key, value] : j.items()) {
        if (key == "buttons" && value.is_object()) {
            for (const auto& [name, keys] : value.items()) {
                std::string where = file + ": buttons." + ShortText(name), error;
                std::vector<std::string> parsed;
                if (!next.buttons.count(name)) {
                    error = where + ": no button is called \"" + ShortText(name) + "\" (" + NamesOf(next.buttons) + ")";
                } else if (Keys(keys, parsed, where, error)) {
                    // Submit given as ["Space", "Return"] lacks "pad:a", so it is refused and
                    // keeps its old list. For buttons other than Submit and Cancel the loop has
                    // nothing to check and `missing` stays empty.
                    std::string missing;
                    for (const std::string& kept : KeptKeys(name))
                        if (std::find(parsed.begin(), parsed.end(), kept) == parsed.end()) missing += (missing.empty() ? "" : ", ") + kept;
                    if (missing.empty()) {
                        next.buttons[name] = std::move(parsed);
                        continue;
                    }
                    error = where + ": the menus' " + name + " always keeps " + missing;
                }
                fail(error);
                ok = false;
            }
        } else if (key == "axes" && value.is_object()) {
            for (const auto& [name, axis] : value.items()) {
                std::string where = file + ": axes." + ShortText(name), error;
                if (!next.axes.count(name)) {
                    fail(where + ": no axis is called \"" + ShortText(name) + "\" (" + NamesOf(next.axes) + ")");
                    ok = false;
                    continue;
                }
                if (!axis.is_object()) {
                    fail(where + ": expected an object");
                    ok = false;
                    continue;
                }
                // Starting from the present binding keeps the fields the file does not give. The
                // first bad field ends the loop and drops this copy, along with good fields
                // already read into it.
                AxisBinding a = next.axes[name];
                bool good = true;
                for (const auto& [field, v] : axis.items()) {
                    if (field == "negative" || field == "positive") {
                        good = Keys(v, field == "negative" ? a.negative : a.positive, where + "." + field, error);
                    } else if (field == "analog") {
                        std::string n = v.is_string() ? v.get<std::string>() : "";
                        // Null or an empty string removes the analog input. Another type, such as
                        // the number 5, also leaves n empty but passes none of the three tests, so
                        // it is reported.
                        good = v.is_null() || (v.is_string() && n.empty()) || (n.rfind("pad:", 0) == 0 &&
                                             SDL_GameControllerGetAxisFromString(n.c_str() + 4) != SDL_CONTROLLER_AXIS_INVALID);
                        if (good) a.analog = n;
                        else error = where + ".analog: no controller axis is called " + QuoteJson(v) + " (\"pad:leftx\", \"pad:lefty\", ...)";
                    } else if (field == "invertAnalog") {
                        good = v.is_boolean();
                        if (good) a.invertAnalog = v.get<bool>();
                        else error = where + ".invertAnalog: expected true or false";
                    } else {
                        good = false;
                        error = where + ": unknown entry \"" + ShortText(field) + "\" (negative, positive, analog, invertAnalog)";
                    }
                    if (!good) break;
                }
                if (good) {
                    next.axes[name] = std::move(a);
                } else {
                    fail(error);
                    ok = false;
                }
            }
        } else if (key == "deadZone" && value.is_number() && value.get<float>() >= 0 && value.get<float>() < 1) {
            next.deadZone = value.get<float>();
        } else if (key == "deadZone") {
            fail(file + ": deadZone: expected a number from 0 up to 1");
            ok = false;
        } else {
            fail(file + ": unknown entry \"" + ShortText(key) + "\" (buttons, axes, deadZone)");
            ok = false;
        }
    }
    *this = std::move(next);
    return ok;
}

namespace {
// An action's list as its slots: the first two keyboard keys, the first controller input,
// and whatever else a file gave it (kept after them).
struct Slots {
    std::string primary, secondary, pad;
    std::vector<std::string> extra;
};

// Each key takes the first free slot of its kind. {"Escape", "pad:start", "pad:b"} gives primary
// "Escape", no secondary, pad "pad:start", and "pad:b" as an extra.
Slots SlotsOf(const std::vector<std::string>& keys) {
    Slots s;
    for (const std::string& k : keys) {
        std::string* slot = InputBindings::IsPadInput(k) ? (s.pad.empty() ? &s.pad : nullptr)
                            : s.primary.empty()           ? &s.primary
                            : s.secondary.empty()         ? &s.secondary
                                                          : nullptr;
        if (slot) *slot = k;
        else s.extra.push_back(k);
    }
    return s;
}

// Rebuilds the list in slot order, so keyboard keys in slots come before the controller button
// even if a file mixed them. Empty slots leave no gap: a secondary key without a primary reads
// back as the primary next time.
std::vector<std::string> ListOf(const Slots& s) {
    std::vector<std::string> keys;
    for (const std::string* k : {&s.primary, &s.secondary, &s.pad})
        if (!k->empty()) keys.push_back(*k);
    keys.insert(keys.end(), s.extra.begin(), s.extra.end());
    return keys;
}

std::string& SlotRef(Slots& s, BindingSlot slot) {
    return slot == BindingSlot::Primary ? s.primary : slot == BindingSlot::Secondary ? s.secondary : s.pad;
}

bool IsAction(const BindingTarget& t) {
    const auto& all = InputBindings::Actions();
    return std::find(all.begin(), all.end(), t) != all.end();
}
}  // namespace

// Null means the table has no such button or axis; the lookup never adds one. The pointer leads
// into the map's own list, so writing through it changes the binding.
std::vector<std::string>* InputBindings::KeysOf(const BindingTarget& t) {
    if (t.direction == 0) {
        auto it = buttons.find(t.action);
        return it == buttons.end() ? nullptr : &it->second;
    }
    auto it = axes.find(t.action);
    if (it == axes.end()) return nullptr;
    return t.direction < 0 ? &it->second.negative : &it->second.positive;
}

const std::vector<std::string>* InputBindings::KeysOf(const BindingTarget& t) const {
    // Casting const away is harmless to the table here, because the shared lookup only searches
    // and the result is handed back as const.
    return const_cast<InputBindings*>(this)->KeysOf(t);
}

std::string InputBindings::KeyIn(const BindingTarget& target, BindingSlot slot) const {
    const std::vector<std::string>* keys = KeysOf(target);
    if (!keys) return "";
    Slots s = SlotsOf(*keys);
    return SlotRef(s, slot);
}

void InputBindings::SetKey(const BindingTarget& target, BindingSlot slot, const std::string& key) {
    std::vector<std::string>* keys = KeysOf(target);
    // Unlike KeyIn, which answers "" for a missing entry, this creates it through operator[].
    if (!keys) {
        if (target.direction == 0) keys = &buttons[target.action];
        else keys = target.direction < 0 ? &axes[target.action].negative : &axes[target.action].positive;
    }
    Slots s = SlotsOf(*keys);
    SlotRef(s, slot) = key;
    *keys = ListOf(s);
}

RebindResult InputBindings::Rebind(const BindingTarget& target, BindingSlot slot, const std::string& key) {
    RebindResult r;
    if (!IsAction(target)) {
        r.error = "\"" + target.Id() + "\" is not an action the player can rebind";
        return r;
    }
    std::optional<std::string> name = KeyName(key);
    if (!name) {
        r.error = "no key is called \"" + ShortText(key) + "\"";
        return r;
    }
    if (IsPadInput(*name) != (slot == BindingSlot::Pad)) {
        r.error = slot == BindingSlot::Pad ? "the controller slot takes a controller button"
                                           : "a keyboard slot takes a key";
        return r;
    }
    r.ok = true;
    // Read before the loop, which may rewrite the target's own list. An empty slot gives "", and
    // the action that loses the key then gets nothing back for it.
    std::string previous = KeyIn(target, slot);
    if (previous == *name) return r;
    // Whoever had the key gets this slot's old one in its place; a key a file added beyond
    // the slots is only taken away.
    for (const BindingTarget& other : Actions()) {
        std::vector<std::string>* keys = KeysOf(other);
        if (!keys) continue;
        Slots s = SlotsOf(*keys);
        for (BindingSlot from : {BindingSlot::Primary, BindingSlot::Secondary, BindingSlot::Pad}) {
            // Only the very slot being set is skipped, so the target's other slots take part in
            // the swap. With Jump on "Space" and "Z", binding "Z" as primary first turns the
            // secondary into "Space"; SetKey then makes the primary "Z".
            if (SlotRef(s, from) != *name || (other == target && from == slot)) continue;
            SlotRef(s, from) = previous;
            r.swappedWith = other;
            r.swappedSlot = from;
            r.swappedKey = previous;
        }
        // Giving "pad:b" to Attack finds it among Pause's extras: it is removed there and Pause is
        // reported with an empty swappedKey. If a slot swap was already recorded, that one stays
        // in the result.
        auto extra = std::remove(s.extra.begin(), s.extra.end(), *name);
        if (extra != s.extra.end() && !r.swappedWith) {
            r.swappedWith = other;
            r.swappedSlot = slot;
        }
        s.extra.erase(extra, s.extra.end());
        *keys = ListOf(s);
    }
    // Must follow the loop: SetKey reads the target's list afresh, so it builds on any swap made
    // within the same action.
    SetKey(target, slot, *name);
    return r;
}

// For axes only the two key lists are restored. The analog input, its inversion and the dead zone
// keep their current values, as do entries that Defaults() does not have.
void InputBindings::ResetToDefaults() {
    InputBindings shipped = Defaults();
    for (const auto& [name, keys] : shipped.buttons) buttons[name] = keys;
    for (const auto& [name, axis] : shipped.axes) {
        axes[name].negative = axis.negative;
        axes[name].positive = axis.positive;
    }
}

// Both directions of an axis land in one object, since the second visit adds its field to the
// first's. An action without keys is written as [], which FromJson reads back as having none.
Json InputBindings::ToJson() const {
    Json j = {{"buttons", Json::object()}, {"axes", Json::object()}};
    for (const BindingTarget& t : Actions()) {
        const std::vector<std::string>* keys = KeysOf(t);
        Json list = keys ? Json(*keys) : Json::array();
        if (t.direction == 0) j["buttons"][t.action] = list;
        else j["axes"][t.action][t.direction < 0 ? "negative" : "positive"] = list;
    }
    return j;
}

}  // namespace engine
