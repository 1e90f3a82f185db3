/*
 * Registers the engine's physics, render, audio, input and UI classes, treating a registry that
 * already has Rigidbody2D as done.
 */
#include "engine/content/EngineTypes.h"

#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    if (registry.Find(ClassNameOf<Rigidbody2D>())) return;
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace engine
