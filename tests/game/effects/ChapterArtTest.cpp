// The chapters' art read back from the committed images: each tile set keeps to its few colours
// of the master palette, the sets differ, they share one tile layout, and the hero reads against
// every chapter's wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

using engine::Image;
using engine::Rgba;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

const fs::path Root = NIGHTSPIRE_SOURCE_ROOT;
const char* const Chapters[] = {"cursed_forest", "village",         "clock_tower", "bridge",   "cave",
                                "mountains",     "castle_entrance", "main_tower",  "big_room", "beast_tower"};

using Colour = std::uint32_t;  // 0xrrggbb
Colour Pack(Rgba c) { return (Colour(c.r) << 16) | (Colour(c.g) << 8) | c.b; }

std::string Hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", c);
    return text;
}

std::optional<Json> ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    return Json::parse(in, nullptr, false);
}

std::optional<Image> ReadImage(const fs::path& file) {
    std::string error;
    std::optional<Image> image = Image::Load(file.string(), &error);
    EXPECT_TRUE(image) << error;
    return image;
}

std::set<Colour> MasterPalette() {
    std::set<Colour> out;
    std::optional<Json> p = ReadJson(Root / "tools" / "palette.json");
    EXPECT_TRUE(p && p->is_array()) << "tools/palette.json";
    if (!p || !p->is_array()) return out;
    for (const Json& e : *p) out.insert(std::stoul(e.at("colour").get<std::string>().substr(1), nullptr, 16));
    return out;
}

// Relative luminance as the accessibility guidelines define it, from 8-bit sRGB.
double Luminance(Colour c) {
    auto lin = [](unsigned v) {
        double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((c >> 16) & 255) + 0.7152 * lin((c >> 8) & 255) + 0.0722 * lin(c & 255);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Rect {
    int x, y, w, h;
};

// A frame of a sprite atlas, by its name in the JSON beside the image.
std::optional<Rect> Frame(const fs::path& atlasJson, const std::string& name) {
    std::optional<Json> j = ReadJson(atlasJson);
    if (!j || !j->contains("frames") || !(*j)["frames"].contains(name)) return std::nullopt;
    const Json& f = (*j)["frames"][name];
    return Rect{f.at("x"), f.at("y"), f.at("w"), f.at("h")};
}

// Each opaque colour of a region with the number of its pixels.
std::map<Colour, int> Colours(const Image& img, Rect r) {
    std::map<Colour, int> out;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (img.At(x, y).a > 0) ++out[Pack(img.At(x, y))];
    return out;
}

}  // namespace

TEST(ChapterArt, EachTileSetUsesEightToTwelveMasterColoursAndNoTwoTheSameSet) {
    const std::set<Colour> master = MasterPalette();
    ASSERT_GE(master.size(), 20u);
    std::map<std::set<Colour>, std::string> seen;
    for (const char* key : Chapters) {
        SCOPED_TRACE(key);
        std::optional<Image> img = ReadImage(Root / "content" / "Tiles" / (std::string(key) + ".png"));
        ASSERT_TRUE(img);
        std::set<Colour> used;
        int halfSeen = 0;
        for (int y = 0; y < img->height(); ++y) {
            for (int x = 0; x < img->width(); ++x) {
                Rgba c = img->At(x, y);
                if (c.a == 0) continue;
                if (c.a != 255) ++halfSeen;  // tiles are hard-edged: a soft pixel blends to a colour off the palette
                used.insert(Pack(c));
            }
        }
        EXPECT_EQ(halfSeen, 0);
        EXPECT_GE(used.size(), 8u);
        EXPECT_LE(used.size(), 12u);
        for (Colour c : used) EXPECT_TRUE(master.count(c)) << Hex(c) << " is not in the master palette";
        auto [at, fresh] = seen.emplace(used, key);
        EXPECT_TRUE(fresh) << "the same colours as " << at->second;
    }
}

// The far layers, the glow and the gears: soft edges are allowed there (the glow fades), off-palette
// colours are not.
TEST(ChapterArt, EveryBackgroundPictureIsDrawnFromTheMasterPalette) {
    const std::set<Colour> master = MasterPalette();
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(Root / "content" / "Sprites" / "Backgrounds")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++pictures;
        std::optional<Image> img = ReadImage(entry.path());
        ASSERT_TRUE(img);
        std::set<Colour> off;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                if (img->At(x, y).a > 0 && !master.count(Pack(img->At(x, y)))) off.insert(Pack(img->At(x, y)));
        EXPECT_TRUE(off.empty()) << off.size() << " colours off the palette, the first " << Hex(*off.begin());
    }
    EXPECT_GE(pictures, 30) << "three rows a chapter";
}

