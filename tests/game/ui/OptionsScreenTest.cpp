// The options screen as players reach it: from the main menu and the pause menu, with each
// input device, changing what it names at once and keeping it in the settings file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/storage/FileWriter.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSettings.h"
#include "game/ui/DialogUI.h"
#include "game/ui/MenuFixture.h"
#include "game/ui/OptionsScreen.h"

using game::GameSettings;
using game::OptionsScreen;
using menu_testing::Device;
using menu_testing::Menu;

namespace {

// The run's settings are global: put back as they were, the file in a folder of the test's own.
struct SettingsScope {
    GameSettings saved = GameSettings::Current();
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                 ("options-test-settings-" + std::to_string(::getpid()) + ".json");
    SettingsScope() {
        std::filesystem::remove(file);
        GameSettings::SetPath(file.string());
        GameSettings::Current() = GameSettings{};
        GameSettings::Apply();
    }
    ~SettingsScope() {
        engine::FileWriter::Flush();
        GameSettings::Current() = saved;
        GameSettings::Apply();
        GameSettings::SetPath("");
        std::filesystem::remove(file);
    }
};

float MusicVoiceVolume() {
    engine::AudioSource* music = game::AudioManager::instance()->audioSourceMusic.Get();
    return music && music->voice() ? engine::Audio::Silent()->VolumeOf(music->voice()) : -1.0f;
}

bool AnyDialogShown(Menu& m) {
    for (game::DialogUI* d : m.w.world().ObjectsOfType<game::DialogUI>())
        if (d->IsShown()) return true;
    return false;
}

}  // namespace

// Each device opens it from the main menu and changes the music volume: the music already
// playing follows at once, a click is heard at the effects volume, and Back keeps the change
// in the settings file and gives the main menu its focus back without asking to exit.
TEST(OptionsScreen, EachDeviceChangesTheMusicVolumeOfTheMixerAndBackKeepsIt) {
    for (Device d : {Device::Keyboard, Device::Controller, Device::Mouse}) {
        SCOPED_TRACE(menu_testing::DeviceName(d));
        SettingsScope scope;
        GameSettings::Current().effectsVolume = 50;
        GameSettings::Apply();
        Menu m;
        m.OpenMenu();
        m.w.StepSeconds(1);
        const float full = MusicVoiceVolume();
        ASSERT_GT(full, 0) << "the menu's music plays";
        ASSERT_TRUE(m.Press(d, "OptionsButton"));
        ASSERT_NE(OptionsScreen::Live(), nullptr);
        EXPECT_FALSE(m.Button("NewGameButton")->CanPress()) << "the menu under it is blocked";

        const std::size_t heard = engine::Audio::Silent()->played.size();
        if (d == Device::Mouse) {
            ASSERT_TRUE(m.Press(d, "musicVolume"));  // a touch steps on, round from 100 % to 0 %
        } else {
            m.Tap(d, d == Device::Keyboard ? "Down" : "dpdown");
            ASSERT_EQ(m.Focused(), m.Button("musicVolume"));
            m.Tap(d, d == Device::Keyboard ? "Left" : "dpleft");
            m.Tap(d, d == Device::Keyboard ? "Left" : "dpleft");
        }
        const int expected = d == Device::Mouse ? 0 : 80;
        EXPECT_EQ(GameSettings::Current().musicVolume, expected);
        EXPECT_NEAR(MusicVoiceVolume(), full * static_cast<float>(expected) / 100.0f, 1e-5f);
        ASSERT_GT(engine::Audio::Silent()->played.size(), heard) << "the slider is heard as it moves";
        const auto& click = engine::Audio::Silent()->played.back();
        EXPECT_EQ(click.clip, "Sounds/click.wav");
        EXPECT_NEAR(click.volume, game::AudioManager::instance()->sfxVolume * 0.5f, 1e-5f);

        if (d == Device::Mouse) ASSERT_TRUE(m.Press(d, "Back"));
        else m.Tap(d, d == Device::Keyboard ? "Escape" : "b");
        m.w.StepFrames(2);
        EXPECT_EQ(OptionsScreen::Live(), nullptr);
        EXPECT_FALSE(AnyDialogShown(m)) << "the Back that closed it asks nothing of the menu";
        EXPECT_TRUE(m.Button("NewGameButton")->CanPress());
        engine::FileWriter::Flush();
        GameSettings::LoadResult kept = GameSettings::Read(scope.file.string());
        EXPECT_TRUE(kept.errors.empty());
        EXPECT_EQ(kept.settings.musicVolume, expected);
    }
}

