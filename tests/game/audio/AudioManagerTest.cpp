/*
 * Drives the audio manager frame by frame in a test world and checks music fades, looping effects
 * and one-shots. Requests go in through the manager; results are read back from the music source's
 * volume and clip, the list of loops, the world's log and the silent backend's record of plays.
 * Fades advance only as frames are stepped, so the frame counts between calls decide which phase
 * of a fade a request meets.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/audio/AudioManager.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {
// The world is declared first, so it exists before the manager is asked for and is destroyed last.
// Music volume is set to 1 so that fade levels can be read directly as step counts.
struct Manager {
    TestWorld w;
    AudioManager* audio = nullptr;
    Manager() {
        Audio::SetBackend(nullptr);
        audio = AudioManager::instance();
        EXPECT_NE(audio, nullptr) << w.Log().Dump();
        audio->musicVolume = 1;
        w.StepFrames(1);
    }
    AudioSource& music() { return *audio->audioSourceMusic.Get(); }
    // The backend counts the music source too while it plays, so it is taken off: two loops with
    // music running count as 3 - 1 = 2.
    int loopsPlaying() { return static_cast<int>(Audio::Silent()->PlayingCount()) - (music().isPlaying() ? 1 : 0); }
};
AudioClipRef Clip(const char* p) { return AudioClipRef{p}; }
}  // namespace

TEST(AudioManager, FadesStepPerFrameAndTheSameTrackTwiceDoesNothing) {
    Manager m;
    m.audio->PlayMusic(Clip("Sounds/tower_theme.wav"));
    EXPECT_FLOAT_EQ(m.music().GetVolume(), 0.01f) << "the fade-up's first step runs at once";
    // One step of 0.01 has already run, so 49 more give 0.50. The next 60 would reach 1.10, which
    // shows the fade stopping at the music volume.
    m.w.StepFrames(49);
    EXPECT_NEAR(m.music().GetVolume(), 0.5f, 1e-4);
    m.w.StepFrames(60);
    EXPECT_FLOAT_EQ(m.music().GetVolume(), 1.0f);
    EXPECT_TRUE(m.w.Log().Contains("currentMusic Sounds/tower_theme.wav"));

    m.audio->StopMusic();
    m.w.StepFrames(120);
    EXPECT_LE(m.music().GetVolume(), 0.0f);
    std::size_t plays = Audio::Silent()->played.size();
    m.audio->PlayMusic(Clip("Sounds/tower_theme.wav"));
    m.w.StepFrames(30);
    EXPECT_LE(m.music().GetVolume(), 0.0f) << "the same track stays silent after a fade-out";
    EXPECT_EQ(Audio::Silent()->played.size(), plays);

    m.audio->PlayMusic(Clip("Sounds/jump.wav"));  // another track: fade down, switch, fade up
    EXPECT_TRUE(m.w.Log().Contains("ChangeMusicEffect"));
    // The old track is already silent, so 110 frames cover the 100 steps up. From full volume the
    // fade down would need about 100 more.
    m.w.StepFrames(110);
    EXPECT_EQ(m.music().clip.path, "Sounds/jump.wav");
    EXPECT_FLOAT_EQ(m.music().GetVolume(), 1.0f);
}

TEST(AudioManager, AskingForTheTrackBeingFadedInChangesNothing) {
    Manager m;
    m.audio->PlayMusic(Clip("Sounds/tower_theme.wav"));
    m.w.StepFrames(110);
    m.audio->PlayMusic(Clip("Sounds/jump.wav"));
    m.w.StepFrames(40);
    float fading = m.music().GetVolume();
    EXPECT_LT(fading, 1.0f);
    m.audio->PlayMusic(Clip("Sounds/jump.wav"));  // asked again while the old track fades out
    EXPECT_EQ(m.w.Log().Count("ChangeMusicEffect"), 1u);
    EXPECT_EQ(m.w.Log().Count("currentMusic Sounds/jump.wav"), 1u);
    m.w.StepFrames(1);
    EXPECT_LT(m.music().GetVolume(), fading) << "the fade goes on";
    // 121 frames after the switch was asked for, the fade down is over and the new track is
    // partway up.
    m.w.StepFrames(80);
    m.audio->PlayMusic(Clip("Sounds/jump.wav"));  // and while the new one fades in
    m.w.StepFrames(100);
    EXPECT_EQ(m.music().clip.path, "Sounds/jump.wav");
    EXPECT_FLOAT_EQ(m.music().GetVolume(), 1.0f);
    EXPECT_EQ(m.w.Log().Count("ChangeMusicEffect"), 1u);
}

TEST(AudioManager, StopMusicDuringAFadeUpStepsBothWays) {
    Manager m;
    m.audio->PlayMusic(Clip("Sounds/tower_theme.wav"));
    // The immediate step plus 19 frames make 20 steps of 0.01.
    m.w.StepFrames(19);  // 0.2
    m.audio->StopMusic();
    float v = m.music().GetVolume();
    m.w.StepFrames(10);
    EXPECT_NEAR(m.music().GetVolume(), v, 1e-4) << "up and down cancel out frame by frame";
}

TEST(AudioManager, LoopsBelongToTheirOwnerAndGoWithAScene) {
    Manager m;
    GameObject* saw = m.w.Create("saw");
    GameObject* laser = m.w.Create("laser");
    m.audio->PlaySfx(saw, Clip("Sounds/footstep.wav"), true);
    m.audio->PlaySfx(saw, Clip("Sounds/footstep.wav"), true);
    EXPECT_EQ(m.audio->audioLoops.size(), 1u) << "started twice by one object, it plays once";
    EXPECT_NE(m.w.world().Find("Sfxfootstep_" + std::to_string(saw->GetInstanceID())), nullptr);
    m.audio->PlaySfx(laser, Clip("Sounds/jump.wav"), true);
    EXPECT_EQ(m.loopsPlaying(), 2);

    // With an empty clip the owner alone selects what stops, so the other object's loop keeps
    // playing.
    m.audio->StopSfx(saw, {});
    m.w.StepFrames(1);
    EXPECT_EQ(m.audio->audioLoops.size(), 1u);
    EXPECT_EQ(m.loopsPlaying(), 1);
    m.audio->StopSfx(saw, {});  // nothing left for it: no effect

    // A loop whose source stopped by itself goes at the next looping request.
    m.audio->audioLoops[0].audioSource->Stop();
    m.audio->PlaySfx(saw, Clip("Sounds/footstep.wav"), true);
    EXPECT_EQ(m.audio->audioLoops.size(), 1u);
    // The size was 1 before the request as well, so the owner's id is what shows that the stopped
    // loop was replaced.
    EXPECT_EQ(m.audio->audioLoops[0].instanceId, std::to_string(saw->GetInstanceID()));

    m.audio->OnLoadSceneStart();
    m.w.StepFrames(1);
    EXPECT_TRUE(m.audio->audioLoops.empty());
    EXPECT_EQ(m.loopsPlaying(), 0);
    m.audio->PlaySfx(saw, Clip("Sounds/footstep.wav"), true);
    EXPECT_EQ(m.audio->audioLoops.size(), 1u) << "the same owner can start it again after the load";
}

TEST(AudioManager, OneShotsPlayAtTheEffectVolumeAndAVolumeChangeActsAtOnce) {
    Manager m;
    m.audio->sfxVolume = 0.5f;
    m.w.StepFrames(1);
    m.audio->PlaySfx(Clip("Sounds/jump.wav"));
    m.audio->PlaySfx(AudioClipRef{});
    ASSERT_FALSE(Audio::Silent()->played.empty());
    // An empty clip records no play, so the last entry is still the jump sound.
    EXPECT_EQ(Audio::Silent()->played.back().clip, "Sounds/jump.wav");
    EXPECT_FLOAT_EQ(Audio::Silent()->played.back().volume, 0.5f);
    m.audio->PlayMusic(Clip("Sounds/tower_theme.wav"));
    m.w.StepFrames(10);
    m.audio->musicVolume = 0.3f;
    m.w.StepFrames(1);
    // The margin allows one fade step of 0.01 above the new volume, plus 0.001 for rounding.
    EXPECT_LE(m.music().GetVolume(), 0.3f + 0.011f) << "over the running fade";
}
