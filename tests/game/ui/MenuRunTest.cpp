// A new player's road on the keyboard alone: the main menu, a new game in the first slot,
// Floor1 walked to its door and up into Floor2, Escape and "Quit to menu", then continue,
// which lands on Floor2 again. tests/fixtures/MenuToFloor2.rec holds it; re-record it when
// Floor1 or the menus change: NIGHTSPIRE_RECORD_MENU_RUN=<absolute path of the fixture> runs
// the keyboard script below and writes the recording there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "game/ui/MenuFixture.h"
#include "../enemies/roster/FightThrough.h"

using engine::Vector3;
using game::PlayerController;
using menu_testing::Menu;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/MenuToFloor2.rec";
constexpr std::uint64_t Seed = 21;
constexpr int MaxFrames = 60 * 150;

// Presses keys from what is on screen, as a player at the keyboard would.
class KeyboardRoad {
public:
    explicit KeyboardRoad(Menu& m) : m_(m) {}

    // One frame of keys; false once the road is over.
    void Frame() {
        engine::Input& in = m_.w.Input();
        for (const std::string& k : releaseNext_) in.KeyEvent(k, false);
        releaseNext_.clear();
        ++framesInStep_;
        PlayerController* hero = m_.Hero();
        switch (step_) {
            case Menu1:  // the menu has faded in: New Game has the focus (no game yet)
                if (framesInStep_ > 60) Tap("Return"), Next();
                break;
            case Slots:
                if (framesInStep_ > 90) Tap("Return"), Next();
                break;
            case ToFloor1:
                if (hero && hero->isControlable && m_.gm->InGame()) Next();
                break;
            case Walk:
                if (hero) WalkTo(*hero);
                if (walkStep_ > 8) Hold("Up", false), Next();
                break;
            case ToFloor2:
                if (m_.Active() == "Floor2" && hero && hero->isControlable && m_.gm->InGame()) Next();
                break;
            case Pause:
                if (framesInStep_ == 60) Tap("Escape");
                if (framesInStep_ == 75) Tap("Down");  // from Resume to Quit to menu
                if (framesInStep_ == 90) Tap("Return"), Next();
                break;
            case ToMenu:
                if (m_.Active() == "MainScreen" && !hero) Next();
                break;
            case Menu2:  // Continue has the focus now
                if (framesInStep_ > 90) Tap("Return"), Next();
                break;
            default:
                break;
        }
    }
    enum Step { Menu1, Slots, ToFloor1, Walk, ToFloor2, Pause, ToMenu, Menu2, Done };
    int step() const { return step_; }

private:
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    void Tap(const std::string& key) {
        m_.w.Input().KeyEvent(key, true);
        releaseNext_.push_back(key);
    }
    void Hold(const std::string& key, bool held) { m_.w.Input().KeyEvent(key, held); }
    void Axes(float h, float v) {
        Hold("Right", h > 0);
        Hold("Left", h < 0);
        Hold("Up", v > 0);
        Hold("Down", v < 0);
    }
    // Floor1 from its arrival door to its floor door: up the hall's ladder, over the gallery's
    // pit, down the shaft's ladder, through the room doors and across the arena, stopping to
    // throw potions at the walkers in the way.
    void WalkTo(PlayerController& hero) {
        Vector3 p = hero.transform()->position();
        ++walkFrames_;
        switch (walkStep_) {
            case 0:
                Axes(hero.isControlable ? 1 : 0, 0);
                if (float a; Clear(hero, a)) Axes(a, 0);
                if (p.x >= 13.4f) NextWalk();
                break;
            case 1:
                Axes(0, walkFrames_ > 5 ? 1 : 0);
                if (hero.playerIsClimbing && p.y >= -11.4f) NextWalk();
                break;
            case 2:
                Axes(1, 0);
                Hold("Space", walkFrames_ < 30);
                if (walkFrames_ > 30 && hero.playerIsOnGround) NextWalk();
                break;
            case 3:
                Axes(1, 0);
                if (float a; Clear(hero, a)) Axes(a, 0);
                if (p.x >= 39.2f && hero.playerIsOnGround && hero.isControlable) NextWalk();
                break;
            case 4:
                Axes(1, 0);
                Hold("Space", walkFrames_ < 25);
                if (walkFrames_ > 25 && hero.playerIsOnGround) NextWalk();
                break;
            case 5:
                Axes(1, 0);
                if (float a; Clear(hero, a)) Axes(a, 0);
                if (hero.isControlable && p.x >= 69.55f && p.y > -17.5f) NextWalk();
                break;
            case 6:
                Axes(0, walkFrames_ > 5 ? -1 : 0);
                Hold("Space", hero.playerIsClimbing && walkFrames_ > 40);
                if (walkFrames_ > 40 && !hero.playerIsClimbing && p.y < -30) NextWalk();
                break;
            case 7:
                Hold("Space", false);
                Axes(hero.canMove ? 1 : 0, 0);
                if (float a; Clear(hero, a)) Axes(a, 0);
                if (hero.isControlable && p.x >= 121.8f) NextWalk();
                break;
            case 8:
                Axes(0, walkFrames_ > 10 ? 1 : 0);
                if (!hero.isControlable) NextWalk();
                break;
            default:
                break;
        }
    }
    // The walkers in the way: true while the hero stops (or steps back, by `axis`) to throw.
    bool Clear(PlayerController& hero, float& axis) {
        const fight_through::Move m = way_.Frame(hero);
        Hold("Space", m.jump);
        if (m.attack) Tap("X");
        axis = m.axis;
        return m.takeOver;
    }
    void NextWalk() {
        ++walkStep_;
        walkFrames_ = 0;
    }
    Menu& m_;
    int step_ = Menu1;
    int framesInStep_ = 0;
    int walkStep_ = 0;
    int walkFrames_ = 0;
    std::vector<std::string> releaseNext_;
    fight_through::WayClearer way_;
};

