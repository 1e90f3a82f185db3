/*
 * Builds a modal dialog from a template, shows it and runs the caller's actions when its buttons
 * are pressed. Builder returns it hidden, the setters return the same dialog so that calls can be
 * chained, and ShowDialog reveals it, blocks the other screens and sets the focus. Presses come in
 * by name through OnUiCall, and a back press counts as cancel. The routine that hides the dialog
 * fades it out, gives the other screens back and destroys the object, so a dialog serves once.
 */
#include "game/ui/DialogUI.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "game/ui/ScreenFocus.h"

namespace game {

void DialogUI::Describe(engine::ClassBuilder<DialogUI>& b) {
    b.Field("container", &DialogUI::container)
        .Field("canvasFadeEffect", &DialogUI::canvasFadeEffect)
        .Field("messageText", &DialogUI::messageText)
        .Field("titleText", &DialogUI::titleText)
        .Field("positiveButtonText", &DialogUI::positiveButtonText)
        .Field("negativeButtonText", &DialogUI::negativeButtonText)
        .Field("positiveButton", &DialogUI::positiveButton)
        .Field("negativeButton", &DialogUI::negativeButton);
}

// Gives null when the template cannot be made or holds no DialogUI, so check the result before
// chaining. In the second case the new object is destroyed, or it would be left in the world with
// no owner.
DialogUI* DialogUI::Builder() {
    engine::GameObject* go = engine::Resources::Instantiate(ResourcePath);
    if (!go) return nullptr;
    auto* dialog = go->GetComponent<DialogUI>();
    if (!dialog) {
        engine::Log::Error("The template \"", ResourcePath, "\" has no DialogUI");
        go->world().Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    engine::Transform* t = go->transform();
    // The first child takes the place of whatever container the template named; that one is used
    // only when there are no children.
    if (t->childCount() > 0) dialog->container = t->GetChild(0)->gameObject();
    if (engine::GameObject* c = dialog->container.Get()) c->SetActive(false);
    ScreenFocus::EnsureEventSystem();
    return dialog;
}

// Texts are terms of the localisation kit when they are, so the dialog speaks the player's language.
static void SetTranslated(engine::UiText* text, const std::string& value) {
    if (text) text->SetText(engine::Localization::Translate(value));
}

// Hides both buttons, so call it before SetPositiveButton and SetNegativeButton, each of which
// shows its own again. A message alone leaves a dialog without buttons.
DialogUI* DialogUI::SetMessage(const std::string& value) {
    SetTranslated(messageText.Get(), value);
    ShowButton(positiveButton.Get(), false);
    ShowButton(negativeButton.Get(), false);
    return this;
}

DialogUI* DialogUI::SetTitle(const std::string& value) {
    SetTranslated(titleText.Get(), value);
    return this;
}

DialogUI* DialogUI::SetPositiveButton(const std::string& labelButton, Action action) {
    handlePositiveClick = std::move(action);
    SetTranslated(positiveButtonText.Get(), labelButton);
    ShowButton(positiveButton.Get(), true);
    return this;
}

DialogUI* DialogUI::SetNegativeButton(const std::string& labelButton, Action action) {
    handleNegativeClick = std::move(action);
    SetTranslated(negativeButtonText.Get(), labelButton);
    ShowButton(negativeButton.Get(), true);
    return this;
}

DialogUI* DialogUI::SetCancelButton(Action action) {
    handleCancelClick = std::move(action);
    return this;
}

void DialogUI::ShowButton(engine::UiButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void DialogUI::ShowDialog() {
    if (engine::UiText* title = titleText.Get()) engine::Log::Info("Dialog: ", title->text);
    if (engine::GameObject* c = container.Get()) c->SetActive(true);
    shownOnFrame = world().frameCount();
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) fade->FadeIn();
    // Showing the dialog again keeps the first record of what it blocked, which Unblock needs
    // later.
    if (modal.blocked.empty()) ScreenFocus::BlockOthers(gameObject(), modal);
    // The safe answer first: a stray Enter does not confirm.
    ScreenFocus::Focus(container.Get(), negativeButton.Get());
}

bool DialogUI::IsShown() const {
    const engine::GameObject* c = container.Get();
    return c && c->activeSelf();
}

// Runs the action and nothing more: the dialog stays up unless the action hides it. Cancel
// differs, as it hides the dialog when no action was given.
void DialogUI::OnPositiveButtonClick() {
    if (handlePositiveClick) handlePositiveClick();
}

void DialogUI::OnNegativeButtonClick() {
    if (handleNegativeClick) handleNegativeClick();
}

void DialogUI::OnCancelButtonClick() {
    if (handleCancelClick) handleCancelClick();
    else HideDialog();
}

// The order matters: the fade is awaited while the container is still active, the other screens
// stay blocked until it is over, and the object goes last because the steps before it use its
// members. Without a fade effect it hides at once.
engine::Routine DialogUI::_HideDialog() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    if (engine::GameObject* c = container.Get()) c->SetActive(false);
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

bool DialogUI::OnUiCall(const std::string& method) {
    if (method == "OnPositiveButtonClick") OnPositiveButtonClick();
    else if (method == "OnNegativeButtonClick") OnNegativeButtonClick();
    else if (method == "OnCancelButtonClick") OnCancelButtonClick();
    else return false;
    return true;
}

void DialogUI::OnUiBack() {
    // Only a dialog on screen answers, and not to the press that opened it.
    if (IsShown() && world().frameCount() != shownOnFrame) OnCancelButtonClick();
}

}  // namespace game
