#include "engine/audio/Audio.h"

namespace engine {

namespace {
std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudio>();
    return backend;
}
}  // namespace

int SilentAudio::Play(const AudioClipRef& clip, bool loop, float volume) {
    if (remember_) played.push_back({clip.path, volume, loop});
    if (!loop) return 0;
    int id = next_++;
    voices_[id] = volume;
    return id;
}

void SilentAudio::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second = volume;
}

float SilentAudio::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second;
}

IAudioBackend& Audio::Backend() { return *Current(); }
void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}
SilentAudio* Audio::Silent() { return dynamic_cast<SilentAudio*>(Current().get()); }

}  // namespace engine
