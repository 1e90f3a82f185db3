#pragma once
// Floors drawn in the level editor (its JSON maps, .tmj). Tile layers become drawn tile
// maps; a tile layer with the property collision = true also becomes merged static ground
// (its properties "layer" and "tag" name the physics layer and tag). Object layers place
// objects by template resource path or class name in the object's type; the object's
// properties override fields ("walkOnGroundStateData.speed", "EnemyGameObject.health").
// One tile is one world unit; the map's top-left corner is the origin.
#include <string>

#include "engine/content/Field.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

class TiledMap {
public:
    // Builds the map into the scene; false when any part of it was broken (errors logged,
    // the broken objects left out).
    static bool Populate(World& world, Scene& scene, const std::string& assetPath,
                         const TypeRegistry& registry = TypeRegistry::Global());
    // The same from a map already read and parsed (a scene load parses it off the main thread).
    static bool Build(World& world, Scene& scene, const std::string& assetPath, const Json& map,
                      const TypeRegistry& registry = TypeRegistry::Global());
    // The same build a tile layer or a placed object a piece; `map` must outlive it.
    static SceneSteps BuildSteps(World& world, Scene& scene, std::string assetPath, const Json& map,
                                 const TypeRegistry& registry = TypeRegistry::Global());
};

}  // namespace engine
