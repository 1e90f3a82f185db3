/*
 * Turns the JSON file beside a sprite image into a pixel scale and a table of named frames, and
 * hands frames out by name. ForImage checks each frame on its own: a bad one is left out while the
 * others stay, and what was found wrong is gathered and logged at the end. Frame then answers from
 * the finished table, which does not change after that.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double MinPixelsPerUnit = 0.001, MaxPixelsPerUnit = 4096;
constexpr double MaxPivot = 16;  // in frames: a pivot stays near its frame
}  // namespace

SpriteAtlas SpriteAtlas::ForImage(const std::string& imageFile, int width, int height) {
    SpriteAtlas atlas;
    // Only the last dot counts: "Sprites/a.b.png" gives "Sprites/a.b.json". A name with no dot is
    // kept whole and gets ".json" added.
    atlas.file_ = imageFile.substr(0, imageFile.rfind('.')) + ".json";
    atlas.whole_ = {0, 0, width, height, {0.5f, 0.5f}};
    std::string path = ContentPaths::AssetFile(atlas.file_);
    // Having no atlas file is normal and logs nothing: the result keeps the default scale and
    // knows just the whole image.
    if (!ContentPaths::FileExists(path)) return atlas;
    std::string error;
    std::optional<Json> j = ReadJsonFile(path, &error);
    if (!j || !j->is_object()) {
        Log::Error(j ? atlas.file_ + ": expected an object" : error);
        return atlas;
    }
    std::vector<std::string> errors;
    ContentReader top(*j, atlas.file_, "", errors);
    atlas.pixelsPerUnit_ = top.Float("pixelsPerUnit", atlas.pixelsPerUnit_, MinPixelsPerUnit, MaxPixelsPerUnit);
    if (const Json* frames = top.Object("frames")) {
        for (const auto& item : frames->items()) {
            const std::string& name = item.key();
            ContentReader r(item.value(), atlas.file_, "", errors, "frames." + name);
            AtlasFrame frame{0, 0, width, height, {0.5f, 0.5f}};
            // Each bound keeps x + w inside the image, so the sum cannot overflow.
            frame.x = r.Int("x", 0, 0, width);
            frame.y = r.Int("y", 0, 0, height);
            frame.w = r.Int("w", width, 1, width);
            frame.h = r.Int("h", height, 1, height);
            if (const Json* p = r.Value("pivot")) {
                std::optional<double> px, py;
                if (p->is_array() && p->size() == 2) {
                    px = CheckedNumber((*p)[0], -MaxPivot, MaxPivot);
                    py = CheckedNumber((*p)[1], -MaxPivot, MaxPivot);
                }
                if (px && py) frame.pivot = {static_cast<float>(*px), static_cast<float>(*py)};
                else r.Fail("pivot", "expected [x, y] in fractions of the frame, found " + QuoteJson(*p));
            }
            // x and w can each be in range and still reach past the edge: in an image 64 wide, x =
            // 40 with w = 32 ends at 72 and is refused. Ending exactly at 64 is allowed.
            if (r.ok() && (frame.x + frame.w > width || frame.y + frame.h > height))
                r.Fail("", "the frame " + std::to_string(frame.w) + "×" + std::to_string(frame.h) + " at (" +
                               std::to_string(frame.x) + ", " + std::to_string(frame.y) + ") is not inside the " +
                               std::to_string(width) + "×" + std::to_string(height) + " image");
            if (r.ok()) atlas.frames_[name] = frame;
        }
    }
    for (const std::string& e : errors) Log::Error(e);
    return atlas;
}

std::optional<AtlasFrame> SpriteAtlas::Frame(const std::string& name) const {
    if (name.empty()) return whole_;
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    Log::Error(file_, ": no frame \"", ShortText(name), "\"");
    return std::nullopt;
}

}  // namespace engine
