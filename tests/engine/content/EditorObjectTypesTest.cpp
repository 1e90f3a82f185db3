// The level editor's view of placed objects: an object type per template, with the fields a map
// may set on it under the names the map loader reads, filled with the template's own values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/EditorTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "support/TestWorld.h"

using engine::EditorTypes;
using engine::Json;
using engine::TypeRegistry;

namespace {

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Every property name of an object type.
std::map<std::string, std::set<std::string>> PropertyNames(const Json& types) {
    std::map<std::string, std::set<std::string>> names;
    for (const Json& t : types) {
        auto& own = names[t["name"]];
        for (const Json& p : t["properties"]) own.insert(p["name"].get<std::string>());
    }
    return names;
}

// A map's "Class.field" names a class of the object: found under "field" or a qualified name.
// A record set whole ("boundaryData": {...}) is shown as its fields ("boundaryData.boundaryX.min").
bool Covers(const std::set<std::string>& exported, const std::string& key) {
    if (exported.count(key)) return true;
    for (const std::string& e : exported)
        if (e.rfind(key + ".", 0) == 0) return true;
    const auto dot = key.find('.');
    if (dot == std::string::npos || !TypeRegistry::Global().Find(key.substr(0, dot))) return false;
    const std::string rest = key.substr(dot + 1);
    for (const std::string& e : exported)
        if (e == rest || (e.size() > rest.size() && e.compare(e.size() - rest.size() - 1, std::string::npos, "." + rest) == 0))
            return true;
    return false;
}

}  // namespace

TEST(EditorTypes, EveryTemplatePlacedOnAFloorHasAnObjectTypeWithEveryFieldItsMapSets) {
    testing_support::TestWorld w;
    std::vector<std::string> errors;
    const Json types = EditorTypes::ExportObjectTypes(TypeRegistry::Global(), &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto names = PropertyNames(types);

    std::set<std::string> placed;
    const std::filesystem::path scenes = std::filesystem::path(NIGHTSPIRE_CONTENT_DIR) / "Scenes";
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("Floor", 0) != 0 || entry.path().extension() != ".tmj") continue;
        const Json map = ReadJson(entry.path());
        for (const Json& layer : map["layers"]) {
            if (!layer.contains("objects")) continue;
            for (const Json& o : layer["objects"]) {
                const std::string type = o.value("type", "");
                if (!engine::Resources::Exists(type)) continue;
                placed.insert(type);
                auto it = names.find(type);
                ASSERT_NE(it, names.end()) << file << ": no object type for " << type;
                for (const Json& p : o.value("properties", Json::array()))
                    EXPECT_TRUE(Covers(it->second, p["name"])) << file << ", " << o.value("name", "") << " (" << type
                                                               << "): the editor shows no field " << p["name"];
            }
        }
    }
    EXPECT_GT(placed.size(), 50u) << "the floors place their objects by template";

    // The template's own value, not the class's declared one; a record's fields by their path.
    const Json skeleton = ReadJson(std::filesystem::path(NIGHTSPIRE_CONTENT_DIR) / "Resources/Enemies/Skeleton.json");
    Json speed;
    for (const Json& c : skeleton["components"])
        if (c.contains("fields") && c["fields"].contains("walkOnGroundStateData"))
            speed = c["fields"]["walkOnGroundStateData"]["speed"];
    ASSERT_FALSE(speed.is_null());
    bool found = false;
    for (const Json& t : types)
        if (t["name"] == "Enemies/Skeleton")
            for (const Json& p : t["properties"])
                if (p["name"] == "walkOnGroundStateData.speed") found = p["value"] == speed && p["type"] == "float";
    EXPECT_TRUE(found) << "Enemies/Skeleton's walk speed is the template's " << speed;
}

// An enum field whose declared default names no member is shown as a member the editor accepts.
TEST(EditorTypes, EveryEnumValueIsAMemberOfItsEnum) {
    testing_support::TestWorld w;
    const Json types = EditorTypes::Export(TypeRegistry::Global());
    std::map<std::string, std::set<std::string>> enums;
    for (const Json& t : types)
        if (t["type"] == "enum")
            for (const Json& v : t["values"]) enums[t["name"]].insert(v.get<std::string>());
    int checked = 0;
    for (const Json& t : types) {
        if (t["type"] != "class") continue;
        for (const Json& m : t["members"]) {
            if (!m.contains("propertyType") || !enums.count(m["propertyType"])) continue;
            ++checked;
            EXPECT_TRUE(enums[m["propertyType"]].count(m["value"].get<std::string>()))
                << t["name"] << "." << m["name"] << " = " << m["value"];
        }
    }
    EXPECT_GT(checked, 10);
}
