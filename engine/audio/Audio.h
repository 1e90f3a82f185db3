#pragma once
// Sound output behind an interface: the mixer backend on the desktop, a silent one for
// headless runs and tests (it remembers what it was asked to play).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"

namespace engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // A voice plays one clip; 0 when it could not start. A voice is never handed out again
    // for another sound, so calls with one whose sound is over do nothing.
    virtual int Play(const AudioClipRef& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void PlayOneShot(const AudioClipRef& clip, float volume) = 0;
};

// Plays nothing. A looping voice "plays" until stopped; a one-shot voice is over at once.
// It remembers every sound asked for (tests read that), unless made to forget: a long
// headless run plays sounds without end.
class SilentAudio : public IAudioBackend {
public:
    explicit SilentAudio(bool remember = true) : remember_(remember) {}
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    int Play(const AudioClipRef& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override { voices_.erase(voice); }
    bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void PlayOneShot(const AudioClipRef& clip, float volume) override {
        if (remember_) played.push_back({clip.path, volume, false});
    }
    float VolumeOf(int voice) const;
    std::size_t PlayingCount() const { return voices_.size(); }
    std::vector<Played> played;

private:
    bool remember_;
    std::map<int, float> voices_;
    int next_ = 1;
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
