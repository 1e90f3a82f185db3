// The chapters of the tower: the table's faults, the content's own table, and a level's load.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/platform/Localization.h"
#include "game/scenes/ChapterTable.h"
#include "game/scenes/LevelRepository.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/LevelScreen.h"

using game::ChapterTable;
using game::LevelId;
using game::SceneId;
using scene_testing::Loader;

namespace {
// The cases below lean on this entry's values: a second CursedForest, a second key cursed_forest
// and a second claim to floor 2 are faults because this entry holds them first. Change a value
// here and those cases and their expected messages must change with it.
const char* const Good =
    R"({ "levelId": "CursedForest", "key": "cursed_forest", "name": "Cursed Forest", "term": "ChapterCursedForest",
         "floors": [1, 2], "music": "Music/cursed_forest.ogg" })";

// Ends the lines with a newline and keeps their order, so a search at position 0 looks at the
// first error, and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}
}  // namespace

// One broken entry after a good one: the error names the file, the entry and the field, the
// broken entry is left out and the good one is kept.
TEST(ChapterTable, ABrokenEntryIsNamedWithItsFieldAndLeftOut) {
    struct Case {
        // The entry's JSON text, pasted as it stands into the chapters list after the good one.
        const char* entry;
        // A piece of the expected message, not the whole of it: it is searched for anywhere in the
        // joined errors.
        const char* error;
    };
    // An entry has a single fault, so the message can be put down to that field. Where the fault
    // lies elsewhere the entry asks for floor 3, which the good one doesn't have, so that a floor
    // wrongly kept would show.
    const Case cases[] = {
        {R"({ "levelId": "TheSwamp", "key": "swamp", "name": "S", "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         "chapter 2 (TheSwamp)\": field \"levelId\": \"TheSwamp\" is no level"},
        {R"({ "key": "village", "name": "V", "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         R"(chapter 2": field "levelId": missing)"},
        {R"({ "levelId": "CursedForest", "key": "forest2", "name": "F", "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         R"(field "levelId": a second entry for CursedForest)"},
        {R"({ "levelId": "TheVillage", "key": "The Village", "name": "V", "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         R"(field "key": "The Village" is no file name)"},
        {R"({ "levelId": "TheVillage", "key": "cursed_forest", "name": "V", "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         R"(field "key": "cursed_forest" is already Cursed Forest's)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": 3, "term": "T", "floors": [3], "music": "Music/a.ogg" })",
         R"(field "name": expected a text, found 3)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "", "floors": [3], "music": "Music/a.ogg" })",
         R"(field "term": must not be empty)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": [3], "music": "../a.ogg" })",
         R"(field "music": "../a.ogg" is no path inside content/)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "music": "Music/a.ogg" })",
         R"(field "floors": missing)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": 3, "music": "Music/a.ogg" })",
         R"(field "floors": expected a list, found 3)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": [], "music": "Music/a.ogg" })",
         R"(field "floors": a chapter has at least one floor)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": [244], "music": "Music/a.ogg" })",
         R"(field "floors": 244 is no floor number (1 to 243))"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": ["3"], "music": "Music/a.ogg" })",
         R"(field "floors": "3" is no floor number)"},
        {R"({ "levelId": "TheVillage", "key": "village", "name": "V", "term": "T", "floors": [3, 2], "music": "Music/a.ogg" })",
         R"(field "floors": floor 2 is already in Cursed Forest)"},
        {R"([1, 2])", R"(chapter 2": expected an object, found a list)"},
    };
    for (const Case& c : cases) {
        // A new list for the case, so a message left by the case before can't satisfy this one.
        std::vector<std::string> errors;
        // The good entry comes first, which makes the broken one the second. Entries are counted
        // from one in the messages, hence "chapter 2" below.
        auto root = engine::Json::parse(std::string(R"({ "chapters": [ )") + Good + ", " + c.entry + " ] }");
        ChapterTable table = ChapterTable::FromJson(root, "content/Chapters.json", errors);
        std::string all = Joined(errors);
        // rfind from position 0 can match at the very start or not at all, so this is a "starts
        // with" test. The closing quote is left off because the name may go on with the level, as
        // in "chapter 2 (TheSwamp)", or stop at the number when the level is missing.
        EXPECT_EQ(all.rfind("content/Chapters.json: object \"chapter 2", 0), 0u) << all;
        EXPECT_NE(all.find(c.error), std::string::npos) << c.entry << "\n" << all;
        // An assertion that stops the test, since the next line reads the first chapter.
        ASSERT_EQ(table.chapters().size(), 1u) << c.entry;
        EXPECT_EQ(table.chapters()[0].levelId, LevelId::CursedForest);
        // The [3, 2] case needs this most: floor 3 is free and read before floor 2 is found taken,
        // yet it must not stay behind when the entry is dropped.
        EXPECT_EQ(table.OfScene(SceneId::Floor3), nullptr) << "nothing of the broken entry is kept: " << c.entry;
    }
}