TEST(ChapterArt, EveryTileSetKeepsTheTowerTileIdsSoAFloorSwitchesByReference) {
    // The ids the floors were drawn with, as the tower's own set names them.
    std::optional<Json> tower = ReadJson(Root / "content" / "Tiles" / "tower.json");
    ASSERT_TRUE(tower);
    std::vector<std::pair<int, std::string>> towerIds;  // column, name
    for (auto& [name, f] : (*tower)["frames"].items()) towerIds.emplace_back(f.at("x").get<int>() / 32, name);
    std::optional<Json> first;
    for (const char* key : Chapters) {
        SCOPED_TRACE(key);
        std::optional<Json> set = ReadJson(Root / "content" / "Tiles" / (std::string(key) + ".json"));
        ASSERT_TRUE(set && set->is_object());
        const Json& s = *set;
        EXPECT_EQ(s.value("image", ""), std::string(key) + ".png");
        EXPECT_EQ(s.value("tilewidth", 0), 32);
        int count = s.value("tilecount", 0), columns = s.value("columns", 0);
        ASSERT_GT(columns, 0);
        std::optional<Image> img = ReadImage(Root / "content" / "Tiles" / s.value("image", ""));
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width(), columns * 32);
        EXPECT_EQ(img->height(), (count + columns - 1) / columns * 32);
        for (auto& [column, name] : towerIds) {
            ASSERT_TRUE(s["frames"].contains(name)) << name;
            EXPECT_EQ(s["frames"][name].at("x").get<int>(), column * 32) << name;
        }
        if (!first) first = s;
        EXPECT_EQ(s["frames"], (*first)["frames"]) << "a different layout from " << Chapters[0];
        EXPECT_EQ(count, first->value("tilecount", 0));
    }
}

TEST(ChapterArt, TheHerosBodyStandsOutThreeToOneAgainstEveryChaptersWall) {
    // The body: the idle frame's opaque pixels inside its outline. Its luminance is the median
    // of theirs, so at least half the body reaches it. The wall's is that of the lightest colour
    // covering a tenth of the wall tile or more: the part of the wall the hero is hardest to see on.
    fs::path sheet = Root / "content" / "Sprites" / "hero.png";
    std::optional<Image> hero = ReadImage(sheet);
    std::optional<Rect> idle = Frame(Root / "content" / "Sprites" / "hero.json", "idle_0");
    ASSERT_TRUE(hero && idle);
    std::vector<double> body;
    auto opaque = [&](int x, int y) {
        return x >= idle->x && y >= idle->y && x < idle->x + idle->w && y < idle->y + idle->h && hero->At(x, y).a > 0;
    };
    for (int y = idle->y; y < idle->y + idle->h; ++y)
        for (int x = idle->x; x < idle->x + idle->w; ++x)
            if (opaque(x, y) && opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))
                body.push_back(Luminance(Pack(hero->At(x, y))));
    ASSERT_GT(body.size(), 50u);
    std::nth_element(body.begin(), body.begin() + body.size() / 2, body.end());
    double heroL = body[body.size() / 2];
    for (const char* key : Chapters) {
        SCOPED_TRACE(key);
        fs::path tiles = Root / "content" / "Tiles" / key;
        std::optional<Image> img = ReadImage(tiles.string() + ".png");
        std::optional<Rect> wall = Frame(tiles.string() + ".json", "wall");
        ASSERT_TRUE(img && wall);
        double wallL = 0;
        for (auto [colour, pixels] : Colours(*img, *wall))
            if (pixels * 10 >= wall->w * wall->h) wallL = std::max(wallL, Luminance(colour));
        EXPECT_GE(Contrast(heroL, wallL), 3.0) << "hero " << heroL << " against the wall's " << wallL;
    }
}
