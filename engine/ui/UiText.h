#pragma once
// A line or block of text drawn with a TrueType font, aligned in the element's box and
// wrapped to its width when asked. It shows `text`, or the translation of `term` when a term
// is named (the term itself while no translation exists).
#include <string>

#include "engine/ui/TextAlignment.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiText : public UiElement {
public:
    static constexpr const char* DefaultFont = "Fonts/DotGothic16-Regular.ttf";
    static void Describe(ClassBuilder<UiText>& b) {
        b.Base<UiElement>()
            .Field("text", &UiText::text)
            .Field("term", &UiText::term)
            .Field("font", &UiText::font)
            .Field("fontSize", &UiText::fontSize)
            .Field("color", &UiText::color)
            .Field("alignment", &UiText::alignment)
            .Field("wrap", &UiText::wrap);
    }
    std::string text;
    std::string term;
    std::string font = DefaultFont;  // content path
    int fontSize = 16;               // view pixels
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;  // wrap to the element's width

    // Sets the text shown (and forgets any term).
    void SetText(const std::string& value) {
        text = value;
        term.clear();
    }
    // What is drawn: the term's translation, or the text.
    std::string DisplayedText() const;
    // The size the font is drawn at: fontSize times its canvas's scale, and times the
    // player's text size on a canvas whose texts follow it.
    int DrawnFontSize() const;
    static void SetTextSizeScale(float scale);
    static float TextSizeScale();
};

}  // namespace engine