TEST(ChapterTable, AFileThatIsNoTableLeavesEveryFloorOutOfAChapter) {
    std::vector<std::string> errors;
    // Well-formed JSON with "chapter" for "chapters": the fault is in the table's shape, not in
    // the parsing, and it gives an empty table and a message.
    EXPECT_TRUE(ChapterTable::FromJson(engine::Json::parse(R"({ "chapter": [] })"), "x/Chapters.json", errors)
                    .chapters()
                    .empty());
    EXPECT_NE(Joined(errors).find("x/Chapters.json: expected { \"chapters\""), std::string::npos) << Joined(errors);
    // The same list serves both halves, so it is emptied before the second one fills it.
    errors.clear();
    // A file that can't be found is reported in the list like any other fault, and the caller
    // still gets a table it can ask, with no chapters in it.
    EXPECT_TRUE(ChapterTable::Read("/nonexistent/Chapters.json", errors).chapters().empty());
    EXPECT_NE(Joined(errors).find("/nonexistent/Chapters.json: missing"), std::string::npos) << Joined(errors);
}

// The tower as the game ships it: ten chapters in the catalogue's order over fourteen floors,
// every name translated, every track there, and the level screen's map in the same order.
TEST(ChapterTable, TheContentsTableCoversTheTowerInTheCataloguesOrder) {
    std::vector<std::string> errors;
    ChapterTable table = ChapterTable::Read(engine::ContentPaths::AssetFile(ChapterTable::File), errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    const auto& levels = game::LevelRepository::GetAllLevels();
    // The loop below reads both lists with one index, so a difference in length has to end the
    // test here.
    ASSERT_EQ(table.chapters().size(), levels.size());
    // Read by the catalogue's index in the loop below: a chapter added to the catalogue needs its
    // key here, at the same place.
    const std::vector<std::string> keys{"cursed_forest", "village", "clock_tower", "bridge", "cave", "mountains",
                                        "castle_entrance", "main_tower", "big_room", "beast_tower"};
    std::vector<int> floors;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const game::Chapter& c = table.chapters()[i];
        EXPECT_EQ(c.levelId, levels[i].levelId) << i;
        EXPECT_EQ(c.name, levels[i].levelName) << "the catalogue's English name";
        EXPECT_EQ(c.key, keys[i]);
        // The number is the place in the table counted from one: index 0 is chapter 1, index 9 is
        // chapter 10.
        EXPECT_EQ(c.number, static_cast<int>(i) + 1);
        EXPECT_TRUE(engine::ContentPaths::FileExists(engine::ContentPaths::AssetFile(c.music.path.str()))) << c.music.path.str();
        for (const char* language : {"English", "Spanish"}) {
            engine::Localization::SetLanguage(language);
            EXPECT_TRUE(engine::Localization::TryTranslate(c.term)) << c.term << " in " << language;
            EXPECT_TRUE(engine::Localization::TryTranslate("Chapter")) << language;
        }
        // Gathered chapter by chapter without sorting, so the comparison after the loop fails on a
        // gap, on a floor listed twice and on chapters out of climbing order.
        floors.insert(floors.end(), c.floors.begin(), c.floors.end());
    }
    // The language is shared static state and the loop leaves it on Spanish; it is put back before
    // anything else reads a text.
    engine::Localization::Reset();
    EXPECT_EQ(floors, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})) << "each floor once, climbing";
    EXPECT_EQ(table.OfScene(SceneId::Floor3)->levelId, LevelId::TheVillage);
    EXPECT_EQ(table.OfScene(SceneId::MainScreen), nullptr);
    // One past the fourteen floors: a scene that can be asked for, as the end of the game does,
    // but that belongs to no chapter.
    EXPECT_EQ(table.OfScene(SceneId::Floor15), nullptr);

    auto screen = engine::Resources::LoadTemplate(game::LevelScreen::ResourcePath, nullptr);
    ASSERT_TRUE(screen);
    // Points into the JSON that screen holds, so it is good for as long as screen is. It stays
    // null if the template has no LevelScreen component, which the assertion after the loop
    // catches.
    const engine::Json* points = nullptr;
    for (const engine::Json& component : (*screen)["components"])
        if (component["type"] == "LevelScreen") points = &component["fields"]["levelPoints"];
    ASSERT_TRUE(points && points->is_array());
    ASSERT_EQ(points->size(), levels.size()) << "a point per chapter";
    // The points are compared by place as well as by name: the same ten levels in another order
    // would fail.
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ((*points)[i]["levelId"], engine::EnumName(levels[i].levelId)) << "chapter " << i + 1 << "'s point";
}

// A level loads its first floor; a level of no chapter ends at the main screen without leaving
// the overlay up.
TEST(ChapterTable, ALevelLoadsItsFirstFloorAndAnyOtherEndsAtTheMainScreen) {
    struct Case {
        // A plain number, so that 266, which is no level, can stand among the cases; it is cast to
        // LevelId at the call.
        int level;
        const char* scene;
        const char* log;
    };
    const Case cases[] = {
        {static_cast<int>(LevelId::TheClockTower), "Floor4", "Floor title: Floor 4"},
        {266, "MainScreen", "No chapter is level 266"},
        {static_cast<int>(LevelId::MainTower), "Floor10", "Floor title: Floor 10"},
    };
    for (const Case& c : cases) {
        Loader f;
        // The start is neither a case's floor nor the main screen, so finding one of those active
        // proves that a load took place.
        f.Load(SceneId::Floor2);
        // The cast also picks the overload that takes a level and looks up its first floor, for
        // example TheClockTower to Floor4, over the one that takes a scene.
        f.helper->LoadScene(static_cast<LevelId>(c.level));
        f.w.StepSeconds(Loader::ArrivalSeconds);
        EXPECT_EQ(f.Active(), c.scene) << c.level;
        EXPECT_TRUE(f.w.Log().Contains(c.log)) << c.level << "\n" << f.w.Log().Dump();
        EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr) << c.level << ": not stuck";
    }
}
