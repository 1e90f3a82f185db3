#include "game/scenes/SceneHelper.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/ISceneStateReporter.h"

namespace game {

engine::Ref<SceneHelper> SceneHelper::cachedInstance;

void SceneHelper::Describe(engine::ClassBuilder<SceneHelper>& b) {
    b.Field("sceneToLoad", &SceneHelper::sceneToLoad).Field("finalLevel", &SceneHelper::finalLevel);
}

SceneHelper* SceneHelper::instance() {
    return LazyInstance(cachedInstance, SingletonSource<SceneHelper>{.resourcePath = ResourcePath});
}

void SceneHelper::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

SceneId SceneHelper::GetSceneIdFromName(const std::string& sceneName) {
    return engine::EnumFromName<SceneId>(sceneName).value_or(SceneId::MainScreen);
}

SceneId SceneHelper::GetCurrentSceneId() const {
    engine::Scene* active = world().activeScene();
    return GetSceneIdFromName(active ? active->name() : std::string());
}

void SceneHelper::LoadScene(SceneId id) { StartRoutine(_LoadScene(id)); }

engine::Routine SceneHelper::_LoadScene(SceneId id) {
    sceneToLoad = id;
    auto op = world().LoadSceneAsync(std::string(engine::EnumName(id)));
    for (ISceneStateReporter* r : world().FindObjectsOfType<ISceneStateReporter>()) r->OnLoadSceneStart();
    co_await engine::WaitForOperation(op);
    co_await engine::WaitForSeconds(SettleSeconds);
    for (ISceneStateReporter* r : world().FindObjectsOfType<ISceneStateReporter>()) r->OnNewSceneLoaded();
    if (GameManager* manager = GameManager::instance()) manager->SceneLoaded();
}

engine::Routine SceneHelper::ReloadScene() { co_await _LoadScene(GetCurrentSceneId()); }

}  // namespace game
