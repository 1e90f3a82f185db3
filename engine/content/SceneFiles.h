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
    static std::string FileOf(const std::string& name);
    static std::string MapOf(const std::string& name);  // content path of the map
};

}  // namespace engine
