/*
 * Checks how settings are read from a damaged, missing or saved file, and which of them travel
 * with a recording. Read returns the settings together with its errors, Load fills the global
 * GameSettings::Current(), and Save writes that back out. Writes go through engine::FileWriter, so
 * a test must call Flush before it looks at the disk. The tests that touch the global settings or
 * the file hold a SettingsScope, which points the path into a temporary directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/FileWriter.h"
#include "game/core/GameSettings.h"

using game::GameSettings;
using game::ScreenShake;
namespace fs = std::filesystem;

namespace {

// The settings of the run are global: each test puts back what it found.
struct SettingsScope {
    // A copy, taken by the member initialiser before the constructor body or the test can change
    // the global settings.
    GameSettings saved = GameSettings::Current();
    // The process id keeps test processes running side by side out of each other's directory.
    // Within one process the name repeats, which is why the constructor empties the directory
    // first.
    fs::path dir = fs::path(::testing::TempDir()) / ("settings-" + std::to_string(::getpid()));
    SettingsScope() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        GameSettings::SetPath((dir / "settings.json").string());
    }
    // Flush has to come first: a write still queued could otherwise land after the directory is
    // removed. The error_code overload keeps a failed removal from throwing out of a destructor.
    ~SettingsScope() {
        engine::FileWriter::Flush();
        GameSettings::Current() = saved;
        GameSettings::SetPath("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it.
    void Write(const std::string& text) const { std::ofstream(dir / "settings.json") << text; }
    // A file that cannot be opened gives an empty string, so comparing with a non-empty text also
    // proves that the file exists.
    std::string Read(const std::string& name = "settings.json") const {
        std::stringstream s;
        s << std::ifstream(dir / name).rdbuf();
        return s.str();
    }
};

}  // namespace

// Each damaged or hand-edited file names the file and the field, and only that field falls
// back to its default; what else the file says still counts.
TEST(GameSettings, ABadFieldFallsBackAloneAndIsNamedWithItsFile) {
    struct Case {
        const char* name;
        const char* text;
        const char* field;  // named in the error
        // What the settings read as afterwards (the case's good fields are kept).
        int musicVolume;
        int effectsVolume;
        ScreenShake shake;
    };
    // Each text has one bad field, most beside a good one with a value other than its default. For
    // example, 75 falls back to 100 while effectsVolume stays 30, and version 7 is reported while
    // musicVolume 20 is still taken.
    const Case cases[] = {
        {"a volume of the wrong type", R"({"version":1,"musicVolume":"loud","effectsVolume":30})", "musicVolume", 100, 30,
         ScreenShake::On},
        {"a volume between the steps", R"({"version":1,"musicVolume":75,"effectsVolume":30})", "musicVolume", 100, 30,
         ScreenShake::On},
        {"a volume past 100", R"({"version":1,"musicVolume":110,"screenShake":"off"})", "musicVolume", 100, 100,
         ScreenShake::Off},
        {"a shake that is no choice", R"({"version":1,"musicVolume":40,"screenShake":"wobbly"})", "screenShake", 40, 100,
         ScreenShake::On},
        {"a switch written as a number", R"({"version":1,"invincible":1,"musicVolume":40})", "invincible", 40, 100,
         ScreenShake::On},
        {"an unknown version", R"({"version":7,"musicVolume":20})", "version", 20, 100, ScreenShake::On},
        {"no version", R"({"musicVolume":20})", "version", 20, 100, ScreenShake::On},
        {"bindings that are no object", R"({"version":1,"controls":[1,2],"effectsVolume":0})", "controls", 100, 0,
         ScreenShake::On},
        {"an option this game does not have", R"({"version":1,"colourFilter":"red","musicVolume":60})", "colourFilter", 60,
         100, ScreenShake::On},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsScope scope;
        scope.Write(c.text);
        GameSettings::LoadResult read = GameSettings::Read(GameSettings::Path());
        // Exactly one error: the good fields must raise none. The message guards front() because
        // this can also fail with an empty list.
        ASSERT_EQ(read.errors.size(), 1u) << (read.errors.empty() ? "" : read.errors.front());
        EXPECT_NE(read.errors[0].find(GameSettings::Path()), std::string::npos) << read.errors[0];
        // The name is looked for inside its quotes, so the same word elsewhere in the message does
        // not pass.
        EXPECT_NE(read.errors[0].find(std::string("\"") + c.field + "\""), std::string::npos) << read.errors[0];
        EXPECT_FALSE(read.unreadable);
        EXPECT_EQ(read.settings.musicVolume, c.musicVolume);
        EXPECT_EQ(read.settings.effectsVolume, c.effectsVolume);
        EXPECT_EQ(read.settings.screenShake, c.shake);
        // Matters most for the case that writes 1: a number must not be taken as true.
        EXPECT_FALSE(read.settings.invincible);
        // Loading it leaves the file as it is: the player may still mend it by hand.
        GameSettings::Load();
        // Without the flush, a rewrite queued by Load might not have reached the disk yet, and the
        // comparison would pass too early.
        engine::FileWriter::Flush();
        EXPECT_EQ(scope.Read(), c.text);
        EXPECT_FALSE(fs::exists(scope.dir / "settings.json.damaged"));
    }
}

TEST(GameSettings, AFileThatDoesNotParseIsKeptBesideAndANewOneWritten) {
    // An object cut off midway, valid JSON whose top level is an array, and bytes that are not
    // UTF-8. All three count as unreadable as a whole, unlike a file with one bad field.
    for (const char* text : {"{\"version\":1,\"musicVolume\":", "[1, 2, 3]", "\xff\xfe garbage"}) {
        SCOPED_TRACE(text);
        SettingsScope scope;
        scope.Write(text);
        // Must exist before Load, so that it catches the error logged there.
        engine::LogCapture capture;
        GameSettings::Load();
        engine::FileWriter::Flush();
        EXPECT_EQ(GameSettings::Current(), GameSettings{});
        EXPECT_EQ(scope.Read("settings.json.damaged"), text);
        // Reads the replacement from disk: it must be a valid file holding the defaults, not
        // merely a reset in memory.
        GameSettings::LoadResult fresh = GameSettings::Read(GameSettings::Path());
        EXPECT_TRUE(fresh.errors.empty()) << fresh.errors.front();
        EXPECT_EQ(fresh.settings, GameSettings{});
        bool named = false;
        for (const engine::LogLine& line : capture.Lines())
            named = named || (line.level == engine::LogLevel::Error && line.text.find(GameSettings::Path()) != std::string::npos);
        EXPECT_TRUE(named);
    }
}

TEST(GameSettings, WhatIsSavedReadsBackAndAMissingFileIsTheDefaults) {
    SettingsScope scope;
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Current(), GameSettings{});
    EXPECT_TRUE(GameSettings::Current().muteOnFocusLoss) << "on unless the player turns it off";
    EXPECT_TRUE(GameSettings::Current().pauseOnFocusLoss);
    EXPECT_FALSE(fs::exists(scope.dir / "settings.json")) << "nothing is written until something is set";

    // A reference to the global settings, so these edits are what Save writes and what the result
    // is compared with at the end.
    GameSettings& s = GameSettings::Current();
    s.musicVolume = 30;
    s.screenShake = ScreenShake::Reduced;
    s.gameSpeed = 70;
    s.halfDamage = true;
    s.controls = {{"buttons", {{"Jump", {"K"}}}}};
    GameSettings::Save();
    engine::FileWriter::Flush();
    GameSettings::LoadResult back = GameSettings::Read(GameSettings::Path());
    EXPECT_TRUE(back.errors.empty());
    EXPECT_EQ(back.settings, s);
}

// A recording carries the options that change play; one made before they existed replays
// the game without them, whatever the player has set.
TEST(GameSettings, PlayOptionsGoWithARecordingAndAnOlderOneReplaysWithout) {
    // Works on local objects alone, so no SettingsScope is needed.
    GameSettings mine;
    mine.invincible = true;
    mine.gameSpeed = 60;
    mine.musicVolume = 10;
    std::map<std::string, int> options = mine.PlayOptions();
    EXPECT_EQ(options.count("musicVolume"), 0u) << "a volume changes nothing the input does";
    GameSettings replay;
    replay.SetPlayOptions(options);
    EXPECT_TRUE(replay.invincible);
    EXPECT_EQ(replay.gameSpeed, 60);

    // An option absent from the map goes back to its default instead of keeping its value:
    // invincible from true to false, gameSpeed from 60 to 100. The volume is outside the play
    // options and stays at 10.
    mine.SetPlayOptions({});  // an older recording
    EXPECT_FALSE(mine.invincible);
    EXPECT_EQ(mine.gameSpeed, 100);
    EXPECT_TRUE(mine.pauseOnFocusLoss);
    EXPECT_EQ(mine.musicVolume, 10) << "not an option of play";
    // 55 is not rounded to the nearby 60, which is accepted above; the speed is the default 100.
    mine.SetPlayOptions({{"gameSpeed", 55}});  // no speed the game offers
    EXPECT_EQ(mine.gameSpeed, 100);
}
