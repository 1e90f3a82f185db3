/*
 * Runs the slot list from its opening to its fade-out. ShowScreen stores the mode that the items
 * read through IsNewGame, enables the slots that can be chosen and focuses the first of them. A
 * chosen item reports through OnCreatingSlot or OnLoading, which set busy; it is never cleared, so
 * one screen serves one choice. _HideScreen and _ReturnToMainScreen both end by destroying the
 * object.
 */
#include "game/ui/SlotsScreen.h"

#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/LazySingleton.h"
#include "game/ui/MainScreen.h"
#include "game/ui/ScreenFocus.h"
#include "game/ui/SlotItemUI.h"

namespace game {

engine::Ref<SlotsScreen> SlotsScreen::cachedInstance;

void SlotsScreen::Describe(engine::ClassBuilder<SlotsScreen>& b) {
    b.Field("canvasFadeEffect", &SlotsScreen::canvasFadeEffect)
        .Field("slotHeaderText", &SlotsScreen::slotHeaderText)
        .Field("slotsUI", &SlotsScreen::slotsUI)
        .Field("newGame", &SlotsScreen::newGame);
}

SlotsScreen* SlotsScreen::instance() {
    return LazyInstance(cachedInstance, SingletonSource<SlotsScreen>{.resourcePath = ResourcePath});
}

void SlotsScreen::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        world().Destroy(gameObject());
        // Destroy doesn't leave this method, so without the return a duplicate would go on to set
        // up the event system and camera.
        return;
    }
    ScreenFocus::EnsureEventSystem();
    UpdateMainCamera();
}

void SlotsScreen::SetHeader(const std::string& text) {
    if (engine::UiText* t = slotHeaderText.Get()) t->SetText(engine::Localization::Translate(text));
}

void SlotsScreen::ShowScreen(bool newGameMode) {
    newGame = newGameMode;
    SetHeader(newGame ? "Create Game" : "Load Game");
    // An empty slot has nothing to load: in load mode it is shown but cannot be chosen.
    engine::UiButton* first = nullptr;
    for (const engine::Ref<SlotItemUI>& ref : slotsUI) {
        SlotItemUI* item = ref.Get();
        if (!item) continue;
        engine::UiButton* b = item->selectButton.Get();
        if (!b) continue;
        // With only the second slot saved, load mode enables and focuses that one; create mode
        // enables every slot that has a button. If none qualifies, first stays null.
        b->interactable = newGame || item->gameData.has_value();
        if (!first && b->interactable) first = b;
    }
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) fade->FadeIn();
    focusOn = first;
    StartRoutine(_FocusNextFrame());
}

engine::Routine SlotsScreen::_FocusNextFrame() {
    // The button is kept in focusOn, a Ref, across this frame and looked up only afterwards.
    co_await engine::NextFrame{};
    ScreenFocus::Focus(gameObject(), focusOn.Get());
}

engine::Routine SlotsScreen::_HideScreen() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    world().Destroy(gameObject());
}

engine::Routine SlotsScreen::_ReturnToMainScreen() {
    // Set before the fade, so that neither another back press nor a slot can start something while
    // it runs.
    busy = true;
    DisableSlots();
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    // The menu appears only after the fade has finished, and before this object is destroyed.
    if (MainScreen* menu = MainScreen::instance()) menu->ShowScreen();
    world().Destroy(gameObject());
}

void SlotsScreen::DisableSlots() {
    for (const engine::Ref<SlotItemUI>& ref : slotsUI)
        if (SlotItemUI* item = ref.Get()) item->DisableSlot();
}

void SlotsScreen::OnCreatingSlot() {
    busy = true;
    SetHeader("Creating Game");
    DisableSlots();
}

void SlotsScreen::OnSlotCreated() {
    SetHeader("Game Created");
    DisableSlots();
}

void SlotsScreen::OnLoading() {
    busy = true;
    SetHeader("Loading Data..");
    DisableSlots();
}

void SlotsScreen::UpdateMainCamera() {
    auto* canvas = GetComponent<engine::Canvas>();
    // A camera already set is kept; the main one only fills an empty place.
    if (canvas && !canvas->worldCamera) canvas->SetWorldCamera(engine::Camera::main());
}

bool SlotsScreen::OnUiCall(const std::string& method) {
    if (method != "ReturnToMainScreen") return false;
    // While busy the press has no effect, yet the call still counts as handled because the method
    // name was known.
    if (!busy) ReturnToMainScreen();
    return true;
}

void SlotsScreen::OnUiBack() {
    // Under a dialog the press is the dialog's.
    if (!busy && !ScreenFocus::Blocked(gameObject())) ReturnToMainScreen();
}

}  // namespace game
