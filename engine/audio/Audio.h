#pragma once
// Sound output behind an interface: the mixer backend on the desktop, a silent one for
// headless runs and tests (it remembers what it was asked to play).
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"

namespace engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void PlayOneShot(const AudioClipRef& clip, float volumeScale) = 0;
};

class SilentAudio : public IAudioBackend {
public:
    struct Played {
        std::string clip;
        float volumeScale;
    };
    void PlayOneShot(const AudioClipRef& clip, float volumeScale) override { played.push_back({clip.path, volumeScale}); }
    std::vector<Played> played;
};

class Audio {
public:
    static IAudioBackend& Backend();
    // Null puts a fresh silent backend in place.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The silent backend in use, or null when a real one plays.
    static SilentAudio* Silent();
};

}  // namespace engine
