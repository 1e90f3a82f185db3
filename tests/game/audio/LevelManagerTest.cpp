// Each floor's music: the floor's track when it starts, silence on entering a boss arena, the
// boss theme when the fight begins.
#include <gtest/gtest.h>

#include "game/audio/AudioManager.h"
#include "game/audio/LevelManager.h"
#include "game/scenes/SceneLoadingFixture.h"

using scene_testing::Loader;

TEST(LevelManager, PlaysTheFloorsMusicThenFallsSilentAndPlaysTheBossTheme) {
    Loader f;
    f.Load(game::SceneId::Floor1);
    auto* level = f.w.world().FindObjectOfType<game::LevelManager>();
    ASSERT_NE(level, nullptr) << "Floor1 has its level manager";
    EXPECT_TRUE(f.w.Log().Contains("currentMusic Music/cursed_forest.ogg"));
    game::AudioManager* audio = game::AudioManager::instance();
    EXPECT_EQ(audio->currentMusic.path, "Music/cursed_forest.ogg");

    level->InBossArea();
    f.w.StepSeconds(3);
    EXPECT_LE(audio->audioSourceMusic.Get()->volume, 0) << "faded out";
    EXPECT_EQ(audio->currentMusic.path, "Music/cursed_forest.ogg");
    level->StartBossBattle();
    EXPECT_EQ(audio->currentMusic.path, level->bossMusic.path);
    EXPECT_EQ(level->bossMusic.path, "Music/boss_theme.ogg");
}

// Every floor of the tower has its level manager, named and played by its chapter, the
// floors that were built without one included.
TEST(LevelManager, EveryFloorPlaysItsChaptersTrackUnderItsChaptersName) {
    struct Case {
        game::SceneId floor;
        const char* name;
        const char* music;
    };
    const Case cases[] = {
        {game::SceneId::Floor2, "Cursed Forest", "Music/cursed_forest.ogg"},
        {game::SceneId::Floor3, "The Village", "Music/village.ogg"},
        {game::SceneId::Floor4, "The Clock Tower", "Music/clock_tower.ogg"},
        {game::SceneId::Floor5, "The Clock Tower", "Music/clock_tower.ogg"},
        {game::SceneId::Floor9, "Castle Entrance", "Music/castle_entrance.ogg"},
    };
    Loader f;
    for (const Case& c : cases) {
        f.Load(c.floor);
        auto* level = f.w.world().FindObjectOfType<game::LevelManager>();
        ASSERT_NE(level, nullptr) << engine::EnumName(c.floor);
        EXPECT_EQ(level->levelName, c.name) << engine::EnumName(c.floor);
        EXPECT_EQ(game::AudioManager::instance()->currentMusic.path, c.music) << engine::EnumName(c.floor);
    }
}
