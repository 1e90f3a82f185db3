/*
 * Plays one music track at a time with fades, single sound effects, and looping effects tied to a
 * game object. A new track either starts at once on an empty source or goes through a routine that
 * fades the old one out first; the fades move the volume one step per frame. Looping effects each
 * get a holder object and source of their own, listed in audioLoops under the parent's instance
 * id, and that list is what later stops and removes them.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/LazySingleton.h"

namespace game {

using engine::AudioSource;

engine::Ref<AudioManager> AudioManager::cachedInstance;

void AudioManager::Describe(engine::ClassBuilder<AudioManager>& b) {
    b.Field("musicVolume", &AudioManager::musicVolume)
        .Field("sfxVolume", &AudioManager::sfxVolume)
        .Field("audioSourceMusic", &AudioManager::audioSourceMusic)
        .Field("audioSourceSfx", &AudioManager::audioSourceSfx);
}

AudioManager* AudioManager::instance() {
    return LazyInstance(cachedInstance, SingletonSource<AudioManager>{.resourcePath = ResourcePath});
}

void AudioManager::Awake() {
    VolumeCheck();
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

// The underscored fields hold the volumes last applied, so a source is touched only when a setting
// differs from them, and a running fade is otherwise left alone.
void AudioManager::VolumeCheck() {
    // A changed setting takes effect at once, over any fade.
    if (musicVolume != _musicVolume) {
        if (AudioSource* m = audioSourceMusic.Get()) m->SetVolume(musicVolume);
        _musicVolume = musicVolume;
    }
    if (sfxVolume != _sfxVolume) {
        if (AudioSource* s = audioSourceSfx.Get()) s->SetVolume(sfxVolume);
        _sfxVolume = sfxVolume;
    }
}

void AudioManager::PlayMusic(const engine::AudioClipRef& clip) {
    AudioSource* music = audioSourceMusic.Get();
    // The track playing or fading in is asked for again (a boss asks twice): nothing changes.
    if (!clip.empty() && music && !(currentMusic == clip)) {
        // Ends any fade still running, so that an old routine does not change the volume or swap
        // the clip alongside the new one.
        StopAllRoutines();
        if (!music->clip.empty()) {
            currentMusic = clip;  // the change routine plays the new current track
            StartRoutine(ChangeMusicEffect());
        } else {
            StartRoutine(VolumeFadeUp());
            music->clip = clip;
            music->loop = true;
            music->Play();
            currentMusic = clip;
        }
        engine::Log::Info("currentMusic ", clip.path);
    }
    VolumeCheck();
}

void AudioManager::StopMusic() { StartRoutine(VolumeFadeDown()); }

// Reads currentMusic only after the fade down, at the moment of the swap. Each co_await on a fade
// holds this routine until that fade has finished.
engine::Routine AudioManager::ChangeMusicEffect() {
    engine::Log::Info("ChangeMusicEffect");
    co_await VolumeFadeDown();
    if (AudioSource* music = audioSourceMusic.Get()) {
        music->Stop();
        music->clip = currentMusic;
        music->loop = true;
        music->Play();
    }
    co_await VolumeFadeUp();
}

engine::Routine AudioManager::VolumeFadeDown() {
    // The source is fetched again on every pass because it may be gone after a frame's wait; the
    // fade then simply ends.
    while (AudioSource* music = audioSourceMusic.Get()) {
        if (music->GetVolume() <= 0) break;
        music->SetVolume(music->GetVolume() - FadeStep);
        co_await engine::NextFrame();
    }
}

engine::Routine AudioManager::VolumeFadeUp() {
    if (AudioSource* music = audioSourceMusic.Get()) music->SetVolume(0);
    while (AudioSource* music = audioSourceMusic.Get()) {
        // musicVolume is read on each frame, so a setting changed during the fade moves its
        // target.
        if (music->GetVolume() >= musicVolume) break;
        music->SetVolume(music->GetVolume() + FadeStep);
        co_await engine::NextFrame();
    }
    // The last step can overshoot, so the exact volume is set here. With a volume of 0.5, a step
    // of 0.2 would pass 0.2 and 0.4 and stop at 0.6.
    if (AudioSource* music = audioSourceMusic.Get()) music->SetVolume(musicVolume);
}

void AudioManager::PlaySfx(const engine::AudioClipRef& clip) {
    if (clip.empty()) return;
    if (AudioSource* sfx = audioSourceSfx.Get()) sfx->PlayOneShot(clip);
}

// Without loop this is the plain one-shot and the parent is not used. A looping effect is keyed by
// the parent alone, so while its entry is listed a second request for that parent adds nothing,
// even with another clip.
void AudioManager::PlaySfx(engine::GameObject* parentObject, const engine::AudioClipRef& clip, bool loop) {
    if (!loop) {
        PlaySfx(clip);
        return;
    }
    if (!parentObject || clip.empty()) return;
    std::string id = std::to_string(parentObject->GetInstanceID());
    bool running = std::any_of(audioLoops.begin(), audioLoops.end(), [&](const AudioLoopData& d) { return d.instanceId == id; });
    if (!running) {
        // Keeps the file name without folder or extension: "Sounds/Saw.wav" becomes "Saw", and
        // parent 42 gives the holder "SfxSaw_42". With no slash, rfind's npos plus 1 wraps to 0
        // and the whole name is kept.
        std::string clipName = clip.path.str().substr(clip.path.str().rfind('/') + 1);
        clipName = clipName.substr(0, clipName.rfind('.'));
        engine::GameObject* holder = world().CreateGameObject("Sfx" + clipName + "_" + id, {}, {}, transform());
        auto* source = holder->AddComponent<AudioSource>();
        source->volume = sfxVolume;
        source->clip = clip;
        source->loop = true;
        source->Play();
        audioLoops.push_back({source, id});
    }
    Purge();
}

void AudioManager::Purge() {
    for (auto it = audioLoops.begin(); it != audioLoops.end();) {
        AudioSource* s = it->audioSource.Get();
        if (s && !s->isPlaying()) {
            world().Destroy(s->gameObject());
            // erase returns the entry after the removed one, so the iterator is advanced by hand
            // only when nothing was removed.
            it = audioLoops.erase(it);
        } else {
            ++it;
        }
    }
}

// The clip is ignored: the parent's id alone finds the loop, and a parent with no loop is left as
// it is.
void AudioManager::StopSfx(engine::GameObject* parentSfx, const engine::AudioClipRef&) {
    if (!parentSfx) return;
    std::string id = std::to_string(parentSfx->GetInstanceID());
    auto it = std::find_if(audioLoops.begin(), audioLoops.end(), [&](const AudioLoopData& d) { return d.instanceId == id; });
    if (it == audioLoops.end()) return;
    if (AudioSource* s = it->audioSource.Get()) {
        // The holder is destroyed only at the end of the frame, so Stop is what ends the sound
        // now.
        s->Stop();
        world().Destroy(s->gameObject());
    }
    audioLoops.erase(it);
}

void AudioManager::OnLoadSceneStart() {
    for (const AudioLoopData& d : audioLoops) {
        if (AudioSource* s = d.audioSource.Get()) {
            s->Stop();
            world().Destroy(s->gameObject());
        }
    }
    // Gone with the end of the frame; the entries go now.
    audioLoops.clear();
}

}  // namespace game
