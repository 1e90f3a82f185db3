#pragma once
// Sound output behind an interface: the mixer backend on the desktop, a silent one for
// headless runs and tests (it remembers what it was asked to play).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"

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

// Which of the player's two volumes a sound answers to.
NIGHTSPIRE_ENUM(AudioGroup, int, Effects = 0, Music = 1)

class Audio {
public:
    static IAudioBackend& Backend();
    // Null puts a fresh silent backend in place (the group volumes stay).
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The silent backend in use, or null when a real one plays.
    static SilentAudio* Silent();

    // ---- the player's volumes: every sound played through here is scaled by its group's
    // volume (0..1), and by nothing at all while muted. A change reaches the voices already
    // playing.
    static void SetGroupVolume(AudioGroup group, float volume);
    static float GroupVolume(AudioGroup group);
    static void SetMuted(bool muted);
    static bool Muted();
    // What a sound of the group is multiplied by now.
    static float Gain(AudioGroup group);

    // The backend's calls at a volume before the group's scaling.
    static int Play(const AudioClipRef& clip, bool loop, float volume, AudioGroup group);
    static void SetVolume(int voice, float volume);
    static void Stop(int voice);
    static void PlayOneShot(const AudioClipRef& clip, float volume, AudioGroup group);
};

}  // namespace engine
