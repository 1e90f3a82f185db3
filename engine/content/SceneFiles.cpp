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

bool SceneFiles::Populate(World& world, Scene& scene, const std::string& name) {
    // A level-editor map wins over a scene file of the same name.
    if (ContentPaths::FileExists(ContentPaths::AssetFile(MapOf(name)))) return TiledMap::Populate(world, scene, MapOf(name));
    std::string file = "Scenes/" + name + ".json";
    std::string error;
    std::optional<Json> j = ReadJsonFile(FileOf(name), &error);
    if (!j) {
        Log::Error(error);
        return false;
    }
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

}  // namespace engine
