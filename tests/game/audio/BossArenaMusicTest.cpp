// The music of a boss arena: the boss theme once the fight starts, the floor's own track again
// once the boss is beaten.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentPaths.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LevelManager.h"
#include "game/bosses/BossArenaOpener.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/world/AreaBounds.h"
#include "game/world/BossAreaManager.h"

using namespace game;
using scene_testing::Loader;

namespace {
constexpr const char* BossTheme = "Music/boss_theme.ogg";

// Whether the music source plays the track at full volume.
bool Playing(AudioManager& audio, const std::string& path) {
    engine::AudioSource* music = audio.audioSourceMusic.Get();
    return music && music->clip.path == path && music->isPlaying() && music->GetVolume() >= audio.musicVolume;
}
}  // namespace

// Every floor with a boss arena, walked into its battle zone and then with the boss beaten.
TEST(BossArenaMusic, EachArenaSwitchesToTheBossThemeForTheFightAndBackToTheFloorsTrack) {
    for (SceneId floor : {SceneId::Floor3, SceneId::Floor5, SceneId::Floor8, SceneId::Floor11, SceneId::Floor14}) {
        SCOPED_TRACE(engine::EnumName(floor));
        Loader f;
        f.Load(floor);
        auto* level = f.w.world().FindObjectOfType<LevelManager>();
        auto* arena = f.w.world().FindObjectOfType<BossAreaManager>();
        auto* opener = f.w.world().FindObjectOfType<BossArenaOpener>();
        AudioManager* audio = AudioManager::instance();
        ASSERT_TRUE(level && arena && opener && audio && f.Hero() && arena->roomDoor);
        const std::string track = level->levelMusic.path;
        EXPECT_NE(track, BossTheme);
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::ContentPaths::AssetFile(track))) << track;
        EXPECT_TRUE(Playing(*audio, track)) << "the floor starts with its own track";

        BoundaryData battle = PlacedAt(arena->boundaryBossData, *arena->transform());
        // into the middle of the battle zone, on the floor line of the arena's door
        const float floorLine = arena->roomDoor->transform()->position().y;
        f.Hero()->UpdatePosition({(battle.boundaryX.min + battle.boundaryX.max) / 2, floorLine + 0.5f});
        auto bossTheme = [&] { return Playing(*audio, BossTheme); };
        EXPECT_TRUE(f.StepUntil(bossTheme, 6)) << "the fight plays the boss theme";
        EXPECT_TRUE(arena->inBossBattle);

        opener->FinalBossWasDestroyed();
        auto floorsTrack = [&] { return Playing(*audio, track); };
        EXPECT_TRUE(f.StepUntil(floorsTrack, 6)) << "the boss beaten, the floor's track comes back";
    }
}

// The opener asks the floor's level manager for the music after the fight, so a floor's track
// is named in one place; one set on the opener still wins, and with neither it falls silent.
TEST(BossArenaMusic, AfterTheFightTheOpenerPlaysTheLevelsTrackItsOwnOrSilence) {
    struct Case {
        const char* levelMusic;   // nullptr: no level manager
        const char* afterBattle;  // empty: none set
        const char* expected;     // nullptr: silence
    };
    const Case cases[] = {{"Music/cave.ogg", "", "Music/cave.ogg"},
                          {"Music/cave.ogg", "Music/village.ogg", "Music/village.ogg"},
                          {nullptr, "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levelMusic ? c.levelMusic : "no level") + " / " + c.afterBattle);
        testing_support::TestWorld w;
        engine::Audio::SetBackend(nullptr);
        AudioManager* audio = AudioManager::instance();
        ASSERT_NE(audio, nullptr);
        if (c.levelMusic) w.Spawn<LevelManager>("LevelManager")->levelMusic = engine::AudioClipRef{c.levelMusic};
        auto* opener = w.Spawn<BossArenaOpener>("ArenaOpener");
        opener->afterBattleMusic = engine::AudioClipRef{c.afterBattle};
        w.StepFrames(1);
        audio->PlayMusic(engine::AudioClipRef{BossTheme});
        w.StepSeconds(3);
        ASSERT_TRUE(Playing(*audio, BossTheme));

        opener->FinalBossWasDestroyed();
        w.StepSeconds(4);
        engine::AudioSource* music = audio->audioSourceMusic.Get();
        if (c.expected) {
            EXPECT_TRUE(Playing(*audio, c.expected)) << music->clip.path << " at " << music->GetVolume();
        } else {
            EXPECT_LE(music->GetVolume(), 0) << "silence";
        }
    }
}
