/*
 * Runs the save system against real files in a temporary folder, from single values of a slot to
 * the state of whole objects. The fixture points the data root at a fresh folder before it asks
 * for the save system; a typical test then saves, loads through the same object and compares
 * values, files or log. Writing goes through a separate writer, so a direct look at the disk has
 * to wait for it first. The current slot is static and outlives a test, which is why the fixture
 * sets it back to Slot0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "game/scenes/SaveSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;
namespace fs = std::filesystem;

namespace {

// A data folder of its own for each test.
struct SaveFixture {
    // The process id keeps runs side by side apart and the counter keeps fixtures of one run
    // apart: the first folder's name ends in -0, the next in -1.
    fs::path root = fs::temp_directory_path() / ("nightspire-save-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(counter++));
    TestWorld w;
    SaveSystem* save = nullptr;
    SaveFixture() {
        fs::remove_all(root);
        DataFolder::SetRoot(root.string());
        SaveSystem::currentSlot = SlotId::Slot0;
        save = SaveSystem::instance();
        EXPECT_NE(save, nullptr) << w.Log().Dump();
    }
    ~SaveFixture() {
        DataFolder::SetRoot("");
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // On the disk once the writer is done with the folder.
    bool Exists(const std::string& rel) const {
        FileWriter::WaitFor(root.string());
        return fs::exists(root / rel);
    }
    // Static, so it is ready before the first fixture although root, which reads it, is declared
    // above.
    inline static int counter = 0;
};

class Door : public Component, public ISavableGameObject {
public:
    bool closed = false;
    int loads = 0;
    nrbf::Graph SaveState() override { return DoorData{closed}.ToGraph(DefaultLibraryName); }
    void LoadState(const nrbf::Graph& g) override {
        // A graph that holds no DoorData leaves closed as it was, yet the load is still counted.
        if (auto d = DoorData::FromGraph(g)) closed = d->isClosed;
        ++loads;
    }
    void OnLoadGame(const nrbf::Graph& g) override { LoadState(g); }
    nrbf::Graph OnSaveGame() override { return SaveState(); }
};

// Without savable the object gets an identifier but no Door, so closed is ignored and there is no
// state to save.
PersistentGameObject* SavableDoor(TestWorld& w, const std::string& id, bool closed, bool savable = true) {
    GameObject* go = w.Create("door " + id);
    auto* p = go->AddComponent<PersistentGameObject>();
    p->SetId(id);
    if (savable) go->AddComponent<Door>()->closed = closed;
    return p;
}

}  // namespace

TEST(SaveSystem, WithNoSlotFolderThereIsNoGame) {
    SaveFixture f;
    EXPECT_FALSE(f.save->HasGamesSaved());
    EXPECT_FALSE(f.save->HasOnlyOnGameSaved());
    auto slots = f.save->LoadSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (const auto& s : slots) EXPECT_FALSE(s.has_value());
    EXPECT_EQ(f.save->LoadCurrentScene(), SceneId::Floor1) << "the default";
    f.save->SetDefaultSlot();
    // The three slots are numbered 0 to 2, so 3 is one past the last.
    EXPECT_EQ(static_cast<int>(SaveSystem::currentSlot), 3) << "no slot at all";
}

TEST(SaveSystem, VariablesRoundTripInTheirSlotFiles) {
    SaveFixture f;
    f.save->SetCurrentSlot(SlotId::Slot2);
    // The 9 is a deaths count that must not come back: the 4 saved next is the one loaded.
    f.save->SaveGameData({95.5f, 300, 9, SceneId::Floor4});
    f.save->SaveDeathsNumber(4);
    EXPECT_TRUE(f.Exists("Slot2/1.dat"));
    EXPECT_TRUE(f.Exists("Slot2/2.dat"));
    EXPECT_TRUE(f.Exists("Slot2/3.dat"));
    EXPECT_TRUE(f.Exists("Slot2/4.dat"));
    // The folder can be listed directly because the Exists calls above have waited for the writer.
    for (const auto& entry : fs::directory_iterator(f.root / "Slot2"))
        EXPECT_NE(entry.path().extension(), ".tmp") << "written beside and renamed over: " << entry.path();
    auto d = f.save->LoadGameData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->currentSceneId, SceneId::Floor4);
    EXPECT_EQ(d->timePlaying, 95.5f);
    EXPECT_EQ(d->score, 300);
    EXPECT_EQ(d->deathsNumber, 4) << "the deaths come from their own file";
    EXPECT_TRUE(f.save->HasOnlyOnGameSaved());
    f.save->SetDefaultSlot();
    EXPECT_EQ(SaveSystem::currentSlot, SlotId::Slot2);
    EXPECT_TRUE(f.w.Log().Contains("Slot2/2.dat")) << "each file's path is logged";
}

TEST(SaveSystem, ANewGameInAnOccupiedSlotKeepsDeathsAndObjectFiles) {
    SaveFixture f;
    f.save->SaveGameData({500, 900, 0, SceneId::Floor9});
    f.save->SaveDeathsNumber(6);
    SavableDoor(f.w, "door1", true);
    f.save->SaveGameObjectsState();
    f.save->SaveGameData(GameData{});  // the slots screen's new game
    auto d = f.save->LoadGameData();
    EXPECT_EQ(d->currentSceneId, SceneId::Floor1);
    EXPECT_EQ(d->score, 0);
    EXPECT_EQ(d->deathsNumber, 6);
    EXPECT_TRUE(f.Exists("Slot0/door1.dat"));
}

TEST(SaveSystem, ADeletedGameLeavesAnEmptyFolderThatStillCounts) {
    SaveFixture f;
    f.save->SaveGameData({12, 34, 0, SceneId::Floor2});
    f.save->DeleteSaveGame(SlotId::Slot0);
    f.save->DeleteSaveGame(SlotId::Slot1);  // no folder: nothing happens
    EXPECT_TRUE(fs::is_directory(f.root / "Slot0"));
    EXPECT_TRUE(fs::is_empty(f.root / "Slot0"));
    EXPECT_TRUE(f.save->HasGamesSaved());
    auto d = f.save->LoadGameData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->currentSceneId, SceneId::Floor1);
    EXPECT_EQ(d->score, 0);
    EXPECT_EQ(d->timePlaying, 0);
    EXPECT_EQ(d->deathsNumber, 0);
}

TEST(SaveSystem, ObjectPassesSkipObjectsWithoutStateAndShareAnIdentifiersFile) {
    SaveFixture f;
    SavableDoor(f.w, "gate", false);
    SavableDoor(f.w, "gate", true);  // the same identifier: written last wins
    SavableDoor(f.w, "plain", true, false);
    f.save->SaveGameObjectsState();
    EXPECT_FALSE(f.Exists("Slot0/plain.dat"));
    auto doors = f.w.world().FindObjectsOfType<Door>();
    // Cleared by hand, so a true afterwards can only have come from the file.
    for (Door* d : doors) d->closed = false;
    f.save->LoadGameObjectsState();
    for (Door* d : doors) {
        EXPECT_TRUE(d->closed) << "both read the one file, written by the second";
        EXPECT_EQ(d->loads, 1);
    }
    f.save->loadState = true;  // the inspector trigger runs the pass on the next frame
    f.w.StepFrames(1);
    EXPECT_FALSE(f.save->loadState);
    // One load from the direct call and one from the trigger make 2.
    EXPECT_EQ(doors[0]->loads, 2);
}

TEST(SaveSystem, IdentifiersThatAreNotFileNamesAreRefused) {
    SaveFixture f;
    for (const char* bad : {"../escape", "a/b", "", "..", "c:\\x"}) {
        EXPECT_FALSE(f.save->WriteObject("Slot0", bad, nrbf::Graph::BoxedInt32(1))) << bad;
    }
    EXPECT_FALSE(fs::exists(f.root.parent_path() / "escape.dat"));
    EXPECT_EQ(f.w.Log().CountErrors(), 5u);
}

TEST(SaveSystem, ADamagedFileReadsAsTheDefaultWithAnError) {
    SaveFixture f;
    f.save->SaveScore(70);
    f.save->SaveTimePlaying(3);
    // Both writes must have landed: a late one would replace the damaged 2.dat, and 3.dat has to
    // exist to be copied.
    FileWriter::WaitFor(f.root.string());
    { std::ofstream(f.root / "Slot0" / "2.dat", std::ios::binary) << "not a save file"; }
    fs::copy_file(f.root / "Slot0" / "3.dat", f.root / "Slot0" / "4.dat");  // a time where deaths belong
    EXPECT_EQ(f.save->LoadScore(), 0);
    EXPECT_EQ(f.save->LoadDeathsNumber(), 0);
    EXPECT_EQ(f.save->LoadTimePlaying(), 3.0f);
    // One error for the unreadable score and one for the deaths file of the wrong type; the intact
    // time adds none.
    EXPECT_EQ(f.w.Log().CountErrors(), 2u) << f.w.Log().Dump();
    EXPECT_TRUE(f.w.Log().Contains("damaged"));
}
