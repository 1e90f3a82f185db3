#pragma once
// Music and sound effects of the game ("Audio/AudioManager"). One-shot effects for now;
// music with fades and looping effects join it with the window and the mixer.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AudioManager : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Audio/AudioManager";
    static AudioManager* instance();
    static void Describe(engine::ClassBuilder<AudioManager>& b) { b.Field("sfxVolume", &AudioManager::sfxVolume); }

    float sfxVolume = 1;

    void Awake() override;
    // Plays the clip once on the shared effects source; an empty clip plays nothing.
    void PlaySfx(const engine::AudioClipRef& clip, float volume = 1);

private:
    static engine::Ref<AudioManager> cachedInstance;
};

}  // namespace game