bool BackOnFloor2(Menu& m) {
    PlayerController* hero = m.Hero();
    return m.Active() == "Floor2" && hero && hero->isControlable && m.gm->InGame() &&
           !m.w.world().FindObjectOfType<game::LoadingScreen>();
}

// Runs until the hero is in play on Floor2 after the continue, or the frames run out.
bool RunRoad(Menu& m, KeyboardRoad* road) {
    for (int i = 0; i < MaxFrames; ++i) {
        if (road) road->Frame();
        m.w.StepFrames(1);
        // On Floor2 a second time: after the quit and the continue.
        if (road && road->step() == KeyboardRoad::Done && BackOnFloor2(m)) return true;
        if (!road && m.w.Input().replayFinished()) return BackOnFloor2(m) && m.w.Log().Contains("Quit to menu");
    }
    return false;
}

void ExpectBackOnFloor2WithTime(Menu& m) {
    EXPECT_EQ(m.w.Log().Count("Quit to menu"), 1u);
    game::SaveSystem* save = game::SaveSystem::instance();
    EXPECT_EQ(save->LoadCurrentScene(game::SlotId::Slot0), game::SceneId::Floor2);
    EXPECT_GT(save->LoadTimePlaying(game::SlotId::Slot0), 10.0f) << "the walk through Floor1 counts";
    EXPECT_TRUE(save->HasOnlyOnGameSaved());
}

}  // namespace

TEST(MenuRun, TheKeyboardAloneTakesANewPlayerFromTheMenuThroughFloor1AndBackAfterAQuit) {
    Menu m;
    engine::Random::InitState(Seed);
    const char* recordTo = std::getenv("NIGHTSPIRE_RECORD_MENU_RUN");
    if (recordTo) {
        ASSERT_TRUE(m.w.Input().StartRecording(recordTo, Menu::RecordingStart(Seed, game::SceneId::MainScreen)));
    }
    m.helper->LoadScene(game::SceneId::MainScreen);
    KeyboardRoad road(m);
    ASSERT_TRUE(RunRoad(m, &road)) << "stopped at step " << road.step() << "\n" << m.w.Log().Dump();
    ExpectBackOnFloor2WithTime(m);
}

// The committed recording, replayed with no script: the same keys, frame for frame.
TEST(MenuRun, TheRecordedKeyboardRunEndsOnFloor2WithTheTimePlayedInTheSlot) {
    Menu m;
    ASSERT_TRUE(m.StartReplay(Fixture)) << Fixture;
    ASSERT_TRUE(RunRoad(m, nullptr)) << "re-record it if Floor1 or the menus changed (see the top of this file)\n"
                                     << m.w.Log().Dump();
    ExpectBackOnFloor2WithTime(m);
}
