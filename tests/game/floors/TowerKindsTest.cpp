// Every one of the 23 enemy kinds on at least two floors of the tower, in two halves read
// apart: placed on the floors' maps (content/Scenes/FloorN.tmj), and met by the hero, come into
// the camera's view on the recorded session (tests/fixtures/TowerRun.rec, TowerRunTest.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/content/ContentReader.h"
#include "game/floors/TowerSession.h"

using engine::Json;

namespace {

const std::string Content = NIGHTSPIRE_CONTENT_DIR;
const char* const Session = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/TowerRun.rec";

// Each is placed as the template Enemies/<Kind>, whose controller is <Kind>Controller.
const char* const Kinds[] = {
    "Skeleton",    "Zombie",        "VampireBat",     "Eyeball",        "Slime",          "Soldier",
    "Wolf",        "CarnivorousPlant", "GhostSkeleton", "GhostlyEyeball", "SkeletonSoldier", "SkeletonSoldierShield",
    "ParasiteZombie", "FishMan",    "HellHound",      "WolfMan",        "DemonHead",      "HellOwl",
    "FlyDemon",    "DarkKnight",    "LanceKnight",    "DarkAxeKnight",  "LightAxeKnight",
};

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    Json j = Json::parse(in, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << path << " is not JSON";
    return j;
}

// The templates a map places, and the enemies its spawners make: named by the placement (a
// property such as enemyToSpawn) or by the spawner's own template (Enemies/Spawners/<Name>).
std::set<std::string> PlacedTemplates(const Json& map) {
    std::set<std::string> placed;
    if (!map.is_object() || !map.contains("layers")) return placed;
    for (const Json& layer : map["layers"]) {
        if (!layer.contains("objects")) continue;
        for (const Json& o : layer["objects"]) {
            if (!o.contains("type") || !o["type"].is_string()) continue;
            const std::string type = o["type"];
            placed.insert(type);
            if (o.contains("properties") && o["properties"].is_array())
                for (const Json& p : o["properties"])
                    if (p.contains("value") && p["value"].is_string()) placed.insert(p["value"].get<std::string>());
            const std::string file = Content + "/Resources/" + type + ".json";
            if (type.rfind("Enemies/", 0) != 0 || !std::filesystem::exists(file)) continue;
            const std::string text = ReadJson(file).dump();
            if (text.find("EnemySpawnerController") == std::string::npos) continue;
            for (const std::string kind : Kinds) {
                const std::string path = std::string("Enemies/").append(kind);
                if (text.find('"' + path + '"') != std::string::npos) placed.insert(path);
            }
        }
    }
    return placed;
}

void ExpectEachKindOnTwoFloors(const std::map<std::string, std::set<int>>& floorsOf, const char* how) {
    for (const char* kind : Kinds) {
        auto it = floorsOf.find(kind);
        const std::size_t n = it == floorsOf.end() ? 0 : it->second.size();
        std::string list;
        if (n) for (int f : it->second) list += " Floor" + std::to_string(f);
        EXPECT_GE(n, 2u) << kind << " is " << how << " on " << n << " floor(s):" << list;
    }
}

}  // namespace

// ---- the map half
TEST(TowerKinds, EveryKindIsPlacedOnTheMapsOfTwoFloors) {
    std::map<std::string, std::set<int>> floorsOf;
    for (int n = 1; n <= tower_session::LastFloor; ++n) {
        const std::string file = Content + "/Scenes/Floor" + std::to_string(n) + ".tmj";
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        for (const std::string& t : PlacedTemplates(ReadJson(file)))
            if (t.rfind("Enemies/", 0) == 0) floorsOf[t.substr(8)].insert(n);
    }
    ExpectEachKindOnTwoFloors(floorsOf, "placed");
}

// The table above names the kinds as the session's floor lines do: each template's controller.
TEST(TowerKinds, EachKindsTemplateHasItsKindsController) {
    for (const std::string kind : Kinds) {
        const Json t = ReadJson(Content + "/Resources/Enemies/" + kind + ".json");
        const std::string controller = '"' + kind + "Controller\"";
        EXPECT_NE(t.dump().find(controller), std::string::npos) << kind;
    }
}

// ---- the session half
TEST(TowerKinds, EveryKindIsMetOnTwoFloorsOfTheRecordedSession) {
    ASSERT_TRUE(std::filesystem::exists(Session)) << Session << ": record it (see TowerRunTest.cpp)";
    menu_testing::Menu m;
    ASSERT_TRUE(m.StartReplay(Session)) << Session;
    const tower_session::Session s = tower_session::Play(m, false);
    EXPECT_EQ(s.floors.size(), static_cast<std::size_t>(tower_session::LastFloor)) << s.failure;
    std::map<std::string, std::set<int>> floorsOf;
    for (const floor_runs::FloorReport& r : s.floors)
        for (const std::string& k : r.kinds) floorsOf[k].insert(r.floor);
    ExpectEachKindOnTwoFloors(floorsOf, "met");
}
