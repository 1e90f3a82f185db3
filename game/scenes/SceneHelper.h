#pragma once
// The one path by which the game changes scenes ("Scenes/SceneHelper"). A load fades the
// loading overlay in, saves the savable objects around the engine's load, tells the
// scene-state listeners, records the slot's floor, brings the hero out of the arrival door,
// fades the overlay out and hands the game back to the game manager. A request for
// finalLevel ends the game: the final message, held until a press, then the main screen.
#include <optional>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/LevelId.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SceneId.h"

namespace game {

class LevelScreen;
class LoadingScreen;

class SceneHelper : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Scenes/SceneHelper";
    static constexpr float StartSeconds = 0.1f;      // before the overlay comes
    static constexpr float ShownSeconds = 0.2f;      // with the overlay up, before the load
    static constexpr float SettleSeconds = 0.4f;     // between the load and telling the listeners
    static constexpr float ArrivalSeconds = 2.0f;    // the hero placed, before the door opens
    static void Describe(engine::ClassBuilder<SceneHelper>& b);
    static SceneHelper* instance();

    SceneId sceneToLoad = SceneId::MainScreen;
    SceneId finalLevel = SceneId::Floor15;

    void Awake() override;

    SceneId GetSceneToLoad() const { return sceneToLoad; }
    // The active scene's name read as an identifier; MainScreen when it is none.
    SceneId GetCurrentSceneId() const;
    static SceneId GetSceneIdFromName(const std::string& sceneName);
    // The run's score: the current slot's, with the points the hero has taken since the last
    // load (each load adds them to the slot).
    static int RunScore();

    // Starts the load on the helper's own object, so it outlives the caller's scene.
    void LoadScene(SceneId id);
    // The level's first floor (content/Chapters.json); the main screen for a level not there.
    // The caller has announced the chapter already, so the loader doesn't again.
    void LoadScene(LevelId levelId);
    engine::Routine _LoadScene(SceneId id);
    // Loads the current scene again and waits for it.
    engine::Routine ReloadScene();
    engine::Routine LoadFirstTime();

private:
    // Adds the hero's points to the slot's score, saves the leaving scene's savable objects and
    // tells the listeners a load begins.
    void SaveAndTellLoadStart();
    // The current slot's summary, for the final message; empty when it can't be read.
    std::optional<GameData> RunFigures() const;
    // The scene to load for a request: the main screen (logged) when there is no such scene.
    SceneId Loadable(SceneId id) const;
    // The chapter's title over the overlay, when the load enters another chapter than the
    // scene it leaves; empty when it doesn't.
    engine::Ref<LevelScreen> ShowChapterTitle(SceneId target, LoadingScreen* overlay);
    // Set by a level's request for the load it starts; that load's first step takes it.
    bool chapterAnnounced_ = false;
    static engine::Ref<SceneHelper> cachedInstance;
};

}  // namespace game
