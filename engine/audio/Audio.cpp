#include "engine/audio/Audio.h"

namespace engine {

namespace {
std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudio>();
    return backend;
}
}  // namespace

IAudioBackend& Audio::Backend() { return *Current(); }
void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}
SilentAudio* Audio::Silent() { return dynamic_cast<SilentAudio*>(Current().get()); }

}  // namespace engine
