#pragma once
// A modal dialog box ("UI/Dialogs/DialogUI"): title, message and up to two buttons, built in
// code with a chained builder. It never closes by itself: the buttons' actions decide, and
// HideDialog fades it out and destroys it. Escape (or a controller's B) is its cancel.
#include <functional>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/ui/ScreenFocus.h"

namespace game {

class DialogUI : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Dialogs/DialogUI";
    static void Describe(engine::ClassBuilder<DialogUI>& b);
    using Action = std::function<void()>;

    // A fresh dialog from its template, hidden until ShowDialog; null when the template is missing.
    static DialogUI* Builder();

    engine::Ref<engine::GameObject> container;
    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::Ref<engine::UiText> messageText, titleText, positiveButtonText, negativeButtonText;
    engine::Ref<engine::UiButton> positiveButton, negativeButton;
    Action handlePositiveClick, handleNegativeClick, handleCancelClick;

    DialogUI* SetMessage(const std::string& messageText);
    DialogUI* SetTitle(const std::string& titleText);
    DialogUI* SetPositiveButton(const std::string& labelButton, Action action);
    DialogUI* SetNegativeButton(const std::string& labelButton, Action action);
    DialogUI* SetCancelButton(Action action);
    void ShowDialog();

    void OnPositiveButtonClick();
    void OnNegativeButtonClick();
    void OnCancelButtonClick();
    void HideDialog() { StartRoutine(_HideDialog()); }
    engine::Routine _HideDialog();
    bool IsShown() const;

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;
    void OnDestroy() override { ScreenFocus::Unblock(modal); }

private:
    ScreenFocus::Modal modal;
    static void ShowButton(engine::UiButton* button, bool shown);
    std::uint64_t shownOnFrame = ~std::uint64_t{0};
};

}  // namespace game
