#pragma once
// Which keys and controller inputs make each named axis and button, in one table that a
// settings file can override:
//   { "buttons": { "Jump": ["Space", "Z", "pad:a"] },
//     "axes": { "Horizontal": { "negative": ["Left", "A", "pad:dpleft"],
//                               "positive": ["Right", "D", "pad:dpright"], "analog": "pad:leftx" } } }
// Key names are the platform's key names ("Left Ctrl", "Space", "A").
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AxisBinding {
    std::vector<std::string> negative;
    std::vector<std::string> positive;
    std::string analog;      // "pad:leftx"; empty for none
    bool invertAnalog = false;
};

struct InputBindings {
    std::map<std::string, std::vector<std::string>> buttons;
    std::map<std::string, AxisBinding> axes;
    float deadZone = 0.2f;

    static InputBindings Defaults();
    // Entries of the file replace the defaults of the same name; false (with the reason in
    // `error`) for a missing or malformed file, and then nothing changes.
    bool LoadFile(const std::string& file, std::string* error);
};

}  // namespace engine
