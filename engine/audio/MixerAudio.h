#pragma once
// Sound through the platform's mixer: clips load once (WAV or OGG) and play on channels.
#include <map>
#include <string>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio : public IAudioBackend {
public:
    // Null when no audio device could be opened (the reason is logged).
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    int Play(const AudioClipRef& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void PlayOneShot(const AudioClipRef& clip, float volume) override;

private:
    MixerAudio() = default;
    Mix_Chunk* Chunk(const std::string& path);
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
