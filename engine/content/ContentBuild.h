#pragma once
// Builds objects from content: object templates and the entries of scene files.
//
// An object entry:
//   { "name": "Hero", "tag": "Player", "layer": "Player", "active": true,
//     "position": [x, y], "rotation": z-degrees or [x, y, z], "scale": [x, y],
//     "components": [ { "type": "PlayerController", "enabled": true, "fields": { ... } } ],
//     "children": [ entries... ] }
// or an instance of a template, with its own pose and field overrides:
//   { "template": "Enemies/Skeleton", "position": [4, 1],
//     "overrides": { "EnemyGameObject.health": 3, "walkOnGroundStateData.speed": 2 } }
//
// References to objects are paths of names: in a template from its root ("" is the root
// itself), in a scene file from the scene's top level ("Room1/Door").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Field.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

class ContentBuild {
public:
    ContentBuild(World& world, Scene* scene, const TypeRegistry& registry = TypeRegistry::Global());

    // One entry under `parent`; null if it could not be built (the errors say why).
    GameObject* BuildEntry(const Json& entry, Transform* parent, const std::string& file,
                           const std::string& parentPath);
    // The template's whole tree; null if it is missing or broken.
    GameObject* BuildTemplate(const std::string& resourcePath, Transform* parent, const std::string& fromFile,
                              const std::string& objectPath);
    // Sets a field of the object's component by "[Class.]field[.nested...]".
    bool ApplyOverride(GameObject* root, const std::string& key, const Json& value, const FieldContext& where);

    // Resolves the references collected so far.
    void ResolveDeferred();

    void AddError(std::string message);
    const std::vector<std::string>& errors() const { return errors_; }
    void LogErrors() const;

    void Defer(const FieldContext& where, std::function<void(const FieldContext&)> resolve);
    GameObject* FindObject(GameObject* base, const std::string& path) const;

private:
    GameObject* BuildPlain(const Json& entry, Transform* parent, const std::string& file, const std::string& path,
                           GameObject* base, bool templateRoot);
    bool ApplyPose(GameObject* go, const Json& entry, const std::string& file, const std::string& path);
    bool AddComponents(GameObject* go, const Json& list, const std::string& file, const std::string& path,
                       GameObject* base);

    World& world_;
    Scene* scene_;
    const TypeRegistry& registry_;
    std::vector<std::string> errors_;
    struct Deferred {
        std::string file;
        std::string objectPath;
        FieldContext where;
        std::function<void(const FieldContext&)> resolve;
    };
    std::vector<std::unique_ptr<Deferred>> deferred_;
    int templateDepth_ = 0;
};

// Formats "file: object "path": field "Class.field": message".
std::string ContentErrorText(const std::string& file, const std::string& objectPath, const std::string& field,
                             const std::string& message);

}  // namespace engine
