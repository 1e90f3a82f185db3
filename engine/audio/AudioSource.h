#pragma once
// A source of sound on an object: one clip at a time, looping or not, at its volume.
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(ClassBuilder<AudioSource>& b) {
        b.Field("clip", &AudioSource::clip)
            .Field("loop", &AudioSource::loop)
            .Field("volume", &AudioSource::volume)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("group", &AudioSource::group);
    }
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Effects;  // the player's volume it answers to

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Play();
    void Stop();
    bool isPlaying() const;
    int voice() const { return voice_; }  // the backend's voice while it plays
    void SetVolume(float v);
    float GetVolume() const { return volume; }
    // Plays a clip once over whatever the source plays, at the source's volume times the scale.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

private:
    int voice_ = 0;
};

}  // namespace engine
