#pragma once
// Draws a grid of tiles cut from one tile-set image. Tile (x, y) sits at
// [x, x+1] × [-(y+1), -y] tile sizes from the object's origin (row 0 on top).
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TileMapRenderer : public Component {
public:
    static void Describe(ClassBuilder<TileMapRenderer>& b) {
        b.Field("image", &TileMapRenderer::image)
            .Field("tilePixels", &TileMapRenderer::tilePixels)
            .Field("columns", &TileMapRenderer::columns)
            .Field("width", &TileMapRenderer::width)
            .Field("tiles", &TileMapRenderer::tiles)
            .Field("tileSize", &TileMapRenderer::tileSize)
            .Field("sortingLayerName", &TileMapRenderer::sortingLayerName)
            .Field("sortingOrder", &TileMapRenderer::sortingOrder)
            .Field("color", &TileMapRenderer::color);
    }
    std::string image;            // content path of the tile-set image
    int tilePixels = 32;          // a tile's side in the image
    int columns = 1;              // tiles per row of the image
    int width = 0;                // tiles per row of the map
    std::vector<int> tiles;       // index into the tile set plus one; 0 is empty
    Vector2 tileSize{1, 1};       // in world units
    std::string sortingLayerName = "Ground";
    int sortingOrder = 0;
    Color color = Color::white();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
