#pragma once
// Draws the live canvases into the window's view after the world: colour panels, sprites
// (stretched or nine-sliced) and texts through the font library, each with its canvas
// groups' alpha, canvas by canvas in sorting-layer order. A screenshot reads the window, so
// it shows exactly what a player sees.
namespace engine {

class World;
class Renderer2D;

class UiCompositor {
public:
    static void Draw(World& world, Renderer2D& renderer);
    // Whether a panel of solid colour covers the whole view (the loading overlay once it
    // has faded in): the world under it need not be drawn.
    static bool CoversView(World& world, Renderer2D& renderer);
};

}  // namespace engine
