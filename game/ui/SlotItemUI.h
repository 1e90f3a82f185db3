#pragma once
// One save slot on the slots screen: its name, its summary (time played, deaths, floor) and
// the button that creates a game in it or loads its game. A new game over a saved one asks
// first, with the safe answer focused.
#include <optional>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SaveSystem.h"

namespace game {

class SlotsScreen;

class SlotItemUI : public engine::Component, public engine::IUiCallable {
public:
    static constexpr float CreateWaitSeconds = 1.0f;   // "Creating Game" before the record is written
    static constexpr float CreatedWaitSeconds = 2.0f;  // after it, before the load
    static constexpr float LoadWaitSeconds = 2.0f;     // "Loading Data.." before the load
    static void Describe(engine::ClassBuilder<SlotItemUI>& b);

    SlotId slotId = SlotId::Slot0;
    engine::AudioClipRef clickSfx;  // not played
    engine::Ref<engine::UiText> slotNameText;
    engine::Ref<engine::UiText> gameInfoText;
    engine::Ref<engine::UiButton> selectButton;
    std::optional<GameData> gameData;

    void Awake() override;
    void SelectItem();
    void DisableSlot();
    bool OnUiCall(const std::string& method) override;

    // "Time: mm:ss\n Deaths: n\nFloor N\n Score: s", in the player's language.
    static std::string Summary(const GameData& data);

private:
    void WriteInfo();
    SlotsScreen* Screen() const;
    void AskToOverwrite();
    engine::Routine CreateGame();
    engine::Routine LoadGame();
};

}  // namespace game
