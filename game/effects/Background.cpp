/*
 * Awake and instance() share one cached reference: a component that IsDuplicate rejects takes its
 * whole game object with it, and an accepted one is cached and kept across loads.
 */
#include "game/effects/Background.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<Background> Background::cachedInstance;

Background* Background::instance() {
    return LazyInstance(cachedInstance, SingletonSource<Background>{.resourcePath = ResourcePath});
}

void Background::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    cachedInstance = this;
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace game
