#pragma once
// The registered classes and their fields in the form the level editor imports as custom
// property types (a list of enums and classes), so a designer sees each object's fields.
#include "engine/content/TypeRegistry.h"

namespace engine {

class EditorTypes {
public:
    static Json Export(const TypeRegistry& registry);
};

}  // namespace engine
