/*
 * Loads a scene between two fixed waits and then reports to one listener. LoadScene starts the
 * routine; InitializeComponent has to be called before its last step, or nobody is told that the
 * scene is ready.
 */
#include "game/scenes/SceneManager2.h"

#include "engine/core/World.h"
#include "game/core/LazySingleton.h"
#include "game/scenes/ISceneArrivalPeers.h"
#include "game/scenes/ILevelStart.h"

namespace game {

engine::Ref<SceneManager2> SceneManager2::cachedInstance;

SceneManager2* SceneManager2::instance() {
    return LazyInstance(cachedInstance, SingletonSource<SceneManager2>{.make = [] {
                            engine::GameObject* go = engine::World::Current().CreateGameObject(ObjectName);
                            return go->AddComponent<SceneManager2>();
                        }});
}

void SceneManager2::InitializeComponent(ISceneManager* sceneManager) {
    // A sideways cast from the interface to the component that implements it. A null argument, or
    // an implementer that is not a component, leaves the listener empty, and the load then ends
    // without a report.
    listener_ = dynamic_cast<engine::Component*>(sceneManager);
}

ISceneManager* SceneManager2::Listener() const { return dynamic_cast<ISceneManager*>(listener_.Get()); }

engine::Routine SceneManager2::_LoadScene(SceneId sceneId) {
    co_await engine::WaitForSeconds(BeforeSeconds);
    // The member's name is the scene's name, so SceneId::Floor7 loads "Floor7".
    auto load = world().LoadSceneAsync(std::string(engine::EnumName(sceneId)));
    co_await engine::WaitForOperation(load);
    if (auto* level = world().FindObjectOfType<ILevelStart>()) level->OnLoadNewScene();
    if (auto* hud = world().FindObjectOfType<ILevelTextScreen>()) hud->UpdateMainCamera();
    co_await engine::WaitForSeconds(AfterSeconds);
    if (ISceneManager* l = Listener()) l->OnSceneLoaded();
}

}  // namespace game
