/*
 * Turns rows of tile characters into a small set of boxes. SetTiles rewrites the rows and marks
 * the collider dirty when they differ; BuildShapes then asks MergedRects for rectangles in tile
 * units and scales, rotates and places each one in the given frame.
 */
#include "engine/physics/TileCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TileCollider2D::Describe(ClassBuilder<TileCollider2D>& b) {
    DescribeBase(b);
    b.Field("tileSize", &TileCollider2D::tileSize).Field("rows", &TileCollider2D::rows);
}

void TileCollider2D::SetTiles(int width, int height, const std::vector<bool>& solid) {
    // The old rows are kept for the comparison below, so setting the same tiles again causes no
    // rebuild.
    std::vector<std::string> before = std::move(rows);
    rows.assign(static_cast<std::size_t>(std::max(height, 0)), std::string(static_cast<std::size_t>(std::max(width, 0)), '.'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The input is row by row: at width 4, tile (1, 2) is index 9. Tiles past the end of a
            // short vector stay empty.
            std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            if (i < solid.size() && solid[i]) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        }
    if (rows != before) MarkDirty();
}

std::vector<TileCollider2D::Rect> TileCollider2D::MergedRects() const {
    int height = static_cast<int>(rows.size());
    int width = 0;
    for (const std::string& r : rows) width = std::max(width, static_cast<int>(r.size()));
    // Rows may differ in length; a tile past the end of its row counts as empty.
    auto solid = [&](int x, int y) {
        const std::string& r = rows[static_cast<std::size_t>(y)];
        return x < static_cast<int>(r.size()) && r[static_cast<std::size_t>(x)] != '.' && r[static_cast<std::size_t>(x)] != ' ';
    };
    // Marks tiles already inside a box, so the boxes never overlap.
    std::vector<char> used(static_cast<std::size_t>(width * height), 0);
    auto isUsed = [&](int x, int y) -> char& { return used[static_cast<std::size_t>(y * width + x)]; };
    std::vector<Rect> out;
    // Widest run first along each row, then grown downwards while the rows below match:
    // a floor's top surface is always a single box.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!solid(x, y) || isUsed(x, y)) continue;
            int w = 1;
            while (x + w < width && solid(x + w, y) && !isUsed(x + w, y)) ++w;
            // With "##." above "###", the first box stays 2 by 1 because the lower run reaches
            // further right; the lower row then becomes one 3 by 1 box.
            int h = 1;
            for (;;) {
                if (y + h >= height) break;
                bool full = true;
                for (int i = 0; i < w && full; ++i) full = solid(x + i, y + h) && !isUsed(x + i, y + h);
                // Grow only if the run below does not reach further on either side.
                bool wider = (x > 0 && solid(x - 1, y + h) && !isUsed(x - 1, y + h)) ||
                             (x + w < width && solid(x + w, y + h) && !isUsed(x + w, y + h));
                if (!full || wider) break;
                ++h;
            }
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) isUsed(x + i, y + j) = 1;
            out.push_back({x, y, w, h});
        }
    }
    return out;
}

void TileCollider2D::BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const {
    float tw = tileSize.x * f.scale.x, th = tileSize.y * f.scale.y;
    float c = std::cos(f.angle), s = std::sin(f.angle);
    for (const Rect& r : MergedRects()) {
        // The box's centre before rotation, with y negative because rows go down: x 2, y 0, w 3, h
        // 1 with unit tiles gives (3.5, -0.5).
        Vector2 local{(static_cast<float>(r.x) + static_cast<float>(r.w) * 0.5f) * tw,
                      -(static_cast<float>(r.y) + static_cast<float>(r.h) * 0.5f) * th};
        Vector2 center{f.center.x + local.x * c - local.y * s, f.center.y + local.x * s + local.y * c};
        // Box is given half the width and half the height.
        shapes.push_back(Box(static_cast<float>(r.w) * tw * 0.5f, static_cast<float>(r.h) * th * 0.5f, center, f.angle));
    }
}

}  // namespace engine
