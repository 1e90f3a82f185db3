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

// Tracks stream on the one music stream: a new track takes it over, the old track's voice
// goes stale, and sounds on channels play beside it.
TEST(MixerAudio, TracksStreamOneAtATimeBesideTheSounds) {
    auto mixer = OpenDummyMixer();
    ASSERT_NE(mixer, nullptr);
    int menu = mixer->Play({"Music/menu_theme.ogg"}, true, 1);
    ASSERT_NE(menu, 0);
    EXPECT_TRUE(mixer->IsPlaying(menu));
    int jump = mixer->Play({"Sounds/jump.wav"}, false, 1);
    ASSERT_NE(jump, 0);
    EXPECT_TRUE(mixer->IsPlaying(menu)) << "a sound took the music's place";

    int boss = mixer->Play({"Music/boss_theme.ogg"}, true, 0.5f);
    ASSERT_NE(boss, 0);
    EXPECT_NE(boss, menu);
    EXPECT_FALSE(mixer->IsPlaying(menu));
    mixer->Stop(menu);
    mixer->SetVolume(menu, 0);
    EXPECT_TRUE(mixer->IsPlaying(boss)) << "the replaced track's voice reached the new one";
    mixer->Stop(boss);
    EXPECT_FALSE(mixer->IsPlaying(boss));

    Log::SetEchoToStderr(false);
    EXPECT_EQ(mixer->Play({"Music/no_such_track.ogg"}, true, 1), 0);
    EXPECT_EQ(mixer->Play({"Music/../../etc/passwd"}, true, 1), 0);
    Log::SetEchoToStderr(true);
}
