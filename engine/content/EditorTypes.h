#pragma once
// The registered classes and their fields in the form the level editor imports as custom
// property types (a list of enums and classes), so a designer sees each object's fields.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace engine {

class EditorTypes {
public:
    static Json Export(const TypeRegistry& registry);
    // An object type per template under Resources/ (named by its resource path, as the maps
    // place them: "Enemies/Skeleton"), in the editor's object-types form
    // [{"name", "color", "properties": [{"name", "type", "value"}]}]: the fields of the
    // template's root components, named as the map loader reads a placed object's properties
    // ("walkSpeed", "walkOnGroundStateData.speed", "Class.field" where an earlier component has
    // a field of that name), each with the template's own value. A template that cannot be read
    // is reported in `errors` (its file and why) and left out.
    static Json ExportObjectTypes(const TypeRegistry& registry, std::vector<std::string>* errors = nullptr);
};

}  // namespace engine
