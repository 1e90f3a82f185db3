#pragma once
// Scenes by name from content/Scenes/<name>.json: { "objects": [ entries... ] }.
#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneFiles : public ISceneSource {
public:
    bool HasScene(const std::string& name) override;
    // Builds every entry; an entry with errors is left out and its errors logged.
    bool Populate(World& world, Scene& scene, const std::string& name) override;
    static std::string FileOf(const std::string& name);
};

}  // namespace engine
