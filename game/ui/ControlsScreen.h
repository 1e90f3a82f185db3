#pragma once
// The controls screen ("UI/Screens/ControlsScreen"), opened over the options screen: one row
// per action with its primary key, its secondary key and its controller button. Choosing a
// cell waits for the next key (or controller button) and binds it; a key another action had
// is swapped and the message line says so. The menus' Submit and Cancel are listed but kept.
// A cell waiting gives up after a few seconds, or on a press of the other device. On a phone
// the screen sets the size, opacity and hand of the on-screen controls instead. Changes apply
// at once and are kept in the settings file.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ui/ScreenFocus.h"

namespace game {

class ControlsScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/ControlsScreen";
    static constexpr const char* CellPath = "UI/Screens/ControlsCell";
    static constexpr int WaitFrames = 300;  // five seconds for a key before the cell gives up
    static constexpr float FirstRowY = -104, RowSpacing = 20;
    static constexpr float LabelX = -160, CellX[3] = {-24, 78, 180};
    static void Describe(engine::ClassBuilder<ControlsScreen>& b) {
        b.Field("rows", &ControlsScreen::rows)
            .Field("keysHeader", &ControlsScreen::keysHeader)
            .Field("touchRows", &ControlsScreen::touchRows)
            .Field("message", &ControlsScreen::message)
            .Field("resetButton", &ControlsScreen::resetButton)
            .Field("clickSfx", &ControlsScreen::clickSfx);
    }

    engine::Ref<engine::GameObject> rows;        // filled with one row per action
    engine::Ref<engine::GameObject> keysHeader;  // the column titles
    engine::Ref<engine::GameObject> touchRows;   // size, opacity, hand: shown on a phone
    engine::Ref<engine::UiText> message;
    engine::Ref<engine::UiButton> resetButton;
    engine::AudioClipRef clickSfx;

    static ControlsScreen* Live();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { ScreenFocus::Unblock(modal); }

    // The cell of an action row (rows in Actions() order, then Submit and Cancel).
    engine::UiButton* Cell(std::size_t row, engine::BindingSlot slot) const;
    // Starts waiting for a key for that cell.
    void Listen(std::size_t row, engine::BindingSlot slot);
    bool listening() const { return listening_.has_value(); }
    void ResetToDefaults();
    void Close();

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;

private:
    struct Row {
        engine::BindingTarget target;
        bool kept = false;  // a menu button: shown, not rebindable
        engine::Ref<engine::UiButton> cells[3];
    };
    struct Waiting {
        std::size_t row;
        engine::BindingSlot slot;
        std::uint64_t since;
    };
    void Build();
    void Refresh();
    void Capture(const std::string& key);
    void Say(const std::string& text);
    void Click();
    void StepTouch(const std::string& what);
    std::vector<Row> rows_;
    std::optional<Waiting> listening_;
    engine::Ref<engine::UiButton> focusWhileWaiting;
    ScreenFocus::Modal modal;
    std::uint64_t openedOnFrame = 0, settledOnFrame = ~std::uint64_t{0};
    bool changed = false, closing = false;
};

}  // namespace game
