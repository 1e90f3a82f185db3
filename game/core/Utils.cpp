/*
 * Translates shared enumeration values into engine terms: a colour id into an opaque colour, a tag
 * id into the tag text it must equal.
 */
#include "game/core/Utils.h"

namespace game {

engine::Color Utils::GetColorFromColorId(ColorId colorId) {
    using engine::Color;
    switch (colorId) {
        // Channels are written on a 0 to 255 scale and divided down to 0 to 1, so 42 becomes about
        // 0.165.
        case ColorId::Blue: return Color(42 / 255.0f, 38 / 255.0f, 240 / 255.0f, 1);
        case ColorId::Yellow: return Color::yellow();
        case ColorId::Orange: return Color(240 / 255.0f, 159 / 255.0f, 38 / 255.0f, 1);
        case ColorId::Red: return Color::red();
        case ColorId::Brown: return Color(145 / 255.0f, 91 / 255.0f, 10 / 255.0f, 1);
        case ColorId::Purple: return Color(190 / 255.0f, 12 / 255.0f, 199 / 255.0f, 1);
        case ColorId::Cyan: return Color::cyan();
    }
    return Color::white();
}

bool Utils::HasTag(const std::string& tag, TagId tagId) { return tag == engine::EnumName(tagId); }

}  // namespace game
