#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int Channels = 32;
// Tracks under Music/ stream from disk on the mixer's one music stream instead of being
// decoded whole into a channel: a minute of stereo is 10 MB decoded and a tenth of a second
// of decoding on the game thread. The stream counts as one more channel after the others.
constexpr int MusicChannel = Channels;
// A voice is (generation << ChannelBits) | (channel + 1): 0 stays "none", and a channel
// counts the sounds it has started so that a voice kept past its sound can be told apart.
constexpr int ChannelBits = 6;
static_assert(MusicChannel + 1 < (1 << ChannelBits));
constexpr std::uint32_t MaxGeneration = (1u << (31 - ChannelBits)) - 1;

int Volume(float v) { return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, v)) * MIX_MAX_VOLUME)); }

bool IsStreamed(const std::string& path) { return path.rfind("Music/", 0) == 0; }
}  // namespace

struct MixerAudio::State {
    std::map<std::string, Mix_Chunk*> chunks;
    std::array<std::uint32_t, Channels + 1> generations{};
    Mix_Music* music = nullptr;  // the streamed track, if one was started

    void FreeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    // Opens the track and starts it; the voice of the previous track goes stale.
    int PlayMusic(const std::string& path, bool loop, float volume) {
        FreeMusic();
        if (ContentPaths::IsSafeRelative(path)) music = Mix_LoadMUS(ContentPaths::AssetFile(path).c_str());
        if (!music) {
            Log::Error("Couldn't load the music ", path, ": ", Mix_GetError());
            return 0;
        }
        Mix_VolumeMusic(Volume(volume));
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            Log::Error("Couldn't play the music ", path, ": ", Mix_GetError());
            FreeMusic();
            return 0;
        }
        return Started(MusicChannel);
    }

    Mix_Chunk* Chunk(const std::string& path) {
        if (auto it = chunks.find(path); it != chunks.end()) return it->second;
        Mix_Chunk* c = nullptr;
        if (ContentPaths::IsSafeRelative(path)) c = Mix_LoadWAV(ContentPaths::AssetFile(path).c_str());
        if (!c) Log::Error("Couldn't load the sound ", path, ": ", Mix_GetError());
        chunks[path] = c;
        return c;
    }
    int Started(int channel) {
        std::uint32_t& g = generations[static_cast<std::size_t>(channel)];
        g = g >= MaxGeneration ? 1 : g + 1;
        return static_cast<int>((g << ChannelBits) | static_cast<std::uint32_t>(channel + 1));
    }
    // The channel the voice plays on, or -1 once that channel has started another sound.
    int ChannelOf(int voice) const {
        if (voice <= 0) return -1;
        auto v = static_cast<std::uint32_t>(voice);
        int channel = static_cast<int>(v & ((1u << ChannelBits) - 1)) - 1;
        if (channel < 0 || channel > MusicChannel) return -1;
        return generations[static_cast<std::size_t>(channel)] == (v >> ChannelBits) ? channel : -1;
    }
};

MixerAudio::MixerAudio() : state_(std::make_unique<State>()) {}

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Couldn't start the sound: ", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error("Couldn't open the sound device: ", Mix_GetError());
        // Undoes the subsystem start above, because no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    state_->FreeMusic();
    for (auto& [path, chunk] : state_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::Play(const AudioClipRef& clip, bool loop, float volume) {
    if (IsStreamed(clip.path)) return state_->PlayMusic(clip.path, loop, volume);
    Mix_Chunk* c = state_->Chunk(clip.path);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;
    if (channel >= Channels) {  // never allocated by us; nothing could address it
        Mix_HaltChannel(channel);
        return 0;
    }
    Mix_Volume(channel, Volume(volume));
    return state_->Started(channel);
}

void MixerAudio::SetVolume(int voice, float volume) {
    int channel = state_->ChannelOf(voice);
    if (channel == MusicChannel) Mix_VolumeMusic(Volume(volume));
    else if (channel >= 0) Mix_Volume(channel, Volume(volume));
}
void MixerAudio::Stop(int voice) {
    int channel = state_->ChannelOf(voice);
    if (channel == MusicChannel) state_->FreeMusic();
    else if (channel >= 0) Mix_HaltChannel(channel);
}
bool MixerAudio::IsPlaying(int voice) const {
    int channel = state_->ChannelOf(voice);
    if (channel == MusicChannel) return state_->music && Mix_PlayingMusic() != 0;
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::PlayOneShot(const AudioClipRef& clip, float volume) { Play(clip, false, volume); }

}  // namespace engine
