#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/MixerAudio.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// The mixer on the platform's dummy sound driver: real channels, no sound card.
std::unique_ptr<MixerAudio> OpenDummyMixer() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetEchoToStderr(false);
    auto mixer = MixerAudio::Open();
    Log::SetEchoToStderr(true);
    return mixer;
}
}  // namespace

// Channels are reused as soon as they are free; a handle kept past its sound's end (a
// source stopping on destroy) must not reach whatever plays on that channel now.
TEST(MixerAudio, AStaleVoiceHandleLeavesTheChannelsNextSoundAlone) {
    auto mixer = OpenDummyMixer();
    ASSERT_NE(mixer, nullptr) << "the dummy sound driver should always open";
    int first = mixer->Play({"Sounds/jump.wav"}, false, 1);
    ASSERT_NE(first, 0);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));

    int second = mixer->Play({"Sounds/tower_theme.wav"}, true, 1);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    mixer->SetVolume(first, 0);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second)) << "the stale handle stopped the next sound";
    mixer->Stop(second);
    EXPECT_FALSE(mixer->IsPlaying(second));
}
