#pragma once
// The one path by which the game changes scenes ("Scenes/SceneHelper"). For now a load goes
// straight through the engine; the loading overlay, the saving passes and the hero's arrival
// join it as those pieces land.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/SceneId.h"

namespace game {

class SceneHelper : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Scenes/SceneHelper";
    static constexpr float SettleSeconds = 0.4f;  // between the load and telling the listeners
    static void Describe(engine::ClassBuilder<SceneHelper>& b);
    static SceneHelper* instance();

    SceneId sceneToLoad = SceneId::MainScreen;
    SceneId finalLevel = SceneId::Floor15;

    void Awake() override;

    SceneId GetSceneToLoad() const { return sceneToLoad; }
    // The active scene's name read as an identifier; MainScreen when it is none.
    SceneId GetCurrentSceneId() const;
    static SceneId GetSceneIdFromName(const std::string& sceneName);

    void LoadScene(SceneId id);
    engine::Routine _LoadScene(SceneId id);
    // Loads the current scene again and waits for it.
    engine::Routine ReloadScene();

private:
    static engine::Ref<SceneHelper> cachedInstance;
};

}  // namespace game
