#include "engine/render/TextureCache.h"

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second;
    Entry entry;
    std::string error = "\"" + file + "\" is not a content path";
    if (ContentPaths::IsSafeRelative(file)) {
        entry.texture = window_.LoadTexture(ContentPaths::AssetFile(file), &entry.alpha, &error);
    }
    if (!entry.texture.valid()) Log::Error("Couldn't load the image ", error);
    return entries_[file] = entry;
}

bool TextureCache::Opaque(const Entry& entry, PixelRect r) {
    int w = entry.texture.width, h = entry.texture.height;
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > w || r.y + r.h > h ||
        entry.alpha.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return false;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (entry.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] != 255)
                return false;
    return true;
}

TextureHandle TextureCache::Silhouette(const std::string& file) {
    Get(file);
    Entry& entry = entries_[file];
    if (entry.silhouetteTried) return entry.silhouette;
    entry.silhouetteTried = true;
    std::string error;
    if (!entry.texture.valid()) return {};
    if (std::optional<Image> image = Image::Load(ContentPaths::AssetFile(file), &error)) {
        for (std::size_t i = 0; i < image->bytes().size(); i += 4)
            image->bytes()[i] = image->bytes()[i + 1] = image->bytes()[i + 2] = 255;
        entry.silhouette = window_.CreateTexture(*image);
    }
    return entry.silhouette;
}

}  // namespace engine
