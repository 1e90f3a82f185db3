#pragma once
// Static ground made of tiles. Runs of solid tiles are merged into as few boxes as possible,
// so a body walking along the top never meets a seam between tiles.
// Tile (x, y) covers [x, x+1] × [-(y+1), -y] tile sizes from the object's origin: row 0 is
// the top row, as the level editor draws it.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class TileCollider2D : public Collider2D {
public:
    static void Describe(ClassBuilder<TileCollider2D>& b);

    Vector2 tileSize{1, 1};
    // Rows from the top; any character but ' ' and '.' is solid.
    std::vector<std::string> rows;

    void SetTiles(int width, int height, const std::vector<bool>& solid);
    struct Rect {
        int x, y, w, h;  // in tiles
    };
    // The merged boxes for the current tiles.
    std::vector<Rect> MergedRects() const;

protected:
    void BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const override;
};

}  // namespace engine
