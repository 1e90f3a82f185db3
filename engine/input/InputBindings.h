#pragma once
// Which keys and controller inputs make each named axis and button, in one table that a
// settings file can override:
//   { "buttons": { "Jump": ["Space", "Z", "pad:a"] },
//     "axes": { "Horizontal": { "negative": ["Left", "A", "pad:dpleft"],
//                               "positive": ["Right", "D", "pad:dpright"], "analog": "pad:leftx" } } }
// Key names are the platform's key names ("Left Ctrl", "Space", "A"); controller inputs are
// "pad:" and the controller's button or axis name.
//
// The player's actions (Actions()) are rebindable, each with a primary and a secondary key
// and one controller button: the first two keyboard keys of its list and its first "pad:"
// entry. The menus' buttons (Submit, Cancel and the focus moves) are kept apart, so no
// rebinding ever leaves a menu that cannot be confirmed or left.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"

namespace engine {

struct AxisBinding {
    std::vector<std::string> negative;
    std::vector<std::string> positive;
    std::string analog;      // "pad:leftx"; empty for none
    bool invertAnalog = false;
};

enum class BindingSlot { Primary, Secondary, Pad };

// One rebindable action: a button, or one direction of an axis.
struct BindingTarget {
    std::string action;
    int direction = 0;  // 0 for a button; -1 / +1 for the negative / positive keys of an axis
    // "Jump", "Horizontal-", "Vertical+": how settings and texts name it.
    std::string Id() const;
    bool operator==(const BindingTarget&) const = default;
};

// What a rebinding did. When the key was another action's, that action got the key this one
// had (`swappedKey`, empty when there was none) in the slot the key came from.
struct RebindResult {
    bool ok = false;
    std::string error;  // why nothing changed, when !ok
    std::optional<BindingTarget> swappedWith;
    BindingSlot swappedSlot = BindingSlot::Primary;
    std::string swappedKey;
};

struct InputBindings {
    std::map<std::string, std::vector<std::string>> buttons;
    std::map<std::string, AxisBinding> axes;
    float deadZone = 0.2f;

    static InputBindings Defaults();
    // The player's actions, in the order a controls screen lists them: jump, power-up, pause,
    // then the walk (left, right) and climb (up, down) directions.
    static const std::vector<BindingTarget>& Actions();
    // Submit and Cancel always keep these, whatever a file or a rebinding says.
    static const std::vector<std::string>& KeptKeys(const std::string& menuButton);

    // Entries of the file replace the defaults of the same name. An unknown action or key
    // name, or a malformed entry, is named in `errors` and that action keeps what it had;
    // a missing or unreadable file changes nothing. False when there was any error.
    bool LoadFile(const std::string& file, std::vector<std::string>* errors);
    // The same from JSON already read; `where` names it in the errors (a file, a field).
    bool FromJson(const Json& j, const std::string& where, std::vector<std::string>* errors);
    // The player's actions in the file's form, for a settings file to keep.
    Json ToJson() const;

    // The key in that slot; empty for none.
    std::string KeyIn(const BindingTarget& target, BindingSlot slot) const;
    // Puts the key in the slot; a key that another action had is swapped, never doubled.
    // Keyboard slots take keys, the controller slot a "pad:" button.
    RebindResult Rebind(const BindingTarget& target, BindingSlot slot, const std::string& key);
    // The player's actions and the menus' buttons as they ship; other entries stay.
    void ResetToDefaults();

    // The key's name as key events spell it ("space" is "Space"); empty for no such key.
    static std::optional<std::string> KeyName(const std::string& name);
    static bool IsPadInput(const std::string& key) { return key.rfind("pad:", 0) == 0; }

private:
    std::vector<std::string>* KeysOf(const BindingTarget& target);
    const std::vector<std::string>* KeysOf(const BindingTarget& target) const;
    void SetKey(const BindingTarget& target, BindingSlot slot, const std::string& key);
};

}  // namespace engine
