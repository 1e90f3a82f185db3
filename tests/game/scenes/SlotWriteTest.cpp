// A slot save that cannot finish leaves what was saved before as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "game/scenes/SaveSystem.h"
#include "support/TestWorld.h"

using namespace game;
namespace fs = std::filesystem;

// Saves a slot once in full, then again with one file blocked, and reads the slot back. The block
// sits on the score, so a save that replaced files one by one could already have put the new scene
// in place.
TEST(SlotWrite, AFailedSlotSaveReplacesNoneOfItsFiles) {
    fs::path root = fs::temp_directory_path() / ("nightspire-slotwrite-" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::DataFolder::SetRoot(root.string());
    {
        // The inner block ends the world before the data root is reset and the folder deleted.
        testing_support::TestWorld w;
        SaveSystem* save = SaveSystem::instance();
        ASSERT_NE(save, nullptr);
        GameData before;
        before.currentSceneId = SceneId::Floor2;
        before.score = 100;
        before.timePlaying = 30;
        engine::FileWriter::Flush();  // what earlier tests left queued
        ASSERT_TRUE(save->SaveGameData(SlotId::Slot1, before));
        // The first save must be on the disk before the block is set up, or its own score file
        // would fail too.
        ASSERT_TRUE(engine::FileWriter::Flush());
        // The score's temporary file cannot be made (a folder holds its name).
        const fs::path blocked = engine::DataFolder::TemporaryPath((root / "Slot1" / "2.dat").string());
        // A file can't be opened for writing where a folder has the same path, so just this one
        // write fails.
        fs::create_directories(blocked);
        GameData after = before;
        after.currentSceneId = SceneId::Floor5;
        after.score = 900;
        after.timePlaying = 99;
        // True only means the save was queued; the failure shows up at the flush.
        EXPECT_TRUE(save->SaveGameData(SlotId::Slot1, after)) << "handed to the writer";
        EXPECT_FALSE(engine::FileWriter::Flush()) << "the writer's failure comes back to the game thread";
        EXPECT_TRUE(w.Log().Contains("A save failed: couldn't write " + (root / "Slot1" / "2.dat").string()))
            << w.Log().Dump();
        // Removed before the listing below, which would otherwise find the blocking folder itself.
        fs::remove_all(blocked);
        std::optional<GameData> read = save->LoadGameData(SlotId::Slot1);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->currentSceneId, SceneId::Floor2) << "the scene written before the failure is not in place";
        EXPECT_EQ(read->score, 100);
        EXPECT_FLOAT_EQ(read->timePlaying, 30);
        for (const auto& entry : fs::directory_iterator(root / "Slot1"))
            EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left: " << entry.path();
    }
    engine::DataFolder::SetRoot("");
    fs::remove_all(root);
}
