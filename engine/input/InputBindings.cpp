#include "engine/input/InputBindings.h"

#include <SDL.h>

#include "engine/content/Resources.h"

namespace engine {

InputBindings InputBindings::Defaults() {
    InputBindings b;
    b.buttons["Jump"] = {"Space", "Z", "pad:a"};
    b.buttons["Attack"] = {"X", "Left Ctrl", "pad:x"};
    b.axes["Horizontal"] = {{"Left", "A", "pad:dpleft"}, {"Right", "D", "pad:dpright"}, "pad:leftx", false};
    // Controllers report down as positive on the stick's y.
    b.axes["Vertical"] = {{"Down", "S", "pad:dpdown"}, {"Up", "W", "pad:dpup"}, "pad:lefty", true};
    return b;
}

std::optional<std::string> InputBindings::KeyName(const std::string& name) {
    if (name.rfind("pad:", 0) == 0) {
        if (SDL_GameControllerGetButtonFromString(name.c_str() + 4) == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
        return name;
    }
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return std::string(SDL_GetKeyName(key));  // as key events name it: "space" is "Space"
}

namespace {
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
    auto fail = [&](std::string e) {
        if (errors) errors->push_back(std::move(e));
    };
    std::string readError;
    std::optional<Json> j = ReadJsonFile(file, &readError);
    if (!j) {
        fail(readError);
        return false;
    }
    if (!j->is_object()) {
        fail(file + ": expected { \"buttons\": ..., \"axes\": ... }");
        return false;
    }
    // Each action is taken whole or not at all: one with an error keeps its default.
    bool ok = true;
    InputBindings next = *this;
    for (const auto& [key, value] : j->items()) {
        if (key == "buttons" && value.is_object()) {
            for (const auto& [name, keys] : value.items()) {
                std::string where = file + ": buttons." + ShortText(name), error;
                std::vector<std::string> parsed;
                if (!next.buttons.count(name)) {
                    error = where + ": no button is called \"" + ShortText(name) + "\" (" + NamesOf(next.buttons) + ")";
                } else if (Keys(keys, parsed, where, error)) {
                    next.buttons[name] = std::move(parsed);
                    continue;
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
                AxisBinding a = next.axes[name];
                bool good = true;
                for (const auto& [field, v] : axis.items()) {
                    if (field == "negative" || field == "positive") {
                        good = Keys(v, field == "negative" ? a.negative : a.positive, where + "." + field, error);
                    } else if (field == "analog") {
                        std::string n = v.is_string() ? v.get<std::string>() : "";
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

}  // namespace engine
