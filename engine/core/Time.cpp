/*
 * Forwards static time queries to the current world; all but fixedDeltaTime need one to exist,
 * while that one falls back to the 1/60 s constant.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::time() { return World::Current().time(); }
float Time::deltaTime() { return World::Current().deltaTime(); }
float Time::fixedDeltaTime() {
    World* world = World::CurrentOrNull();
    return world ? world->fixedDeltaTime() : FixedDeltaTime;
}
std::int64_t Time::ticks() { return World::Current().ticks(); }
std::uint64_t Time::frameCount() { return World::Current().frameCount(); }

}  // namespace engine
