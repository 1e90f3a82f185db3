#pragma once
// Object templates by resource path, parsed once and kept.
#include <memory>
#include <optional>
#include <string>

#include "engine/content/ContentReader.h"
#include "engine/content/Field.h"
#include "engine/core/World.h"

namespace engine {

// Reads and parses a JSON file; on failure `error` says what and where.
std::optional<Json> ReadJsonFile(const std::string& file, std::string* error);

class Resources {
public:
    static bool Exists(const std::string& resourcePath);
    // The parsed template, or null with the reason in `error`.
    static std::shared_ptr<const Json> LoadTemplate(const std::string& resourcePath, std::string* error);
    // Creates the template's object tree at the position and rotation, in the active scene.
    // Null if the template is missing or broken (each error is logged, nothing is left behind;
    // a template that failed once fails quietly after that, until the cache is cleared).
    static GameObject* Instantiate(const std::string& resourcePath, Vector3 position = {}, Vector3 eulerDegrees = {},
                                   Transform* parent = nullptr);
    template <typename T>
    static T* InstantiateComponent(const std::string& resourcePath, Vector3 position = {}) {
        GameObject* go = Instantiate(resourcePath, position);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void ClearCache();
};

}  // namespace engine
