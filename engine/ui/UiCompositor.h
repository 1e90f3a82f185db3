#pragma once
// Draws the live canvases over a finished frame held in memory (a screenshot): colour
// panels and texts through the font library, each with its canvas groups' alpha, canvas by
// canvas in sorting-layer order. The view (640 x 360) sits in the frame at the largest whole
// scale that fits, centred, as the window shows it.
#include "engine/render/Image.h"

namespace engine {

class World;

class UiCompositor {
public:
    static void Compose(World& world, Image& frame);
};

}  // namespace engine
