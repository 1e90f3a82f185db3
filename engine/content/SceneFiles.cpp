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

bool BuildScene(World& world, Scene& scene, const std::string& name, const ParsedScene& parsed) {
    if (!parsed.json) {
        Log::Error(parsed.error);
        return false;
    }
    if (parsed.isMap) return TiledMap::Build(world, scene, SceneFiles::MapOf(name), *parsed.json);
    std::string file = "Scenes/" + name + ".json";
    const Json* j = &*parsed.json;
    if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
        Log::Error(ContentErrorText(file, "", "", "a scene file is { \"objects\": [ ... ] }"));
        return false;
    }
    ContentBuild build(world, &scene);
    bool ok = true;
    for (const Json& entry : (*j)["objects"]) {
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
    return ok;
}

}  // namespace

bool SceneFiles::Populate(World& world, Scene& scene, const std::string& name) {
    return BuildScene(world, scene, name, Parse(name));
}

std::shared_ptr<const void> SceneFiles::Prepare(const std::string& name) {
    if (!HasScene(name)) return nullptr;  // Build answers for it on the main thread
    return std::make_shared<const ParsedScene>(Parse(name));
}

bool SceneFiles::Build(World& world, Scene& scene, const std::string& name, const std::shared_ptr<const void>& prepared) {
    if (!prepared) return Populate(world, scene, name);
    return BuildScene(world, scene, name, *static_cast<const ParsedScene*>(prepared.get()));
}

}  // namespace engine
