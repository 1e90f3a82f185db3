// The screen toolkit: focus moved by keys, clicks by pointer, canvas groups, texts and their
// translations, and text pictures made once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Notes the calls it knows in the order they come. Returning false for any other name is how a
// button learns that the method isn't there, which the log test relies on.
class Presses : public Component, public IUiCallable {
public:
    std::vector<std::string> calls;
    bool OnUiCall(const std::string& method) override {
        if (method != "Continue" && method != "Quit") return false;
        calls.push_back(method);
        return true;
    }
};

// The world is declared first and so destroyed last among the members; the raw pointers are valid
// only as long as it and their objects live.
struct Menu {
    testing_support::TestWorld w;
    GameObject* screen = nullptr;
    Presses* presses = nullptr;
    UiButton* top = nullptr;
    UiButton* bottom = nullptr;
    EventSystem* events = nullptr;

    Menu() {
        screen = w.Create("Menu");
        screen->AddComponent<Canvas>();
        screen->AddComponent<CanvasGroup>();
        presses = screen->AddComponent<Presses>();
        events = screen->AddComponent<EventSystem>();
        top = Button("Continue", 0.4f);
        bottom = Button("Quit", 0.6f);
    }
    // The anchor is a fraction of the view with y growing downwards, so 0.4 is above 0.6, and
    // pointer events use the same fractions. The click names its component and method as text,
    // which is why a wrong name shows up only when clicked.
    UiButton* Button(const std::string& method, float y) {
        GameObject* go = w.world().CreateGameObject(method, {}, {}, screen->transform());
        auto* image = go->AddComponent<UiImage>();
        image->anchor = {0.5f, y};
        image->size = {120, 30};
        auto* b = go->AddComponent<UiButton>();
        b->onClick.push_back({screen, "Presses", method});
        return b;
    }
    // The key is held for one frame and up for one, so two calls in a row are two presses and not
    // one long one.
    void Key(const std::string& key) {
        w.Input().KeyEvent(key, true);
        w.StepFrames(1);
        w.Input().KeyEvent(key, false);
        w.StepFrames(1);
    }
};

}  // namespace

TEST(UiToolkit, KeysMoveTheFocusBetweenButtonsAndEnterPressesTheFocusedOne) {
    Menu m;
    m.Key("Down");
    EXPECT_EQ(m.events->Focused(), m.top) << "the first move shows the focus on the first button";
    m.Key("Down");
    EXPECT_EQ(m.events->Focused(), m.bottom);
    EXPECT_EQ(m.bottom->State(), ButtonState::Hover);
    m.Key("Down");
    EXPECT_EQ(m.events->Focused(), m.bottom) << "nothing further down";
    // The focus has gone from none to top, bottom and bottom again, so this presses Quit; Up then
    // leads back to Continue.
    m.Key("Return");
    m.Key("Up");
    m.Key("Return");
    EXPECT_EQ(m.presses->calls, (std::vector<std::string>{"Quit", "Continue"}));
}

TEST(UiToolkit, APointerClicksTheButtonItWentDownAndCameUpOn) {
    Menu m;
    Vector2 onTop{0.5f, 0.4f}, onBottom{0.5f, 0.6f};
    m.w.Input().PointerEvent(1, onTop, true);
    m.w.StepFrames(1);
    EXPECT_EQ(m.top->State(), ButtonState::Pressed);
    m.w.Input().PointerEvent(1, onTop, false);
    m.w.StepFrames(1);
    // Down on one, up on the other: no click.
    m.w.Input().PointerEvent(1, onTop, true);
    m.w.StepFrames(1);
    // The same pointer, still down, now over the other button: a drag. The release that follows
    // matches neither button's press, so only the first click is recorded.
    m.w.Input().PointerEvent(1, onBottom, true);
    m.w.StepFrames(1);
    m.w.Input().PointerEvent(1, onBottom, false);
    m.w.StepFrames(1);
    EXPECT_EQ(m.presses->calls, (std::vector<std::string>{"Continue"}));
}

