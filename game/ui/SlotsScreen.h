#pragma once
// The three save slots with a summary each ("UI/Screens/SlotsScreen"), opened by the main
// menu to create a new game in a chosen slot or to load one; back returns to the menu.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"

namespace game {

class SlotItemUI;

class SlotsScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/SlotsScreen";
    static void Describe(engine::ClassBuilder<SlotsScreen>& b);
    static SlotsScreen* instance();

    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::Ref<engine::UiText> slotHeaderText;
    std::vector<engine::Ref<SlotItemUI>> slotsUI;
    bool newGame = false;

    void Awake() override;

    void ShowScreen(bool newGame);
    void HideScreen() { StartRoutine(_HideScreen()); }
    engine::Routine _HideScreen();
    void ReturnToMainScreen() { StartRoutine(_ReturnToMainScreen()); }
    engine::Routine _ReturnToMainScreen();
    void OnCreatingSlot();
    void OnSlotCreated();
    void OnLoading();
    bool IsNewGame() const { return newGame; }
    void UpdateMainCamera();
    // A slot was chosen: the screen answers nothing more until it is gone.
    bool Busy() const { return busy; }

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;

private:
    void SetHeader(const std::string& text);
    void DisableSlots();
    engine::Routine _FocusNextFrame();
    bool busy = false;
    engine::Ref<engine::UiButton> focusOn;
    static engine::Ref<SlotsScreen> cachedInstance;
};

}  // namespace game
