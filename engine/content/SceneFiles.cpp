#include "engine/content/SceneFiles.h"

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/TiledMap.h"
#include "engine/core/Log.h"

namespace engine {

std::string SceneFiles::FileOf(const std::string& name) { return ContentPaths::Root() + "/Scenes/" + name + ".json"; }
std::string SceneFiles::MapOf(const std::string& name) { return "Scenes/" + name + ".tmj"; }

bool SceneFiles::HasScene(const std::string& name) {
    // A scene name is one plain name: it never reaches outside the scenes folder.
    return ContentPaths::IsSafeRelative(name) && name.find('/') == std::string::npos &&
           (ContentPaths::FileExists(FileOf(name)) || ContentPaths::FileExists(ContentPaths::AssetFile(MapOf(name))));
}

namespace {

// A scene's file, read and parsed. Made on a worker thread: it holds only text and JSON, and
// its error is logged on the main thread.
struct ParsedScene {
    bool isMap = false;
    std::optional<Json> json;
    std::string error;
};

ParsedScene Parse(const std::string& name) {
    ParsedScene parsed;
    // A level-editor map wins over a scene file of the same name.
    parsed.isMap = ContentPaths::FileExists(ContentPaths::AssetFile(SceneFiles::MapOf(name)));
    parsed.json = ReadJsonFile(parsed.isMap ? ContentPaths::AssetFile(SceneFiles::MapOf(name)) : SceneFiles::FileOf(name),
                               &parsed.error);
    return parsed;
}

// An entry (a map's tile layer or placed object, a scene file's entry) a piece; `parsed` is
// kept by the build for as long as it runs.
SceneSteps BuildScene(World& world, Scene& scene, std::string name, std::shared_ptr<const ParsedScene> parsed) {
    if (!parsed->json) {
        Log::Error(parsed->error);
        co_return false;
    }
    if (parsed->isMap) {
        SceneSteps map = TiledMap::BuildSteps(world, scene, SceneFiles::MapOf(name), *parsed->json);
        while (!map.Step()) co_yield SceneSteps::Piece{};
        co_return map.ok();
    }
    std::string file = "Scenes/" + name + ".json";
    const Json* j = &*parsed->json;
    if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
        Log::Error(ContentErrorText(file, "", "", "a scene file is { \"objects\": [ ... ] }"));
        co_return false;
    }
    ContentBuild build(world, &scene);
    bool ok = true;
    for (const Json& entry : (*j)["objects"]) {
        co_yield SceneSteps::Piece{};
        std::size_t before = build.errors().size();
        GameObject* go = build.BuildEntry(entry, nullptr, file, "");
        if (build.errors().size() != before) {
            ok = false;
            if (go) world.Destroy(go);
        }
    }
    build.ResolveDeferred();
    if (!build.errors().empty()) ok = false;
    build.LogErrors();
    co_return ok;
}

std::shared_ptr<const ParsedScene> ParsedFrom(const std::string& name, const std::shared_ptr<const void>& prepared) {
    if (!prepared) return std::make_shared<const ParsedScene>(Parse(name));
    return std::static_pointer_cast<const ParsedScene>(prepared);
}

}  // namespace

bool SceneFiles::Populate(World& world, Scene& scene, const std::string& name) {
    return BuildScene(world, scene, name, ParsedFrom(name, nullptr)).RunToEnd();
}

std::shared_ptr<const void> SceneFiles::Prepare(const std::string& name) { return PrepareTask(name)(); }

std::function<std::shared_ptr<const void>()> SceneFiles::PrepareTask(const std::string& name) {
    if (!HasScene(name)) return [] { return std::shared_ptr<const void>(); };  // Build answers for it
    // Only the name: reading and parsing use no state of this object.
    return [name]() -> std::shared_ptr<const void> { return std::make_shared<const ParsedScene>(Parse(name)); };
}

bool SceneFiles::Build(World& world, Scene& scene, const std::string& name, const std::shared_ptr<const void>& prepared) {
    return BuildScene(world, scene, name, ParsedFrom(name, prepared)).RunToEnd();
}

SceneSteps SceneFiles::BuildSteps(World& world, Scene& scene, std::string name, std::shared_ptr<const void> prepared) {
    return BuildScene(world, scene, name, ParsedFrom(name, prepared));
}

}  // namespace engine
