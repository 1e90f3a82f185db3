/*
 * Reads the frame file beside an image and answers lookups by frame name. Loading starts from
 * defaults that cover the whole image, then takes over whatever parts of the file hold up, so a
 * bad entry costs only itself. Lookups afterwards work from memory.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

SpriteAtlas SpriteAtlas::ForImage(const std::string& imageFile, int width, int height) {
    SpriteAtlas atlas;
    atlas.file_ = imageFile.substr(0, imageFile.rfind('.')) + ".json";
    atlas.whole_ = {0, 0, width, height, {0.5f, 0.5f}};
    std::string path = ContentPaths::AssetFile(atlas.file_);
    // An image without a frame file is normal, so nothing is logged.
    if (!ContentPaths::FileExists(path)) return atlas;
    std::string error;
    std::optional<Json> j = ReadJsonFile(path, &error);
    if (!j || !j->is_object()) {
        Log::Error(j ? atlas.file_ + ": expected an object" : error);
        return atlas;
    }
    if (j->contains("pixelsPerUnit")) {
        const Json& ppu = (*j)["pixelsPerUnit"];
        // Renderer2D divides by this number, so zero and below are refused and the default stays.
        if (ppu.is_number() && ppu.get<float>() > 0) atlas.pixelsPerUnit_ = ppu.get<float>();
        else Log::Error(atlas.file_, ": pixelsPerUnit: expected a number above 0");
    }
    if (!j->contains("frames")) return atlas;
    if (!(*j)["frames"].is_object()) {
        Log::Error(atlas.file_, ": frames: expected an object of frames by name");
        return atlas;
    }
    for (const auto& [name, f] : (*j)["frames"].items()) {
        // Missing keys keep the whole image's values. In an image 64 wide, x 32 without w is
        // refused below, since 32 + 64 passes the edge.
        AtlasFrame frame{0, 0, width, height, {0.5f, 0.5f}};
        bool ok = f.is_object();
        auto integer = [&](const char* key, int& out) {
            // After one bad value the remaining keys are skipped, and the frame is reported once.
            if (!ok || !f.contains(key)) return;
            if (f[key].is_number_integer()) out = f[key].get<int>();
            else ok = false;
        };
        integer("x", frame.x);
        integer("y", frame.y);
        integer("w", frame.w);
        integer("h", frame.h);
        if (ok && f.contains("pivot")) {
            const Json& p = f["pivot"];
            if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                frame.pivot = {p[0].get<float>(), p[1].get<float>()};
            else ok = false;
        }
        ok = ok && frame.x >= 0 && frame.y >= 0 && frame.w > 0 && frame.h > 0 && frame.x + frame.w <= width &&
             frame.y + frame.h <= height;
        if (!ok) {
            Log::Error(atlas.file_, ": frames.", name, ": expected x, y, w, h inside the ", width, "×", height,
                       " image and a pivot [x, y]");
            continue;
        }
        atlas.frames_[name] = frame;
    }
    return atlas;
}

std::optional<AtlasFrame> SpriteAtlas::Frame(const std::string& name) const {
    if (name.empty()) return whole_;
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    // Renderer2D remembers the failed path, so this isn't logged each frame.
    Log::Error(file_, ": no frame \"", name, "\"");
    return std::nullopt;
}

}  // namespace engine
