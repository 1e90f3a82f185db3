#pragma once
// A simpler overlay with a fade of its own ("UI/Screens/LoadingUI"): the plain new-game path
// shows it, and the minimal loader hides it when its scene is in.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/ISceneManager.h"

namespace game {

class LoadingScreenController : public engine::Component, public ISceneManager {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LoadingUI";
    static constexpr float FadeSpeed = 0.7f;  // alpha per second: about 1.43 s a fade
    static constexpr const char* SortingLayer = "LoadingScreen";
    static LoadingScreenController* instance();

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    // The first child, hidden; the canvas on the main camera in the loading screen's layer.
    void InitializeComponent();
    engine::Routine ShowScreen();
    void OnSceneLoaded() override;

private:
    engine::Routine _FadeIn();
    engine::Routine _FadeOut();
    static engine::Ref<LoadingScreenController> cachedInstance;
};

}  // namespace game
