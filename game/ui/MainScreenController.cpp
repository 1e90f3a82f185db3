/*
 * Sets up the main scene and answers its two buttons. Start launches a routine that plays the
 * music, takes the first child as container, prepares the exit dialog and then pans the camera.
 * OnExitGame and OnStartNewGame depend on that setup and do less without it: no dialog means no
 * question, no container means nothing to hide.
 */
#include "game/ui/MainScreenController.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/audio/AudioManager.h"
#include "game/ui/LoadingScreenController.h"
#include "game/world/CameraController.h"

namespace game {

DialogUI* MainScreenController::BuildExitDialog() {
    DialogUI* dialog = DialogUI::Builder();
    if (!dialog) return nullptr;
    // The "No" handler keeps a Ref instead of the raw pointer and checks it when pressed, since
    // the dialog may be gone by then.
    engine::Ref<DialogUI> self = dialog;
    dialog->SetMessage("Do you want to exit?")
        ->SetTitle("Exit Game")
        ->SetPositiveButton("Yes", [] { engine::Application::Quit(); })
        ->SetNegativeButton("No", [self] {
            if (DialogUI* d = self.Get()) d->HideDialog();
        });
    return dialog;
}

void MainScreenController::Start() { StartRoutine(_Start()); }

engine::Routine MainScreenController::_Start() {
    if (!mainMusic.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(mainMusic);
    engine::Transform* t = transform();
    if (t->childCount() > 0) container = t->GetChild(0)->gameObject();
    exitDialog = BuildExitDialog();
    if (CameraController* camera = CameraController::instace()) {
        engine::Vector3 p = t->position();
        co_await camera->StartMoveCameraToTargetFree({p.x, p.y});
        // The camera is looked up again after the wait, because the pointer from before the pan
        // may no longer be valid.
        if (CameraController* c = CameraController::instace()) c->StopMoveCamera();
    }
}

void MainScreenController::OnExitGame() {
    if (DialogUI* dialog = exitDialog.Get()) dialog->ShowDialog();
}

void MainScreenController::OnStartNewGame() { StartRoutine(_StartNewGame()); }

engine::Routine MainScreenController::_StartNewGame() {
    if (LoadingScreenController* loading = LoadingScreenController::instance()) co_await loading->ShowScreen();
    // The container is hidden once the overlay has fully faded in, so the player does not see it
    // disappear.
    if (engine::GameObject* c = container.Get()) c->SetActive(false);
}

bool MainScreenController::OnUiCall(const std::string& method) {
    if (method == "OnExitGame") OnExitGame();
    else if (method == "OnStartNewGame") OnStartNewGame();
    else return false;
    return true;
}

}  // namespace game
