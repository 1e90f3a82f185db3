/*
 * Loads an image on its first request, makes one texture of it and one of its whitened copy, and
 * answers later requests from the map.
 */
#include "engine/render/TextureCache.h"

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second;
    Entry entry;
    std::string error = "\"" + file + "\" is not a content path";
    if (ContentPaths::IsSafeRelative(file)) {
        if (std::optional<Image> image = Image::Load(ContentPaths::AssetFile(file), &error)) {
            entry.texture = window_.CreateTexture(*image);
            // Whitens the same image in place, so the normal texture has to be made before this
            // loop.
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) image->Set(x, y, {255, 255, 255, image->At(x, y).a});
            entry.silhouette = window_.CreateTexture(*image);
        }
    }
    if (!entry.texture.valid()) Log::Error("Couldn't load the image ", error);
    // A failed load is stored too, so it isn't tried again.
    return entries_[file] = entry;
}

}  // namespace engine
