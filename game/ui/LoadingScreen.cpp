/*
 * Runs the loading overlay's two fades as routines that finish when the fade does, so a caller can
 * await them.
 */
#include "game/ui/LoadingScreen.h"

#include "engine/core/World.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<LoadingScreen> LoadingScreen::cachedInstance;

LoadingScreen* LoadingScreen::instance() {
    return LazyInstance(cachedInstance, SingletonSource<LoadingScreen>{.resourcePath = ResourcePath});
}

void LoadingScreen::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

engine::Routine LoadingScreen::_ShowScreen(bool showFinalMessage) {
    if (engine::GameObject* m = message.Get()) m->SetActive(showFinalMessage);
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeIn();
}

// The fade is awaited before the destroy; otherwise the overlay would vanish at once. After this
// the caller must fetch a new instance().
engine::Routine LoadingScreen::_HideScreen() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    world().Destroy(gameObject());
}

}  // namespace game
