#pragma once
// Sound through the platform's mixer: clips load once (WAV or OGG) and play on channels;
// tracks under Music/ stream from disk, one at a time.
// The mixer itself stays inside the source file.
#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class MixerAudio : public IAudioBackend {
public:
    // Null when no audio device could be opened (the reason is logged).
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    // A voice names a channel and which of that channel's sounds it is: once the channel
    // plays something else, the old voice does nothing.
    int Play(const AudioClipRef& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void PlayOneShot(const AudioClipRef& clip, float volume) override;

private:
    struct State;
    MixerAudio();
    std::unique_ptr<State> state_;
};

}  // namespace engine
