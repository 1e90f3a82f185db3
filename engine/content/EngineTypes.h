#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// The engine's own components that content can place (bodies, colliders).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
