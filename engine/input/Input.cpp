/*
 * Gathers key, pad, pointer and script events between frames and turns them into one InputFrame
 * per world frame, which GetAxis, GetButton and GetButtonDown then read unchanged until the next.
 * ReadInput drives this: it either resolves the gathered state through the bindings and passes the
 * result to the touch controls, or takes the next frame of a replay, and in both cases hands the
 * outcome to the recorder. A recording is a text file with one JSON value per line, a header first
 * and then the frames. StartReplay loads and checks the whole file before the first frame plays.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>

#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/TouchControl.h"

namespace engine {

namespace {
constexpr const char* RecordingFormat = "nightspire-input";
// A line of a recording as JSON; discarded when it is not JSON or nests too deep to read safely.
Json ParseLine(const std::string& line) {
    if (JsonNestingDepth(line) > MaxJsonNesting) return Json(Json::value_t::discarded);
    // With exceptions switched off, bad text gives a discarded value, so callers test
    // is_discarded() first.
    return Json::parse(line, nullptr, false);
}
constexpr std::size_t MaxRecordingFrames = 10'000'000;  // over 46 hours at 60 frames a second
}  // namespace

// Runs of identical frames (a hero standing, a walk held down a hall) are written once, with
// their count: the last frame waits until a different one comes, or the recording ends.
struct Input::Recorder {
    std::ofstream out;
    InputFrame last;
    std::size_t count = 0;  // frames of `last` not written yet
    // For frames A A A B, the first three only raise count to 3. B then makes Write put out A with
    // count 3, and B waits in its turn.
    void Add(const InputFrame& f) {
        if (count > 0 && f == last) {
            ++count;
            return;
        }
        Write();
        last = f;
        count = 1;
    }
    void Write() {
        if (count == 0) return;
        Json line = {{"axes", last.axes}, {"held", last.held}, {"down", last.down}};
        // A single frame carries no count; StartReplay refuses a count below 2.
        if (count > 1) line["count"] = count;
        out << line.dump() << '\n';
        out.flush();
        // Marks the run as written, so the destructor does not write it again.
        count = 0;
    }
    // The last run has no different frame after it to push it out, so it is written here, while
    // the stream is still open.
    ~Recorder() { Write(); }
};

// Kept folded as it was read, so a small file that claims a long run stays small in memory.
struct Input::Replay {
    std::vector<InputFrame> frames;
    std::vector<std::size_t> counts;  // how many times in a row each frame plays
    // run indexes both frames and counts, which stay equal in length. With counts {3, 1}, the
    // third call to Next returns frames[0] and moves run to 1.
    std::size_t run = 0, playedOfRun = 0;
    std::size_t total = 0;
    bool finished() const { return run >= frames.size(); }
    InputFrame Next() {
        // Past the end the game sees empty frames, with axes at 0 and nothing held; live input
        // does not take over.
        if (finished()) return {};
        InputFrame f = frames[run];
        if (++playedOfRun >= counts[run]) ++run, playedOfRun = 0;
        return f;
    }
};

// Defined here, where Recorder and Replay are complete types and can be deleted.
Input::~Input() = default;

// Made on first use and owned by the world. AddModule also puts it among the systems, which is how
// ReadInput comes to be called each frame.
Input& Input::Of(World& world) {
    if (auto* i = world.GetModule<Input>()) return *i;
    return world.AddModule<Input>();
}

float Input::GetAxis(const std::string& name) const {
    auto it = frame_.axes.find(name);
    return it == frame_.axes.end() ? 0.0f : it->second;
}
bool Input::GetButton(const std::string& name) const { return frame_.held.count(name) > 0; }
bool Input::GetButtonDown(const std::string& name) const { return frame_.down.count(name) > 0; }

void Input::KeyEvent(const std::string& keyName, bool pressed) {
    if (pressed) {
        lastDevice_ = InputBindings::IsPadInput(keyName) ? InputDevice::Controller : InputDevice::Keyboard;
        // Only a key that was not held yet counts as newly down, so repeated press events for a
        // held key add nothing.
        if (keysHeld_.insert(keyName).second) keysDown_.insert(keyName);
    } else {
        // keysDown_ is left alone, so a tap that ends before the next frame is still seen.
        keysHeld_.erase(keyName);
    }
}

// Pad buttons share the key sets under the prefix "pad:", so bindings must name them with it.
void Input::PadButtonEvent(const std::string& button, bool pressed) { KeyEvent("pad:" + button, pressed); }
void Input::PadAxisEvent(const std::string& axis, float value) {
    padAxes_["pad:" + axis] = std::clamp(value, -1.0f, 1.0f);
    // Readings within the dead zone don't switch the device, so a resting stick can't take over
    // from the keyboard.
    if (std::fabs(value) > bindings_.deadZone) lastDevice_ = InputDevice::Controller;
}

void Input::PointerEvent(int id, Vector2 viewport, bool down) {
    Pointer& p = pointers_[id];
    p.position = viewport;
    p.down = down;
    if (down && id >= 0) lastDevice_ = InputDevice::Touch;  // a finger; the mouse goes with the keyboard
    // Must stay last, since p refers to the entry erased here. Only pointers that are down are
    // kept.
    if (!down) pointers_.erase(id);
}

void Input::WindowFocusEvent(bool focused) {
    // Only the change from focused to unfocused counts. The flag waits until Resolve reports it,
    // even if focus is back by then.
    if (!focused && windowFocused_) focusLost_ = true;
    windowFocused_ = focused;
}

// Drops device state only; scripted axes, holds and taps stay.
void Input::ReleaseAll() {
    keysHeld_.clear();
    padAxes_.clear();
    pointers_.clear();
}

// The value holds on every later frame until it is set again.
void Input::ScriptAxis(const std::string& name, float value) { scriptAxes_[name] = std::clamp(value, -1.0f, 1.0f); }
void Input::ScriptHold(const std::string& button, bool held) {
    if (held) {
        scriptHeld_.insert(button);
    } else {
        scriptHeld_.erase(button);
    }
}
void Input::ScriptTap(const std::string& button) { scriptTaps_.insert(button); }

void Input::AddTouchControl(TouchControl* c) {
    // A control added twice would be read twice a frame. The list does not own its controls, so
    // one must be removed before it is freed.
    if (std::find(touchControls_.begin(), touchControls_.end(), c) == touchControls_.end()) touchControls_.push_back(c);
}
void Input::RemoveTouchControl(TouchControl* c) {
    touchControls_.erase(std::remove(touchControls_.begin(), touchControls_.end(), c), touchControls_.end());
}

// Uses up the one-frame state (new presses, taps, lost focus), so it must run once per frame: a
// second call would find those presses gone.
InputFrame Input::Resolve() {
    InputFrame f;
    auto anyOf = [](const std::vector<std::string>& keys, const std::set<std::string>& set) {
        return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return set.count(k) > 0; });
    };
    for (const auto& [name, keys] : bindings_.buttons) {
        if (anyOf(keys, keysHeld_)) f.held.insert(name);
        if (anyOf(keys, keysDown_)) {
            f.down.insert(name);
            f.held.insert(name);  // a press and release between two frames still counts once
        }
    }
    for (const auto& [name, axis] : bindings_.axes) {
        // Opposite keys held together cancel to 0.
        float v = 0;
        if (anyOf(axis.positive, keysHeld_)) v += 1;
        if (anyOf(axis.negative, keysHeld_)) v -= 1;
        if (!axis.analog.empty()) {
            auto it = padAxes_.find(axis.analog);
            float a = it == padAxes_.end() ? 0.0f : it->second * (axis.invertAnalog ? -1.0f : 1.0f);
            // The stronger input wins. A held key gives 1, so a stick at 0.6 changes nothing; with
            // no key held the axis becomes 0.6.
            if (std::fabs(a) > bindings_.deadZone && std::fabs(a) > std::fabs(v)) v = a;
        }
        f.axes[name] = v;
    }
    for (const auto& [name, value] : scriptAxes_) {
        // A scripted value other than 0 overrides the devices, while a scripted 0 leaves a stick's
        // 0.6 in place.
        if (value != 0 || !f.axes.count(name) || f.axes[name] == 0) f.axes[name] = value;
    }
    for (const std::string& b : scriptHeld_) {
        f.held.insert(b);
        // Down only on the first frame of the hold, found by comparing with the holds of the
        // previous Resolve. previousHeld_ must therefore be updated after this loop.
        if (!previousHeld_.count(b)) f.down.insert(b);
    }
    for (const std::string& b : scriptTaps_) {
        f.held.insert(b);
        f.down.insert(b);
    }
    previousHeld_ = scriptHeld_;
    scriptTaps_.clear();
    keysPressed_ = std::move(keysDown_);
    // A moved-from set has unspecified contents, so it is emptied explicitly.
    keysDown_.clear();
    if (focusLost_) {
        f.down.insert(WindowFocusLostButton);
        focusLost_ = false;
    }
    return f;
}

void Input::ReadInput() {
    if (replay_) {
        frame_ = replay_->Next();
    } else {
        frame_ = Resolve();
        for (TouchControl* c : touchControls_) c->Read(*this, frame_, 16.0f / 9.0f);
    }
    // Comes last so the file holds the finished frame, touch controls included. Replay can then
    // skip both Resolve and the controls.
    if (recorder_) recorder_->Add(frame_);
}

bool Input::StartRecording(const std::string& file, const RecordingHeader& header) {
    auto r = std::make_unique<Recorder>();
    r->out.open(file, std::ios::out | std::ios::trunc);
    if (!r->out) {
        Log::Error("Couldn't write the recording ", file);
        return false;
    }
    r->out << Json{{"format", RecordingFormat},
                   {"version", RecordingHeader::CurrentVersion},
                   {"seed", header.seed},
                   {"scene", header.scene},
                   {"language", header.language},
                   {"platform", header.platform},
                   {"options", header.options}}
                  .dump()
           << '\n';
    r->out.flush();  // the start is readable at once; the frames follow as their runs end
    // Replaces the former recorder only after the new file has opened; a failed start leaves a
    // running recording going.
    recorder_ = std::move(r);
    return true;
}

namespace {
// The first line: the format, a version this game reads, the seed, and from version 2 on the
// start of the run. False, with the reason logged, for anything else.
bool ReadRecordingHeader(const std::string& file, const std::string& line, RecordingHeader& header) {
    Json j = ParseLine(line);
    if (j.is_discarded() || !j.is_object() || !j.contains("format") || j["format"] != RecordingFormat ||
        !j.contains("seed") || !j["seed"].is_number_unsigned()) {
        Log::Error(file, ": line 1: not an input recording");
        return false;
    }
    if (!j.contains("version") || !j["version"].is_number_integer()) {
        Log::Error(file, ": line 1: the field version is missing or not a whole number");
        return false;
    }
    // Compared at full width before narrowing: 4294967297 cast straight to int would typically
    // pass as version 1.
    long long version = j["version"].get<long long>();
    if (version < 1 || version > RecordingHeader::CurrentVersion) {
        Log::Error(file, ": line 1: version ", version, " is not one this game reads (1 to ",
                   RecordingHeader::CurrentVersion, "); a newer game may have recorded it");
        return false;
    }
    // Clears what the caller had, so fields an older version lacks keep their defaults.
    header = RecordingHeader{};
    header.version = static_cast<int>(version);
    header.seed = j["seed"].get<std::uint64_t>();
    if (header.version == 1) return true;
    for (auto [name, field] : {std::pair{"scene", &header.scene}, std::pair{"language", &header.language},
                               std::pair{"platform", &header.platform}}) {
        if (!j.contains(name) || !j[name].is_string()) {
            Log::Error(file, ": line 1: the field ", name, " is missing or not a text");
            return false;
        }
        *field = j[name].get<std::string>();
    }
    if (header.scene.empty()) {
        Log::Error(file, ": line 1: the field scene is empty");
        return false;
    }
    if (header.version < 3) return true;
    if (!j.contains("options") || !j["options"].is_object()) {
        Log::Error(file, ": line 1: the field options is missing or not an object");
        return false;
    }
    for (const auto& [name, value] : j["options"].items()) {
        // The range is checked before the cast, so 3000000000 is refused instead of wrapping.
        if (!value.is_number_integer() || value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX) {
            Log::Error(file, ": line 1: options.", ShortText(name), ": expected a whole number");
            return false;
        }
        header.options[name] = static_cast<int>(value.get<long long>());
    }
    return true;
}
}  // namespace

// Reads just the first line, so the start of a run can be learned without loading its frames. On
// failure, header may already be partly filled.
bool Input::ReadHeader(const std::string& file, RecordingHeader& header) {
    std::ifstream in(file);
    std::string line;
    if (!in) {
        Log::Error("Couldn't open the recording ", file);
        return false;
    }
    if (!std::getline(in, line)) {
        Log::Error(file, ": empty recording");
        return false;
    }
    return ReadRecordingHeader(file, line, header);
}

bool Input::StartReplay(const std::string& file, RecordingHeader* header) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Couldn't open the recording ", file);
        return false;
    }
    auto replay = std::make_unique<Replay>();
    std::string line;
    std::size_t lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (lineNo == 1) {
            RecordingHeader read;
            if (!ReadRecordingHeader(file, line, read)) return false;
            if (header) *header = read;
            continue;
        }
        Json j = ParseLine(line);
        InputFrame f;
        bool ok = !j.is_discarded() && j.is_object() && j.contains("axes") && j["axes"].is_object() &&
                  j.contains("held") && j["held"].is_array() && j.contains("down") && j["down"].is_array();
        if (ok) {
            // An axis is a stick's reading: whatever the file says, it is within [-1, 1].
            for (const auto& [name, v] : j["axes"].items()) {
                if (!v.is_number()) {
                    Log::Error(file, ": line ", lineNo, ": axes.", ShortText(name), ": expected a number");
                    ok = false;
                } else {
                    double a = v.get<double>();
                    // NaN is handled apart because clamp would let it through: its comparisons are
                    // all false.
                    f.axes[name] = std::isnan(a) ? 0.0f : static_cast<float>(std::clamp(a, -1.0, 1.0));
                }
            }
            for (const Json& b : j["held"]) {
                if (!b.is_string()) ok = false;
                else f.held.insert(b.get<std::string>());
            }
            for (const Json& b : j["down"]) {
                if (!b.is_string()) ok = false;
                else f.down.insert(b.get<std::string>());
            }
        }
        if (!ok) {
            Log::Error(file, ": line ", lineNo, ": not a recorded frame");
            return false;
        }
        // A folded run: the frame stands for `count` frames in a row.
        std::size_t count = 1;
        if (j.contains("count")) {
            const Json& c = j["count"];
            if (!c.is_number_unsigned() || c.get<std::uint64_t>() < 2) {
                Log::Error(file, ": line ", lineNo, ": count: expected a whole number of 2 or more, not ",
                           ShortText(c.dump()));
                return false;
            }
            // Checked before the sum below, which then can't overflow: both terms are at most
            // 10,000,000.
            if (c.get<std::uint64_t>() > MaxRecordingFrames) {
                Log::Error(file, ": line ", lineNo, ": count ", c.get<std::uint64_t>(), " is more frames than a recording holds");
                return false;
            }
            count = static_cast<std::size_t>(c.get<std::uint64_t>());
        }
        // The limit applies to frames played, not lines: runs of 6,000,000 and 5,000,000 are
        // refused though they take two lines.
        if (replay->total + count > MaxRecordingFrames) {
            Log::Error(file, ": line ", lineNo, ": too many frames");
            return false;
        }
        replay->total += count;
        replay->frames.push_back(std::move(f));
        replay->counts.push_back(count);
    }
    // Only a file without any line is an error here; a header alone gives a replay that is
    // finished at once.
    if (lineNo == 0) {
        Log::Error(file, ": empty recording");
        return false;
    }
    replay_ = std::move(replay);
    return true;
}

// Becomes true once the last frame has been handed out, so already during the frame that plays it.
// Without a replay it is false.
bool Input::replayFinished() const { return replay_ && replay_->finished(); }

}  // namespace engine