TEST(UiToolkit, CanvasGroupsMultiplyTheirAlphaAndCanSwitchInputOff) {
    Menu m;
    m.screen->GetComponent<CanvasGroup>()->alpha = 0.5f;
    m.top->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The top button has its own group inside the screen's, 0.5 * 0.5 = 0.25; the bottom one has
    // only the screen's 0.5.
    EXPECT_FLOAT_EQ(m.top->GetComponent<UiImage>()->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(m.bottom->GetComponent<UiImage>()->Alpha(), 0.5f);
    m.screen->GetComponent<CanvasGroup>()->interactable = false;
    m.Key("Down");
    m.Key("Return");
    EXPECT_TRUE(m.presses->calls.empty());
    EXPECT_EQ(m.top->State(), ButtonState::Disabled);
}

TEST(UiToolkit, AClickCallThatFindsNothingIsNamedInTheLog) {
    Menu m;
    m.top->onClick.push_back({m.screen, "Presses", "Dance"});
    // Clicks directly, without input or a frame. The call added here runs after the Continue that
    // Menu set up.
    m.top->Click();
    EXPECT_TRUE(m.w.Log().Contains("Button 'Continue': onClick calls Presses.Dance on 'Menu'")) << m.w.Log().Dump();
    EXPECT_EQ(m.presses->calls, (std::vector<std::string>{"Continue"})) << "the other calls still run";
}

TEST(UiToolkit, ATermShowsItsTranslationOrItselfWhenThereIsNone) {
    testing_support::TestWorld w;
    auto* text = w.Spawn<UiText>("Label");
    text->term = "Loading";
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(text->DisplayedText(), "Cargando...");
    Localization::SetLanguage("English");
    EXPECT_EQ(text->DisplayedText(), "Loading...");
    text->term = "NoSuchTerm";
    EXPECT_EQ(text->DisplayedText(), "NoSuchTerm");
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::Translate("Loading"), "Loading") << "no table: every term shows itself";
    EXPECT_TRUE(w.Log().Contains("There are no texts in Klingon"));
    // A text set directly takes the place of the term, so no translation is looked for.
    text->SetText("plain");
    EXPECT_EQ(text->DisplayedText(), "plain");
    // The language is shared by the whole program and outlives this world, so it is put back for
    // the tests that follow.
    Localization::Reset();
}

TEST(UiToolkit, LocalesNameTheirLanguage) {
    // Only the language part counts: a region after "_" or "-" and an encoding after "." are
    // ignored, as is upper case. A language without texts here, or no locale at all, gives an
    // empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "Spanish"}, {"es_ES", "Spanish"}, {"ES-mx", "Spanish"}, {"en_GB.UTF-8", "English"}, {"fr", ""}, {"", ""}};
    for (auto [locale, language] : cases) EXPECT_EQ(Localization::LanguageOfLocale(locale), language) << locale;
}

TEST(UiToolkit, TextIsDrawnWithTheFontOnceAndThenTakenFromTheCache) {
    FontLibrary& fonts = FontLibrary::Shared();
    const Image* floor = fonts.Render(UiText::DefaultFont, 12, "Floor 2");
    ASSERT_NE(floor, nullptr);
    EXPECT_GT(floor->width(), 20);
    int inked = 0;
    for (int y = 0; y < floor->height(); ++y)
        for (int x = 0; x < floor->width(); ++x) inked += floor->At(x, y).a > 128;
    EXPECT_GT(inked, 30) << "glyphs, not an empty box";
    // The library is shared between tests, so its count is compared with one taken just before,
    // not with a fixed number. Equal pointers in the loop show that the very same picture comes
    // back.
    std::size_t made = fonts.renders();
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(fonts.Render(UiText::DefaultFont, 12, "Floor 2"), floor);
    EXPECT_EQ(fonts.renders(), made) << "a frame that shows the same text draws nothing new";
    const Image* wrapped = fonts.Render(UiText::DefaultFont, 12, "The tower is yours. Thank you for playing!", 120);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width(), 120);
    EXPECT_GT(wrapped->height(), floor->height() * 2) << "wrapped onto several lines";
    // Created before the missing font is asked for, so that its log catches the message.
    testing_support::TestWorld w;
    EXPECT_NE(fonts.Render("Fonts/Missing.ttf", 12, "x"), nullptr) << "the fallback font";
    EXPECT_TRUE(w.Log().Contains("The font Fonts/Missing.ttf"));
}
