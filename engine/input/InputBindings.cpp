#include "engine/input/InputBindings.h"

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

namespace {
bool Names(const Json& j, std::vector<std::string>& out, const std::string& where, std::string* error) {
    if (!j.is_array()) {
        if (error) *error = where + ": expected a list of key names";
        return false;
    }
    std::vector<std::string> names;
    for (const Json& n : j) {
        if (!n.is_string()) {
            if (error) *error = where + ": expected key names, found " + n.dump();
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    out = std::move(names);
    return true;
}
}  // namespace

bool InputBindings::LoadFile(const std::string& file, std::string* error) {
    std::optional<Json> j = ReadJsonFile(file, error);
    if (!j) return false;
    InputBindings next = *this;
    if (!j->is_object()) {
        if (error) *error = file + ": expected { \"buttons\": ..., \"axes\": ... }";
        return false;
    }
    for (const auto& [key, value] : j->items()) {
        if (key == "buttons" && value.is_object()) {
            for (const auto& [name, keys] : value.items())
                if (!Names(keys, next.buttons[name], file + ": buttons." + name, error)) return false;
        } else if (key == "axes" && value.is_object()) {
            for (const auto& [name, axis] : value.items()) {
                AxisBinding& a = next.axes[name];
                if (!axis.is_object()) {
                    if (error) *error = file + ": axes." + name + ": expected an object";
                    return false;
                }
                if (axis.contains("negative") && !Names(axis["negative"], a.negative, file + ": axes." + name + ".negative", error))
                    return false;
                if (axis.contains("positive") && !Names(axis["positive"], a.positive, file + ": axes." + name + ".positive", error))
                    return false;
                if (axis.contains("analog")) a.analog = axis["analog"].is_string() ? axis["analog"].get<std::string>() : "";
                if (axis.contains("invertAnalog")) a.invertAnalog = axis["invertAnalog"].is_boolean() && axis["invertAnalog"].get<bool>();
            }
        } else if (key == "deadZone" && value.is_number()) {
            next.deadZone = value.get<float>();
        } else {
            if (error) *error = file + ": unknown entry \"" + key + "\"";
            return false;
        }
    }
    *this = std::move(next);
    return true;
}

}  // namespace engine
