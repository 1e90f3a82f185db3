#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// The engine's own classes that content can place, once per registry. Each folder
// registers its own, in its own file.
void RegisterEngineTypes(TypeRegistry& registry);

void RegisterPhysicsTypes(TypeRegistry& registry);  // engine/physics/PhysicsTypes.cpp
void RegisterRenderTypes(TypeRegistry& registry);   // engine/render/RenderTypes.cpp
void RegisterAudioTypes(TypeRegistry& registry);    // engine/audio/AudioTypes.cpp
void RegisterInputTypes(TypeRegistry& registry);    // engine/input/InputTypes.cpp
void RegisterUiTypes(TypeRegistry& registry);       // engine/ui/UiTypes.cpp

}  // namespace engine
