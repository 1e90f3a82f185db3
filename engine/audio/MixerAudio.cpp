#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int Channels = 32;
int Volume(float v) { return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, v)) * MIX_MAX_VOLUME)); }
// Channel numbers start at 0; voices start at 1 so that 0 means none.
int ChannelOf(int voice) { return voice - 1; }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Couldn't start the sound: ", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error("Couldn't open the sound device: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (ContentPaths::IsSafeRelative(path)) c = Mix_LoadWAV(ContentPaths::AssetFile(path).c_str());
    if (!c) Log::Error("Couldn't load the sound ", path, ": ", Mix_GetError());
    chunks_[path] = c;
    return c;
}

int MixerAudio::Play(const AudioClipRef& clip, bool loop, float volume) {
    Mix_Chunk* c = Chunk(clip.path);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, Volume(volume));
    return channel + 1;
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (voice > 0) Mix_Volume(ChannelOf(voice), Volume(volume));
}
void MixerAudio::Stop(int voice) {
    if (voice > 0) Mix_HaltChannel(ChannelOf(voice));
}
bool MixerAudio::IsPlaying(int voice) const { return voice > 0 && Mix_Playing(ChannelOf(voice)) != 0; }

void MixerAudio::PlayOneShot(const AudioClipRef& clip, float volume) { Play(clip, false, volume); }

}  // namespace engine