// Over the pause menu: its pages step with Right, an assist option applies at once, and Back
// closes only the options screen, leaving the game paused.
TEST(OptionsScreen, FromThePauseMenuBackReturnsToItAndTheGameStaysPaused) {
    SettingsScope scope;
    Menu m;
    m.SaveGame(game::SlotId::Slot0, game::SceneId::Floor1);
    m.Load(game::SceneId::Floor1);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    m.Pause(Device::Keyboard);
    ASSERT_TRUE(game::PauseMenu::instance()->IsOpen());
    ASSERT_TRUE(m.Press(Device::Keyboard, "Options"));
    OptionsScreen* screen = OptionsScreen::Live();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(m.Focused(), screen->pageButton.Get());
    m.Tap(Device::Keyboard, "Right");
    m.Tap(Device::Keyboard, "Right");
    EXPECT_EQ(screen->page(), 2);
    EXPECT_FALSE(m.Button("musicVolume")) << "only the page's rows are up";
    ASSERT_TRUE(m.Press(Device::Keyboard, "gameSpeed"));
    EXPECT_EQ(GameSettings::Current().gameSpeed, 90);
    EXPECT_DOUBLE_EQ(m.w.world().gameSpeed(), 0.9);

    m.Tap(Device::Keyboard, "Escape");
    EXPECT_EQ(OptionsScreen::Live(), nullptr);
    EXPECT_TRUE(game::PauseMenu::instance()->IsOpen()) << "the same Escape does not also resume";
    m.w.StepFrames(2);
    m.Tap(Device::Keyboard, "Escape");
    EXPECT_FALSE(game::PauseMenu::instance()->IsOpen());
}

// Away from the window the game is silent, music already playing included, unless the player
// turned that off; back in front it plays at the volumes set.
TEST(OptionsScreen, MuteOnFocusLossSilencesWhatPlaysUntilTheWindowIsBack) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        SettingsScope scope;
        GameSettings::Current().muteOnFocusLoss = on;
        GameSettings::Current().musicVolume = 50;
        GameSettings::Apply();
        Menu m;
        m.OpenMenu();
        m.w.StepSeconds(1);
        const float playing = MusicVoiceVolume();
        ASSERT_GT(playing, 0);
        GameSettings::FollowWindowFocus(false);
        EXPECT_FLOAT_EQ(MusicVoiceVolume(), on ? 0.0f : playing);
        game::AudioManager::instance()->PlaySfx(engine::AudioClipRef{"Sounds/click.wav"});
        EXPECT_FLOAT_EQ(engine::Audio::Silent()->played.back().volume,
                        on ? 0.0f : game::AudioManager::instance()->audioSourceSfx.Get()->volume);
        GameSettings::FollowWindowFocus(true);
        EXPECT_FLOAT_EQ(MusicVoiceVolume(), playing);
    }
}

// Losing the window's focus in play opens the pause menu, unless the player turned that off.
TEST(OptionsScreen, PauseOnFocusLossOpensThePauseMenuInPlayOnlyWhenOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        SettingsScope scope;
        GameSettings::Current().pauseOnFocusLoss = on;
        Menu m;
        m.SaveGame(game::SlotId::Slot0, game::SceneId::Floor1);
        m.Load(game::SceneId::Floor1);
        ASSERT_TRUE(m.InPlayOn("Floor1"));
        m.w.Input().WindowFocusEvent(false);
        m.w.StepFrames(2);
        EXPECT_EQ(game::PauseMenu::instance()->IsOpen(), on);
        m.w.Input().WindowFocusEvent(true);
    }
}
