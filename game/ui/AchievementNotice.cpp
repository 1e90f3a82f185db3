/*
 * Puts up one shared notice and runs its fade in, hold and fade out as a single routine, which
 * each new call starts over.
 */
#include "game/ui/AchievementNotice.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<AchievementNotice> AchievementNotice::cachedInstance;

void AchievementNotice::Describe(engine::ClassBuilder<AchievementNotice>& b) {
    b.Field("canvasFadeEffect", &AchievementNotice::canvasFadeEffect).Field("nameText", &AchievementNotice::nameText);
}

void AchievementNotice::Awake() {
    // A copy judged a duplicate takes its whole object with it, not just this component.
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

void AchievementNotice::Show(const std::string& nameTerm) {
    AchievementNotice* notice =
        LazyInstance(cachedInstance, SingletonSource<AchievementNotice>{.resourcePath = ResourcePath});
    if (!notice) return;
    std::string name = engine::Localization::Translate(nameTerm);
    engine::Log::Info("Achievement notice: ", name);
    if (engine::UiText* text = notice->nameText.Get()) text->SetText(name);
    // An earlier run still waiting would otherwise fade the notice out in the middle of the new
    // one.
    notice->StopAllRoutines();
    notice->StartRoutine(notice->_Show());
}

engine::Routine AchievementNotice::_Show() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeIn();
    co_await engine::WaitForSeconds(ShownSeconds);
    // Looked up again because the reference may have emptied during the wait.
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
}

}  // namespace game
