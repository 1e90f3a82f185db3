/*
 * Keeps the player's options in one table of fields, and reads, checks, writes and applies them.
 * Each row turns its member into an int and back, so the file, the options screen and a
 * recording's header share one list of values. Load goes through Read and FromJson into Current();
 * Save goes from Current() through ToJson to the writer. Load only fills Current(): Apply has to
 * run afterwards for the volumes, the window and the speed to change. The controls object is
 * carried whole, outside the table.
 */
#include "game/core/GameSettings.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"

namespace game {

namespace {

using Json = nlohmann::json;
using Kind = GameSettings::Field::Kind;

// A settings file is a few hundred bytes; the bindings make it a few kilobytes at most.
constexpr std::size_t MaxSettingsBytes = 256 * 1024;

// An empty string means no override. It is returned by reference so that SetPath can write what
// Path reads.
std::string& PathOverride() {
    static std::string path;
    return path;
}

// Presents a bool as the ints 0 and 1, so switches pass through the same value checks as numbers;
// any non-zero int sets it.
GameSettings::Field Switch(const char* name, const char* section, bool GameSettings::*member, bool play = false) {
    return {name,    section, {0, 1}, [member](const GameSettings& s) { return s.*member ? 1 : 0; },
            [member](GameSettings& s, int v) { s.*member = v != 0; }, Kind::Switch, {}, play};
}

GameSettings::Field Number(const char* name, const char* section, int GameSettings::*member, std::vector<int> values,
                           Kind kind, bool play = false) {
    return {name, section, std::move(values), [member](const GameSettings& s) { return s.*member; },
            [member](GameSettings& s, int v) { s.*member = v; }, kind, {}, play};
}

// Both ends are included when the step lands on them: Steps(100, 60, -10) gives 100, 90, 80, 70,
// 60. The step must not be 0, or the loop would not advance.
std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> v;
    for (int x = from; step > 0 ? x <= to : x >= to; x += step) v.push_back(x);
    return v;
}

// Joins the values for an error line, with "or" before the last: textSize gives "100, 125 or 150",
// a switch "false or true".
std::string ValueList(const GameSettings::Field& f) {
    std::string out;
    for (std::size_t i = 0; i < f.values.size(); ++i) {
        out += i == 0 ? "" : (i + 1 == f.values.size() ? " or " : ", ");
        if (f.kind == Kind::Switch) out += f.values[i] ? "true" : "false";
        else if (f.kind == Kind::Choice) out += std::string("\"") + f.choiceNames[i] + "\"";
        else out += std::to_string(f.values[i]);
    }
    return out;
}

Json ValueToJson(const GameSettings::Field& f, int v) {
    if (f.kind == Kind::Switch) return v != 0;
    if (f.kind == Kind::Choice) {
        // The names run parallel to the values, so a value's position picks its name; a value
        // outside the list is written under the first name.
        auto it = std::find(f.values.begin(), f.values.end(), v);
        return f.choiceNames[it == f.values.end() ? 0 : it - f.values.begin()];
    }
    return v;
}

// The value the file gives the field, when it is one of the field's values.
std::optional<int> ValueFromJson(const GameSettings::Field& f, const Json& j) {
    // Stays empty when the JSON type does not suit the kind: a switch takes only true or false, so
    // a 1 in the file is refused.
    std::optional<int> v;
    if (f.kind == Kind::Switch) {
        if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    } else if (f.kind == Kind::Choice) {
        if (j.is_string())
            for (std::size_t i = 0; i < f.choiceNames.size(); ++i)
                if (j.get<std::string>() == f.choiceNames[i]) v = f.values[i];
    } else if (std::optional<long long> n = engine::CheckedInteger(j)) {
        v = static_cast<int>(*n);
    }
    // The right type is not enough: 55 for musicVolume is an integer but not a step of 10, so it
    // counts as bad.
    if (v && std::find(f.values.begin(), f.values.end(), *v) == f.values.end()) return std::nullopt;
    return v;
}

}  // namespace

GameSettings& GameSettings::Current() {
    static GameSettings current;
    return current;
}

