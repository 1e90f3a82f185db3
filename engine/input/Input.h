#pragma once
// Input of one world: named axes and buttons resolved once per frame (step 1 of the frame)
// from the devices (keyboard, game controller, pointers driving the touch kit), from a
// script, or from a recording.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputBindings.h"

namespace engine {

class TouchControl;

// Everything the game can read in one frame. Touch-kit values are kept under
// "Touch.<control>.Horizontal", "Touch.<control>.Vertical" (joysticks) and "Touch.<control>".
struct InputFrame {
    std::map<std::string, float> axes;
    std::set<std::string> held;
    std::set<std::string> down;  // went down this frame
    bool operator==(const InputFrame&) const = default;
};

// The first line of a recording: the run's seed and, from version 2 on, where it starts (the
// scene the run loads first, the language of its texts, the platform it plays as), so a
// replay starts there. A version-1 recording has no start: its scene, language and platform
// read as empty, for the caller to choose. From version 3 on it also carries the player's
// options that change play (name -> value), so a replay plays with them; an older one has
// none, and replays the game as it was. From version 4 on a frame repeated k times in a row is
// one line with "count": k; a replay reads a count in a file of any version.
struct RecordingHeader {
    static constexpr int CurrentVersion = 4;
    int version = CurrentVersion;
    std::uint64_t seed = 0;
    std::string scene, language, platform;
    std::map<std::string, int> options;
};

// What the player touched last, for hints that show that device's keys or buttons.
enum class InputDevice { Keyboard, Controller, Touch };

class Input : public EngineSystem {
public:
    // The world's input, made on first use.
    static Input& Of(World& world);

    void ReadInput() override;

    // ---- what the game reads
    float GetAxis(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    const InputFrame& frame() const { return frame_; }
    // The keys and controller buttons ("pad:a") that went down for this frame, bound or not:
    // what a rebinding waits for.
    const std::set<std::string>& keysPressed() const { return keysPressed_; }
    InputDevice lastDevice() const { return lastDevice_; }

    // ---- devices (fed by the platform layer between frames)
    void KeyEvent(const std::string& keyName, bool pressed);
    void PadButtonEvent(const std::string& button, bool pressed);  // "a", "x", "dpleft", ...
    void PadAxisEvent(const std::string& axis, float value);       // "leftx", "lefty" in [-1, 1]
    // Pointers (touches, or the mouse as pointer -1), in viewport coordinates: (0, 0) at
    // the top left, (1, 1) at the bottom right.
    void PointerEvent(int id, Vector2 viewport, bool down);
    void ReleaseAll();
    // The window went to the back (or came to the front again). Losing it is a press of
    // WindowFocusLostButton in the next frame, so a recording keeps what it did.
    static constexpr const char* WindowFocusLostButton = "WindowFocusLost";
    void WindowFocusEvent(bool focused);
    bool windowFocused() const { return windowFocused_; }

    // ---- scripted input (tests, demos): values that stand until changed
    void ScriptAxis(const std::string& name, float value);
    void ScriptHold(const std::string& button, bool held = true);
    void ScriptTap(const std::string& button);  // down this frame, held for one frame

    // ---- recording and replay: one resolved frame per line, runs of the same frame folded
    // Writes the header as it is given, in the current version.
    bool StartRecording(const std::string& file, const RecordingHeader& header);
    // Replays a recording from its next frame on; `header` gets its first line. False (with
    // the reason logged) for a missing or damaged file, or one of a version this game does
    // not know.
    bool StartReplay(const std::string& file, RecordingHeader* header = nullptr);
    // Only the header of a recording, to know where its run starts; false (with the reason
    // logged) as StartReplay would refuse it.
    static bool ReadHeader(const std::string& file, RecordingHeader& header);
    bool replaying() const { return replay_ != nullptr; }
    bool recording() const { return recorder_ != nullptr; }
    bool replayFinished() const;

    InputBindings& bindings() { return bindings_; }

    // The touch kit's controls register themselves while enabled.
    void AddTouchControl(TouchControl* c);
    void RemoveTouchControl(TouchControl* c);
    struct Pointer {
        Vector2 position;
        bool down = false;
    };
    const std::map<int, Pointer>& pointers() const { return pointers_; }

    ~Input() override;

private:
    InputFrame Resolve();
    struct Recorder;
    struct Replay;

    InputBindings bindings_ = InputBindings::Defaults();
    InputFrame frame_;
    std::set<std::string> keysHeld_, keysDown_, keysPressed_;
    InputDevice lastDevice_ = InputDevice::Keyboard;
    std::map<std::string, float> padAxes_;
    std::map<int, Pointer> pointers_;
    std::map<std::string, float> scriptAxes_;
    std::set<std::string> scriptHeld_, scriptTaps_, previousHeld_;
    std::vector<TouchControl*> touchControls_;
    bool windowFocused_ = true;
    bool focusLost_ = false;  // since the last frame
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Replay> replay_;
};

}  // namespace engine
