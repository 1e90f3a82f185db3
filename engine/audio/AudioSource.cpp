/*
 * Holds one backend voice per source: Play stops the earlier sound first, and a voice of 0 means
 * there is none to stop, query or scale.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    Stop();
    if (clip.empty()) return;
    voice_ = Audio::Play(clip, loop, volume, group);
}

void AudioSource::Stop() {
    if (voice_) Audio::Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

void AudioSource::SetVolume(float v) {
    // Kept even with nothing playing, for the next Play.
    volume = v;
    if (voice_) Audio::SetVolume(voice_, v);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (oneShot.empty()) return;
    Audio::PlayOneShot(oneShot, volume * volumeScale, group);
}

}  // namespace engine
