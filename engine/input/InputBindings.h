#pragma once
// Which keys and controller inputs make each named axis and button, in one table that a
// settings file can override:
//   { "buttons": { "Jump": ["Space", "Z", "pad:a"] },
//     "axes": { "Horizontal": { "negative": ["Left", "A", "pad:dpleft"],
//                               "positive": ["Right", "D", "pad:dpright"], "analog": "pad:leftx" } } }
// Key names are the platform's key names ("Left Ctrl", "Space", "A"); controller inputs are
// "pad:" and the controller's button or axis name.
#include <map>
#include <optional>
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
    // Entries of the file replace the defaults of the same name. An unknown action or key
    // name, or a malformed entry, is named in `errors` and that action keeps what it had;
    // a missing or unreadable file changes nothing. False when there was any error.
    bool LoadFile(const std::string& file, std::vector<std::string>* errors);
    // The key's name as key events spell it ("space" is "Space"); empty for no such key.
    static std::optional<std::string> KeyName(const std::string& name);
};

}  // namespace engine
