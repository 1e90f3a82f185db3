#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/core/GameEnums.h"

namespace game {

class Utils {
public:
    // The colour of a door or portal; white for a value that is no member.
    static engine::Color GetColorFromColorId(ColorId colorId);
    // True when the object's tag is the member's name, compared exactly.
    static bool HasTag(const std::string& tag, TagId tagId);
};

}  // namespace game
