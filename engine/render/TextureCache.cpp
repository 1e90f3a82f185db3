/*
 * Keeps one entry per content path, filled at once by Get or in two steps: Prefetch decodes on a
 * worker, and UploadOne makes the texture on its caller's thread. The two threads meet only in the
 * Decoded queue, under its mutex; the entries and counters are not locked and belong to the
 * calling thread. A failed load is kept as an invalid entry, so it is not tried again.
 */
#include "engine/render/TextureCache.h"

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
    {
        // The lock must be let go before the wait below, or a worker that needs it to read stop
        // would never finish. A picture being decoded is still completed first.
        std::lock_guard<std::mutex> lock(decoded_->mutex);
        decoded_->stop = true;
    }
    for (auto& f : decoding_) f.wait();
}

void TextureCache::Add(const std::string& file, Entry entry, const std::string& error) {
    ++loads_;
    if (!entry.texture.valid()) Log::Error("Couldn't load the image ", error);
    entries_[file] = std::move(entry);
}

const TextureCache::Entry& TextureCache::Get(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second;
    // Wanted before its turn: read here (what the worker makes of it later is dropped).
    Entry entry;
    std::string error = "\"" + file + "\" is not a content path";
    if (ContentPaths::IsSafeRelative(file)) {
        entry.texture = window_.LoadTexture(ContentPaths::AssetFile(file), &entry.alpha, &error);
    }
    Add(file, std::move(entry), error);
    return entries_[file];
}

void TextureCache::Prefetch(std::vector<std::string> files) {
    std::erase_if(files, [this](const std::string& f) { return entries_.count(f) || !ContentPaths::IsSafeRelative(f); });
    if (files.empty()) return;
    prefetched_ += files.size();
    // Only finished futures are dropped: destroying one from std::async that still runs would
    // block here until its worker ends.
    std::erase_if(decoding_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::vector<std::string> paths;
    for (const std::string& f : files) paths.push_back(ContentPaths::AssetFile(f));
    // The worker holds its own share of the queue and its own lists, and decodes outside the lock,
    // so UploadOne waits at most for a short push.
    decoding_.push_back(std::async(std::launch::async, [out = decoded_, files = std::move(files), paths = std::move(paths)] {
        for (std::size_t i = 0; i < files.size(); ++i) {
            {
                std::lock_guard<std::mutex> lock(out->mutex);
                if (out->stop) return;
            }
            DecodedImage image = DecodedImage::Read(paths[i]);
            std::lock_guard<std::mutex> lock(out->mutex);
            out->ready.emplace_back(files[i], std::move(image));
        }
    }));
}

std::string TextureCache::UploadOne() {
    for (;;) {
        std::pair<std::string, DecodedImage> next;
        {
            std::lock_guard<std::mutex> lock(decoded_->mutex);
            if (decoded_->ready.empty()) return {};
            next = std::move(decoded_->ready.front());
            decoded_->ready.pop_front();
        }
        // Counted down for every picture taken off the queue, also one that failed to decode or
        // that Get has read meanwhile.
        if (prefetched_ > 0) --prefetched_;
        if (entries_.count(next.first)) continue;  // read meanwhile by Get
        Entry entry;
        std::string error;
        entry.texture = window_.UploadTexture(next.second, &entry.alpha, &error);
        Add(next.first, std::move(entry), error);
        return next.first;
    }
}

std::size_t TextureCache::prefetching() const { return prefetched_; }

bool TextureCache::Opaque(const Entry& entry, PixelRect r) {
    int w = entry.texture.width, h = entry.texture.height;
    // An empty rectangle, one that leaves the image or an entry without its alpha bytes counts as
    // not opaque.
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
    // Set before the work, so a failed attempt is not repeated at every flash.
    entry.silhouetteTried = true;
    std::string error;
    if (!entry.texture.valid()) return {};
    if (std::optional<Image> image = Image::Load(ContentPaths::AssetFile(file), &error)) {
        // Colour becomes white and alpha stays, so a tint, which multiplies, shows as exactly the
        // flash colour in the sprite's shape.
        for (std::size_t i = 0; i < image->bytes().size(); i += 4)
            image->bytes()[i] = image->bytes()[i + 1] = image->bytes()[i + 2] = 255;
        entry.silhouette = window_.CreateTexture(*image);
    }
    return entry.silhouette;
}

}  // namespace engine
