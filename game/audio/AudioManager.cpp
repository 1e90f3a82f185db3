#include "game/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<AudioManager> AudioManager::cachedInstance;

AudioManager* AudioManager::instance() {
    return LazyInstance(cachedInstance, SingletonSource<AudioManager>{.resourcePath = ResourcePath});
}

void AudioManager::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

void AudioManager::PlaySfx(const engine::AudioClipRef& clip, float volume) {
    if (clip.empty()) return;
    engine::Audio::Backend().PlayOneShot(clip, volume * sfxVolume);
}

}  // namespace game
