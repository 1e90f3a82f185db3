#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

// The player's text size reaches the texts of canvases that follow it, and only those; a
// canvas's own scale (the HUD's size) grows its elements about their anchors, fonts included.
TEST(UiScale, TextSizeAndCanvasScaleGrowWhatTheyShould) {
    TestWorld w;
    auto make = [&](const char* name, bool textScaled, float scale) {
        GameObject* root = w.Create(name);
        auto* canvas = root->AddComponent<Canvas>();
        canvas->textScaled = textScaled;
        canvas->scaleFactor = scale;
        GameObject* go = w.Create(std::string(name) + "Text");
        go->transform()->SetParent(root->transform(), false);
        auto* text = go->AddComponent<UiText>();
        text->anchor = {0, 0};
        text->pivot = {0, 0};
        text->offset = {8, 20};
        text->size = {100, 20};
        text->fontSize = 16;
        return text;
    };
    UiText* menu = make("Menu", true, 1);
    UiText* world = make("Sign", false, 1);
    UiText* hud = make("Hud", false, 1.25f);
    UiText::SetTextSizeScale(1.5f);
    EXPECT_EQ(menu->DrawnFontSize(), 24);
    EXPECT_EQ(world->DrawnFontSize(), 16);
    EXPECT_EQ(hud->DrawnFontSize(), 20);
    UiRect r = hud->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 25);
    EXPECT_FLOAT_EQ(r.w, 125);
    EXPECT_FLOAT_EQ(r.h, 25);
    EXPECT_FLOAT_EQ(menu->ScreenRect().w, 100) << "the text size leaves the boxes, so texts wrap to fit";
    UiText::SetTextSizeScale(1);
    EXPECT_EQ(menu->DrawnFontSize(), 16);
}
