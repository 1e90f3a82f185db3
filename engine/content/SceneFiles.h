#pragma once
// Scenes by name: content/Scenes/<name>.tmj (a level-editor map) or
// content/Scenes/<name>.json ({ "objects": [ entries... ] }).
#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneFiles : public ISceneSource {
public:
    bool HasScene(const std::string& name) override;
    // Builds every entry; an entry with errors is left out and its errors logged.
    bool Populate(World& world, Scene& scene, const std::string& name) override;
    // Reads and parses the scene's file on the load's worker thread; Build makes the objects
    // from it on the main thread, so the frames go on while a floor is read.
    std::shared_ptr<const void> Prepare(const std::string& name) override;
    std::function<std::shared_ptr<const void>()> PrepareTask(const std::string& name) override;
    bool Build(World& world, Scene& scene, const std::string& name, const std::shared_ptr<const void>& prepared) override;
    SceneSteps BuildSteps(World& world, Scene& scene, std::string name, std::shared_ptr<const void> prepared) override;
    static std::string FileOf(const std::string& name);
    static std::string MapOf(const std::string& name);  // content path of the map
};

}  // namespace engine
