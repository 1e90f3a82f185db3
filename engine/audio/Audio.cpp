/*
 * Scales sounds by their group's volume, or to zero while muted, on their way to one process-wide
 * backend. A started voice is kept with the volume it was asked for, so that a later change of
 * group volume or mute can work out the level of every kept voice again. The backend and the mix
 * are function-local statics, built on first use.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

namespace {
std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudio>();
    return backend;
}

struct Mix {
    float volumes[2] = {1, 1};
    bool muted = false;
    struct Voice {
        float volume;
        AudioGroup group;
    };
    std::map<int, Voice> voices;  // voices of the backend in use, with their unscaled volume
};
Mix& TheMix() {
    static Mix mix;
    return mix;
}
int Slot(AudioGroup group) { return group == AudioGroup::Music ? 1 : 0; }
}  // namespace

int SilentAudio::Play(const AudioClipRef& clip, bool loop, float volume) {
    if (remember_) played.push_back({clip.path, volume, loop});
    // Voice 0 means there is nothing to control later, so Audio::Play keeps no entry for it.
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
    TheMix().voices.clear();  // they belonged to the old backend
}
SilentAudio* Audio::Silent() { return dynamic_cast<SilentAudio*>(Current().get()); }

float Audio::Gain(AudioGroup group) {
    const Mix& m = TheMix();
    // Muting leaves the stored volumes alone, so unmuting brings them back.
    return m.muted ? 0.0f : m.volumes[Slot(group)];
}

namespace {
void ApplyGains() {
    for (const auto& [voice, v] : TheMix().voices) Current()->SetVolume(voice, v.volume * Audio::Gain(v.group));
}
}  // namespace

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    TheMix().volumes[Slot(group)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}

float Audio::GroupVolume(AudioGroup group) { return TheMix().volumes[Slot(group)]; }

void Audio::SetMuted(bool muted) {
    if (TheMix().muted == muted) return;
    TheMix().muted = muted;
    ApplyGains();
}

bool Audio::Muted() { return TheMix().muted; }

int Audio::Play(const AudioClipRef& clip, bool loop, float volume, AudioGroup group) {
    int voice = Current()->Play(clip, loop, volume * Gain(group));
    if (voice) TheMix().voices[voice] = {volume, group};
    return voice;
}

void Audio::SetVolume(int voice, float volume) {
    auto it = TheMix().voices.find(voice);
    // A voice the mix doesn't know is still passed on, at the Effects gain.
    AudioGroup group = it == TheMix().voices.end() ? AudioGroup::Effects : it->second.group;
    if (it != TheMix().voices.end()) it->second.volume = volume;
    Current()->SetVolume(voice, volume * Gain(group));
}

void Audio::Stop(int voice) {
    TheMix().voices.erase(voice);
    Current()->Stop(voice);
}

void Audio::PlayOneShot(const AudioClipRef& clip, float volume, AudioGroup group) {
    Current()->PlayOneShot(clip, volume * Gain(group));
}

}  // namespace engine
