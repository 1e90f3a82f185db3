/*
 * Picks the string a text element shows and the font size it is drawn at, with one text scale
 * shared by all elements.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::string UiText::DisplayedText() const { return term.empty() ? text : Localization::Translate(term); }

namespace {
float& TextScale() {
    static float scale = 1;
    return scale;
}
}  // namespace

void UiText::SetTextSizeScale(float scale) { TextScale() = scale > 0 ? scale : 1.0f; }
float UiText::TextSizeScale() { return TextScale(); }

int UiText::DrawnFontSize() const {
    float s = 1;
    if (const Canvas* canvas = GetCanvas()) {
        if (canvas->scaleFactor > 0) s *= canvas->scaleFactor;
        if (canvas->textScaled) s *= TextScale();
    }
    // Size 16 at canvas scale 1.5 and text scale 1.25 gives 30; a result below 1 becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * s)));
}

}  // namespace engine
