#pragma once
// The main scene's own piece: pans the camera to the menu, keeps a prepared exit dialog and
// a plain new-game path through the loading overlay.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "game/ui/DialogUI.h"

namespace game {

class MainScreenController : public engine::Component, public engine::IUiCallable {
public:
    static void Describe(engine::ClassBuilder<MainScreenController>& b) {
        b.Field("mainMusic", &MainScreenController::mainMusic);
    }
    engine::Ref<DialogUI> exitDialog;
    engine::Ref<engine::GameObject> container;
    engine::AudioClipRef mainMusic;

    void Start() override;
    void OnStartNewGame();
    void OnExitGame();
    bool OnUiCall(const std::string& method) override;

    // The exit question, its answers: "Yes" quits the game, "No" hides the dialog.
    static DialogUI* BuildExitDialog();

private:
    engine::Routine _Start();
    engine::Routine _StartNewGame();
};

}  // namespace game
