#pragma once
// All music and sound effects ("Audio/AudioManager"): one looping music source with fades
// between tracks, one shared source for one-shot effects, and looping effects each tied to
// the object that started them. Kept across scene changes; a scene load drops the loops.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/ISceneStateReporter.h"

namespace game {

struct AudioLoopData {
    engine::Ref<engine::AudioSource> audioSource;
    std::string instanceId;  // the decimal instance id of the object that started it
};

class AudioManager : public engine::Component, public ISceneStateReporter {
public:
    static constexpr const char* ResourcePath = "Audio/AudioManager";
    static constexpr float FadeStep = 0.01f;  // volume per frame, not per second
    static AudioManager* instance();
    static void Describe(engine::ClassBuilder<AudioManager>& b);

    float _musicVolume = -1;
    float musicVolume = 1;
    float sfxVolume = 1;
    float _sfxVolume = -1;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::AudioSource> audioSourceSfx;
    std::vector<AudioLoopData> audioLoops;
    engine::AudioClipRef currentMusic;

    void Awake() override;
    void LateUpdate() override { VolumeCheck(); }

    void PlayMusic(const engine::AudioClipRef& audioClip);
    void StopMusic();
    void PlaySfx(const engine::AudioClipRef& audioClip);
    void PlaySfx(engine::GameObject* parentObject, const engine::AudioClipRef& audioClip, bool loop);
    void StopSfx(engine::GameObject* parentSfx, const engine::AudioClipRef& audioClip);
    float GetSfxVolume() const { return sfxVolume; }

    void OnLoadSceneStart() override;
    void OnNewSceneLoaded() override {}

private:
    void VolumeCheck();
    void Purge();
    engine::Routine VolumeFadeUp();
    engine::Routine VolumeFadeDown();
    engine::Routine ChangeMusicEffect();

    static engine::Ref<AudioManager> cachedInstance;
};

}  // namespace game