const std::vector<GameSettings::Field>& GameSettings::Fields() {
    // Built once on first use and not changed afterwards, so the pointers FindField hands out stay
    // valid. A new option needs a row here to be saved, read and checked.
    static const std::vector<Field> fields = [] {
        std::vector<Field> f;
        f.push_back(Number("musicVolume", "Sound", &GameSettings::musicVolume, Steps(0, 100, 10), Kind::Percent));
        f.push_back(Number("effectsVolume", "Sound", &GameSettings::effectsVolume, Steps(0, 100, 10), Kind::Percent));
        f.push_back(Switch("muteOnFocusLoss", "Sound", &GameSettings::muteOnFocusLoss));
        f.push_back(Switch("fullscreen", "Display", &GameSettings::fullscreen));
        f.push_back(Number("windowScale", "Display", &GameSettings::windowScale, Steps(0, 12, 1), Kind::Scale));
        // The names must keep the order of the values: "reduced" is second because 1 is.
        f.push_back({"screenShake", "Display", {0, 1, 2},
                     [](const GameSettings& s) { return static_cast<int>(s.screenShake); },
                     [](GameSettings& s, int v) { s.screenShake = static_cast<ScreenShake>(v); }, Kind::Choice,
                     {"on", "reduced", "off"}});
        f.push_back(Switch("reducedFlashes", "Display", &GameSettings::reducedFlashes));
        f.push_back(Number("textSize", "Display", &GameSettings::textSize, {100, 125, 150}, Kind::Percent));
        f.push_back(Number("hudSize", "Display", &GameSettings::hudSize, {100, 125, 150}, Kind::Percent));
        f.push_back(Switch("pauseOnFocusLoss", "Play", &GameSettings::pauseOnFocusLoss, true));
        f.push_back(Switch("fullHealthRebirth", "Assist", &GameSettings::fullHealthRebirth, true));
        f.push_back(Switch("halfDamage", "Assist", &GameSettings::halfDamage, true));
        f.push_back(Switch("invincible", "Assist", &GameSettings::invincible, true));
        f.push_back(Number("gameSpeed", "Assist", &GameSettings::gameSpeed, Steps(100, 60, -10), Kind::Percent, true));
        return f;
    }();
    return fields;
}

const GameSettings::Field* GameSettings::FindField(const std::string& name) {
    for (const Field& f : Fields())
        if (name == f.name) return &f;
    return nullptr;
}

namespace {
// Null without a world, without a renderer or when headless, so callers need a single check before
// they touch the window.
engine::Window* GameWindow() {
    engine::World* world = engine::World::CurrentOrNull();
    engine::Renderer2D* renderer = world ? world->GetModule<engine::Renderer2D>() : nullptr;
    return renderer && !renderer->window().headless() ? &renderer->window() : nullptr;
}
}  // namespace

std::vector<int> GameSettings::AllowedValues(const Field& field) {
    if (field.kind != Kind::Scale) return field.values;
    // "Fit" and each whole multiple of the view that fits the screen (a headless run: up to 4).
    engine::Window* window = GameWindow();
    int largest = window ? window->LargestScaleThatFits(engine::UiElement::ViewWidth, engine::UiElement::ViewHeight)
                         : HeadlessLargestScale;
    std::vector<int> values;
    // The 0 for "Fit" passes along with the scales: a largest of 3 leaves 0, 1, 2, 3. A file may
    // still hold a bigger scale, since reading checks against the full list up to 12.
    for (int v : field.values)
        if (v <= largest) values.push_back(v);
    return values;
}

void GameSettings::Apply() {
    const GameSettings& s = Current();
    engine::Audio::SetGroupVolume(engine::AudioGroup::Music, static_cast<float>(s.musicVolume) / 100.0f);
    engine::Audio::SetGroupVolume(engine::AudioGroup::Effects, static_cast<float>(s.effectsVolume) / 100.0f);
    engine::UiText::SetTextSizeScale(static_cast<float>(s.textSize) / 100.0f);
    engine::World* world = engine::World::CurrentOrNull();
    // The volumes and the text size need no world and are set by now; speed and window take effect
    // only in a call made while a world exists.
    if (!world) return;
    world->SetGameSpeed(static_cast<double>(s.gameSpeed) / 100.0);
    if (engine::Window* window = GameWindow()) {
        window->SetFullscreen(s.fullscreen);
        // Scale 0 makes no SetScale call, so going back to it leaves the window at the size it
        // has.
        if (s.windowScale > 0)
            window->SetScale(s.windowScale, engine::UiElement::ViewWidth, engine::UiElement::ViewHeight);
    }
}

void GameSettings::FollowWindowFocus(bool focused) {
    // The mute is worked out afresh on each call, so turning the option off while the window is
    // behind brings the sound back on the next one.
    engine::Audio::SetMuted(Current().muteOnFocusLoss && !focused);
}

Json GameSettings::ToJson() const {
    Json j = {{"version", CurrentVersion}};
    // Switches and choices are written in their readable form, such as true or "reduced", which is
    // the form ValueFromJson expects back.
    for (const Field& f : Fields()) j[f.name] = ValueToJson(f, f.get(*this));
    j["controls"] = controls;
    return j;
}

