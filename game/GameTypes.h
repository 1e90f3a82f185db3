#pragma once
#include "engine/content/TypeRegistry.h"

namespace game {

// Registers every component class content can name, bases before the classes built on them.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game
