/*
 * Names how text sits sideways, between wrapped lines and in its box.
 */
#pragma once
#include "engine/core/Enum.h"

namespace engine {

NIGHTSPIRE_ENUM(TextAlignment, int, Left = 0, Center = 1, Right = 2)

}  // namespace engine
