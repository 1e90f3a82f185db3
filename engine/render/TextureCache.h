#pragma once
// Images of the content folder as textures of one window, each loaded once, with the white
// silhouette the flash draws over a sprite made when a flash first needs it.
#include <map>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Window.h"

namespace engine {

class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        TextureHandle silhouette;  // white with the image's alpha, once asked for
        bool silhouetteTried = false;
        std::vector<std::uint8_t> alpha;  // the image's alpha, row by row
    };

    explicit TextureCache(Window& window) : window_(window) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    // By content path ("Tiles/tower.png"); an invalid entry (logged once) when it cannot be loaded.
    const Entry& Get(const std::string& file);
    bool Has(const std::string& file) const { return entries_.count(file) > 0; }
    // Reads and decodes the images on a worker thread, one after another, for UploadOne to
    // turn into textures later; the disk and the decoding stay off the frame.
    void Prefetch(std::vector<std::string> files);
    // Uploads one prefetched image that is decoded; its file, or empty when none is ready.
    std::string UploadOne();
    // Prefetched images not uploaded yet (decoded or still decoding).
    std::size_t prefetching() const;
    // Images read from the disk and uploaded so far.
    std::size_t loads() const { return loads_; }
    // The image's silhouette; invalid if the image cannot be loaded.
    TextureHandle Silhouette(const std::string& file);
    // Whether every pixel of the image inside the rectangle is opaque.
    static bool Opaque(const Entry& entry, PixelRect r);

private:
    Window& window_;
    std::map<std::string, Entry> entries_;
    std::size_t loads_ = 0;
    struct Decoded {
        std::mutex mutex;
        std::deque<std::pair<std::string, DecodedImage>> ready;
        bool stop = false;
    };
    std::shared_ptr<Decoded> decoded_ = std::make_shared<Decoded>();
    std::vector<std::future<void>> decoding_;
    std::size_t prefetched_ = 0;  // asked for and not uploaded yet
    void Add(const std::string& file, Entry entry, const std::string& error);
};

}  // namespace engine
