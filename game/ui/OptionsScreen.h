#pragma once
// The options screen ("UI/Screens/OptionsScreen"), opened from the main menu and from the
// pause menu over the screen below it. Its pages (sound, display, assist) are rows of one
// option each: Enter, A, a click or a touch steps the value on (round to the first), Left and
// Right step it down and up. A change applies at once; Back keeps what was set (written to
// the settings file) and gives the screen below its focus back. "Controls" opens the
// bindings screen over it.
#include <cstdint>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/core/GameSettings.h"
#include "game/ui/ScreenFocus.h"

namespace game {

class OptionsScreen : public engine::Component, public engine::IUiCallable, public engine::IUiBackHandler {
public:
    static constexpr const char* ResourcePath = "UI/Screens/OptionsScreen";
    static constexpr const char* ControlsScreenPath = "UI/Screens/ControlsScreen";
    static void Describe(engine::ClassBuilder<OptionsScreen>& b) {
        b.Field("rows", &OptionsScreen::rows)
            .Field("pageButton", &OptionsScreen::pageButton)
            .Field("hintText", &OptionsScreen::hintText)
            .Field("controlsButton", &OptionsScreen::controlsButton)
            .Field("clickSfx", &OptionsScreen::clickSfx);
    }
    static constexpr int PageCount = 3;       // sound, display, assist
    static constexpr float FirstRowY = -80;   // view pixels from the centre
    static constexpr float RowSpacing = 26;

    engine::Ref<engine::GameObject> rows;  // one child per option, named as the settings file names it
    engine::Ref<engine::UiButton> pageButton;
    engine::Ref<engine::UiText> hintText;
    engine::Ref<engine::UiButton> controlsButton;
    engine::AudioClipRef clickSfx;

    // Makes the screen (once) and shows it over the others.
    static OptionsScreen* Open();
    static OptionsScreen* Live();
    // Up, or closed by this frame's press: the screens under it leave that press alone.
    static bool TakesInput();

    void Update() override;
    void OnDestroy() override { ScreenFocus::Unblock(modal); }

    void ShowPage(int page);
    int page() const { return page_; }
    // Steps an option by `by` values (wrapping round when asked), applies it and shows it.
    void Step(const std::string& option, int by, bool wrap);
    void Close();
    bool closed() const { return closing; }

    bool OnUiCall(const std::string& method) override;
    void OnUiBack() override;

private:
    void Show();
    void Refresh();
    engine::GameObject* RowOf(const engine::UiButton* button) const;
    bool PlayIsFixed(const GameSettings::Field& f) const;
    bool PageHasFixedRows() const;
    ScreenFocus::Modal modal;
    int page_ = 0;
    bool closing = false;
    std::uint64_t openedOnFrame = 0;
    static std::uint64_t closedOnFrame;
};

}  // namespace game
