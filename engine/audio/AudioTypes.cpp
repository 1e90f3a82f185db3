/*
 * Adds the audio component class to the registry it is given.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/EngineTypes.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) { registry.Add<AudioSource>(); }

}  // namespace engine
