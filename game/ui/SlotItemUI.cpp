/*
 * Shows one save slot and turns a press on it into a new or a loaded game. Awake reads the slot's
 * record into gameData, which decides the text shown, whether SlotsScreen lets the slot be chosen
 * in load mode, and whether creating asks first. A press arrives through OnUiCall, and SelectItem
 * starts one of two routines; both mark the screen busy, wait, make the slot current, load a scene
 * and hide the screen. Only CreateGame also writes a fresh record.
 */
#include "game/ui/SlotItemUI.h"

#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/DialogUI.h"
#include "game/ui/ScreenInGameController.h"
#include "game/ui/SlotsScreen.h"

namespace game {

void SlotItemUI::Describe(engine::ClassBuilder<SlotItemUI>& b) {
    b.Field("slotId", &SlotItemUI::slotId)
        .Field("clickSfx", &SlotItemUI::clickSfx)
        .Field("slotNameText", &SlotItemUI::slotNameText)
        .Field("gameInfoText", &SlotItemUI::gameInfoText)
        .Field("selectButton", &SlotItemUI::selectButton);
}

void SlotItemUI::Awake() {
    // Without a save system gameData stays empty, and the slot reads as "Empty".
    if (SaveSystem* save = SaveSystem::instance()) gameData = save->LoadGameData(slotId);
    WriteInfo();
}

void SlotItemUI::WriteInfo() {
    if (engine::UiText* name = slotNameText.Get())
        name->SetText(engine::Localization::Translate("Slot") + " " + std::to_string(static_cast<int>(slotId)));
    if (engine::UiText* info = gameInfoText.Get())
        info->SetText(gameData ? Summary(*gameData) : engine::Localization::Translate("Empty"));
}

namespace {
// "Floor 3" in the player's language; another scene by its name.
std::string SceneLabel(SceneId scene) {
    std::string name(engine::EnumName(scene));
    constexpr std::string_view floor = "Floor";
    // rfind from position 0 tests only the start of the name: "Floor3" is split into the
    // translated word and "3", while a bare "Floor" is returned unchanged.
    if (name.rfind(floor, 0) != 0 || name.size() == floor.size()) return name;
    return engine::Localization::Translate("Floor") + " " + name.substr(floor.size());
}
}  // namespace

std::string SlotItemUI::Summary(const GameData& data) {
    using engine::Localization;
    return Localization::Translate("Time") + ": " + ScreenInGameController::FormatTime(data.timePlaying) + "\n " +
           Localization::Translate("Deaths") + ": " + std::to_string(data.deathsNumber) + "\n" +
           SceneLabel(data.currentSceneId) + "\n " + Localization::Translate("Score") + ": " + std::to_string(data.score);
}

SlotsScreen* SlotItemUI::Screen() const { return GetComponentInParent<SlotsScreen>(); }

void SlotItemUI::SelectItem() {
    SlotsScreen* screen = Screen();
    // A press is dropped once a choice is under way, so a second routine can't start during the
    // first one's waits.
    if (!screen || screen->Busy()) return;
    if (screen->IsNewGame() && gameData) return AskToOverwrite();
    StartRoutine(screen->IsNewGame() ? CreateGame() : LoadGame());
}

void SlotItemUI::AskToOverwrite() {
    DialogUI* dialog = DialogUI::Builder();
    if (!dialog) return;
    // The buttons are pressed later, when the item or the dialog may be gone, so the lambdas keep
    // Refs and look both up again.
    engine::Ref<DialogUI> asked = dialog;
    engine::Ref<SlotItemUI> self = this;
    auto close = [asked] {
        if (DialogUI* d = asked.Get()) d->HideDialog();
    };
    dialog->SetMessage("Overwrite this saved game?")
        ->SetTitle("Overwrite Game")
        ->SetPositiveButton("Yes",
                            [self, close] {
                                close();
                                SlotItemUI* item = self.Get();
                                SlotsScreen* screen = item ? item->Screen() : nullptr;
                                // SelectItem's check was made before the question was shown, so
                                // the screen must be found and tested again.
                                if (screen && !screen->Busy()) item->StartRoutine(item->CreateGame());
                            })
        ->SetNegativeButton("No", close);
    dialog->ShowDialog();
}

void SlotItemUI::DisableSlot() {
    if (engine::UiButton* b = selectButton.Get()) b->interactable = false;
}

engine::Routine SlotItemUI::CreateGame() {
    SaveSystem* save = SaveSystem::instance();
    if (save) save->SetCurrentSlot(slotId);
    // Comes before the first wait, so the screen is busy for the whole of it.
    if (SlotsScreen* screen = Screen()) screen->OnCreatingSlot();
    co_await engine::WaitForSeconds(CreateWaitSeconds);
    gameData = GameData{};
    if (SaveSystem* s = SaveSystem::instance()) {
        s->SaveGameData(slotId, *gameData);
        // Reading the record back makes the text show what the save system holds. If nothing comes
        // back, the slot reads "Empty" and the scene below falls back to Floor1.
        gameData = s->LoadGameData(slotId);
    }
    WriteInfo();
    co_await engine::WaitForSeconds(CreatedWaitSeconds);
    SceneId scene = gameData ? gameData->currentSceneId : SceneId::Floor1;
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(scene);
    if (SlotsScreen* screen = Screen()) screen->HideScreen();
}

engine::Routine SlotItemUI::LoadGame() {
    if (SlotsScreen* screen = Screen()) screen->OnLoading();
    co_await engine::WaitForSeconds(LoadWaitSeconds);
    // Must precede LoadScene, so that the scene load runs with this slot as the current one.
    if (SaveSystem* save = SaveSystem::instance()) save->SetCurrentSlot(slotId);
    SceneId scene = gameData ? gameData->currentSceneId : SceneId::Floor1;
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(scene);
    if (SlotsScreen* screen = Screen()) screen->HideScreen();
}

bool SlotItemUI::OnUiCall(const std::string& method) {
    if (method != "SelectItem") return false;
    SelectItem();
    return true;
}

}  // namespace game
