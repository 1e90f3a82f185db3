#include "game/player/JoysticksUIController.h"

#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<JoysticksUIController> JoysticksUIController::cachedInstance;

JoysticksUIController* JoysticksUIController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<JoysticksUIController>{.resourcePath = ResourcePath});
}

void JoysticksUIController::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        return;
    }
    if (!cachedInstance.Get()) {
        cachedInstance = this;
        world().DontDestroyOnLoad(gameObject());
    }
}

}  // namespace game
