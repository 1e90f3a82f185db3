#pragma once
// What the player sets in the options screen, kept in the data folder as settings.json and
// written through the storage layer's writer like the saves. Every option defaults to the game
// as it plays without a settings file, except muting and pausing when the window loses focus,
// which players expect on.
//
// A file read back is checked field by field: a bad value is named in an error line (file and
// field) and only that field takes its default. A file that does not parse is kept beside as
// settings.json.damaged and a fresh one is written.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(ScreenShake, int, On = 0, Reduced = 1, Off = 2)

struct GameSettings {
    static constexpr int CurrentVersion = 1;
    static constexpr const char* FileName = "settings.json";
    static constexpr int HeadlessLargestScale = 4;  // no screen to measure: the scales offered

    // ---- sound, in percent (steps of 10)
    int musicVolume = 100;
    int effectsVolume = 100;
    bool muteOnFocusLoss = true;
    // ---- display
    bool fullscreen = false;
    int windowScale = 0;  // whole multiples of the 640 x 360 view; 0: the largest that fits the window
    ScreenShake screenShake = ScreenShake::On;
    bool reducedFlashes = false;  // hits shown as an outline instead of a white flash
    int textSize = 100;           // dialogs, bubbles and menus: 100, 125 or 150 percent
    int hudSize = 100;
    // ---- play (a recording carries it: the pause menu coming up changes what the input does)
    bool pauseOnFocusLoss = true;
    // ---- assist: each changes play, so a recording carries it
    bool fullHealthRebirth = false;
    bool halfDamage = false;
    bool invincible = false;
    int gameSpeed = 100;  // percent of 1/60 s of game time each frame advances
    // ---- the key and controller bindings, as InputBindings reads and writes them
    nlohmann::json controls = nlohmann::json::object();

    bool operator==(const GameSettings&) const = default;

    // The settings in force for this run.
    static GameSettings& Current();

    // One option of the file and of the options screen: its allowed values in the order the
    // screen steps through them.
    struct Field {
        const char* name;     // the file's key
        const char* section;  // "Sound", "Display", "Play", "Assist"
        std::vector<int> values;
        std::function<int(const GameSettings&)> get;
        std::function<void(GameSettings&, int)> set;
        enum class Kind { Percent, Switch, Choice, Scale } kind;
        std::vector<const char*> choiceNames;  // Choice: the file's name of each value
        bool changesPlay = false;              // part of a recording's header
    };
    static const std::vector<Field>& Fields();
    static const Field* FindField(const std::string& name);
    // The values the screen offers now: the window scales that fit the display, all of the
    // others.
    static std::vector<int> AllowedValues(const Field& field);
    // Puts Current() in force: the volumes, the window, the game's speed. The rest is read
    // where it acts (the camera's shake, the hero's damage).
    static void Apply();
    // Told every frame whether the window is in front: muted while it is not, when the player
    // wants that.
    static void FollowWindowFocus(bool focused);

    nlohmann::json ToJson() const;
    // Reads what it can: each field that is missing keeps its default, each bad one (of the
    // wrong type, out of its values) takes its default and adds an error naming `file` and
    // the field. An unknown version is named too; the fields are still read.
    static GameSettings FromJson(const nlohmann::json& j, const std::string& file, std::vector<std::string>* errors);

    // The options that change play, as a recording's header carries them (name -> value).
    std::map<std::string, int> PlayOptions() const;
    // Sets them from a recording's header; an option the header lacks takes its default, so
    // an older recording replays the game it was made with.
    void SetPlayOptions(const std::map<std::string, int>& options);

    // ---- the file
    // <data folder>/settings.json, unless --settings names another.
    static std::string Path();
    static void SetPath(std::string path);  // empty: back to the data folder's
    // Reads the file into Current(); errors are logged, each naming the file. A missing file
    // gives the defaults. A file that does not parse is kept as <file>.damaged and replaced.
    static void Load();
    // The same without logging or replacing anything (the settings tool, tests).
    struct LoadResult;
    static LoadResult Read(const std::string& path);
    // Queues Current() for writing (the storage layer's writer).
    static void Save();
};

struct GameSettings::LoadResult {
    GameSettings settings;
    std::vector<std::string> errors;
    bool unreadable = false;  // there was a file, but it does not parse
};

}  // namespace game