GameSettings GameSettings::FromJson(const Json& j, const std::string& file, std::vector<std::string>* errors) {
    // Starting from the defaults means a missing field needs no handling, and the early return
    // below still hands back a complete set.
    GameSettings s;
    auto error = [&](const std::string& field, const std::string& what) {
        if (errors) errors->push_back(file + ": field \"" + field + "\": " + what);
    };
    if (!j.is_object()) {
        if (errors) errors->push_back(file + ": not a settings file (expected an object, found " + engine::QuoteJson(j) + ")");
        return s;
    }
    if (!j.contains("version")) {
        error("version", "missing (this game writes version " + std::to_string(CurrentVersion) + ")");
    } else if (std::optional<long long> v = engine::CheckedInteger(j["version"]); !v || *v != CurrentVersion) {
        error("version", engine::QuoteJson(j["version"]) + " is not a version this game reads (" +
                             std::to_string(CurrentVersion) + "); what can be read still is");
    }
    for (const Field& f : Fields()) {
        if (!j.contains(f.name)) continue;
        if (std::optional<int> v = ValueFromJson(f, j[f.name])) {
            f.set(s, *v);
        } else {
            f.set(s, f.get(GameSettings{}));
            error(f.name, engine::QuoteJson(j[f.name]) + " is not one of " + ValueList(f) + "; the default " +
                              ValueToJson(f, f.get(GameSettings{})).dump() + " is used");
        }
    }
    if (j.contains("controls")) {
        if (j["controls"].is_object()) s.controls = j["controls"];
        else error("controls", engine::QuoteJson(j["controls"]) + " is not an object; the default bindings are used");
    }
    // Unknown keys are reported but stored nowhere, so the next Save writes the file without them.
    for (const auto& [key, value] : j.items())
        if (key != "version" && key != "controls" && !FindField(key))
            error(engine::ShortText(key), "no such option (left out)");
    return s;
}

std::map<std::string, int> GameSettings::PlayOptions() const {
    std::map<std::string, int> out;
    for (const Field& f : Fields())
        if (f.changesPlay) out[f.name] = f.get(*this);
    return out;
}

void GameSettings::SetPlayOptions(const std::map<std::string, int>& options) {
    const GameSettings defaults;
    for (const Field& f : Fields()) {
        if (!f.changesPlay) continue;
        auto it = options.find(f.name);
        // Header values must be in the field's list too: a gameSpeed of 65 falls back to 100 just
        // as a missing entry does. Options that don't change play keep what the player set.
        bool known = it != options.end() && std::find(f.values.begin(), f.values.end(), it->second) != f.values.end();
        f.set(*this, known ? it->second : f.get(defaults));
    }
}

std::string GameSettings::Path() {
    if (!PathOverride().empty()) return PathOverride();
    return engine::DataFolder::Root() + "/" + FileName;
}

void GameSettings::SetPath(std::string path) { PathOverride() = std::move(path); }

GameSettings::LoadResult GameSettings::Read(const std::string& path) {
    LoadResult result;
    std::error_code ec;
    // With an error code passed, a failed check returns false instead of throwing, so it also ends
    // in the defaults.
    if (!std::filesystem::exists(path, ec)) return result;  // first run: the defaults
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = engine::DataFolder::ReadFile(path, MaxSettingsBytes, &error);
    // The unreadable flag stays false here, so Load logs the error and leaves the file where it is
    // instead of renaming and replacing it.
    if (!bytes) {
        result.errors.push_back(error.empty() ? path + ": could not be read" : error);
        return result;
    }
    std::string text(bytes->begin(), bytes->end());
    std::optional<Json> j = engine::ParseJsonText(text, &error);
    if (!j || !j->is_object()) {
        // Set only for text that does not parse or whose top level is not an object. Single bad
        // fields leave it false, and Load then does not rewrite the file.
        result.unreadable = true;
        result.errors.push_back(path + (j ? ": is not a settings file (expected an object, found " + engine::QuoteJson(*j) + ")"
                                          : ": does not parse (" + error + ")") +
                                "; the defaults are used");
        return result;
    }
    result.settings = FromJson(*j, path, &result.errors);
    return result;
}

void GameSettings::Load() {
    const std::string path = Path();
    LoadResult read = Read(path);
    for (const std::string& e : read.errors) engine::Log::Error(e);
    Current() = read.settings;
    if (read.unreadable) {
        // Kept for whoever wants to see what went wrong; the new file replaces it only beside.
        std::error_code ec;
        std::filesystem::rename(path, path + ".damaged", ec);
        if (ec) engine::Log::Error("Couldn't keep the damaged settings file ", path, " as ", path, ".damaged: ", ec.message());
        else engine::Log::Info("The damaged settings file is kept as ", path, ".damaged");
        // Writes only after the rename has worked; otherwise the fresh file would go over the
        // damaged one, which is still at the same path.
        if (!ec) Save();
    }
}

void GameSettings::Save() {
    // The text is made at the time of the call, so later changes to Current() need another Save to
    // reach the file.
    std::string text = Current().ToJson().dump(2) + "\n";
    engine::FileWriter::Write({{Path(), std::vector<std::uint8_t>(text.begin(), text.end())}});
}

}  // namespace game
