#pragma once
// A second, minimal loader: waits, loads, places the hero at the level's start, waits again
// and tells its listener. Made by code on an object named "SceneManager" kept across scenes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/ISceneManager.h"
#include "game/scenes/SceneId.h"

namespace game {

class SceneManager2 : public engine::Component {
public:
    static constexpr const char* ObjectName = "SceneManager";
    static constexpr float BeforeSeconds = 2.0f;
    static constexpr float AfterSeconds = 3.0f;
    static SceneManager2* instance();

    void InitializeComponent(ISceneManager* sceneManager);
    void LoadScene(SceneId sceneId) { StartRoutine(_LoadScene(sceneId)); }
    engine::Routine _LoadScene(SceneId sceneId);

private:
    engine::Ref<engine::Component> listener_;  // the component that implements ISceneManager
    ISceneManager* Listener() const;
    static engine::Ref<SceneManager2> cachedInstance;
};

}  // namespace game
