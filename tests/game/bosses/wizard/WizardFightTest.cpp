// The fight with the Wizard Disciple at the top of Floor8, as a player plays it: from the
// floor's arrival along the mountain pass (potions at the eyeballs and the wolves, over the
// chasm by its crumbling slab, past the turret, the fly demons and the demon heads), the book
// picked up in the library, into his arena, the fight won with the book alone, and on through
// the far door and the floor door up to Floor9. The same road is Floor8's registered floor run.
// tests/fixtures/WizardFight.rec holds it; re-record it when Floor8 or his tuning changes:
// NIGHTSPIRE_RECORD_WIZARD=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/wizard/WizardDiscipleController.h"
#include "../BossFight.h"
#include "game/floors/FloorRun.h"
#include "game/floors/WalkOn.h"
#include "game/powerups/BookPowerUp.h"
#include "game/powerups/PowerUpHolderController.h"

using engine::Input;
using game::PlayerController;
using game::WizardDiscipleController;
using scene_testing::Loader;

namespace {

constexpr float ArenaLeft = 151.5f, ArenaRight = 177.5f;  // where the hero may stand in the fight
constexpr float Reach = 1.6f;                            // from the wizard, where the book finds his orb
constexpr float ChasmEdge = 41, ChasmFar = 50;           // the chasm's open span
constexpr float FloorDoor = 194;

int BooksLeft(PlayerController& hero) {
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    if (!holder || !holder->HasPowerUp()) return 0;
    return dynamic_cast<game::BookPowerUp*>(holder->powerUpGameObject.Get()) ? holder->powerUpAmount() : 0;
}

// Floor8's way through, as a player takes it: walkers ahead get potions (or are jumped), fliers
// are left behind, the chasm is crossed slab by slab, and the wizard is fought with the book.
class Floor8Run : public floor_runs::FloorRun {
public:
    using Gate = boss_fight::Road::Gate;
    Floor8Run() {
        road_.Walk(8, Gate::Controllable)  // out of the arrival door
            .Then(Onward(ChasmEdge - 1.6f))
            .Jump(22, 20, Gate::Always, ChasmEdge + 2.2f)  // onto the slab
            .Jump(22, 10, Gate::Always, ChasmFar)          // and off it before it goes
            .Then(Onward(ArenaLeft + 5))                  // on through the rooms, over the book, past the activator
            .Fight(player_.Fighting())
            .Walk(FloorDoor - 0.2f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() override { return road_; }
    game::EnemyGameObject* boss(engine::World& w) override { return boss_fight::Find<WizardDiscipleController>(w); }

private:
    boss_fight::Road::Custom Onward(float toX) { return walk_.To(toX); }
    floor_runs::WalkOn walk_;
    boss_fight::FightPlayer player_{{ArenaLeft, ArenaRight, Reach}};
    boss_fight::Road road_;
};

const floor_runs::Registration registered(8, [] { return std::make_unique<Floor8Run>(); });

const boss_fight::Fight Wizard{"Floor8", "Floor9", game::SceneId::Floor8,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/WizardFight.rec", "NIGHTSPIRE_RECORD_WIZARD", 18,
                               boss_fight::Find<WizardDiscipleController>, "Sounds/book_throw.wav", true,
                               {"WizardDiscipleAttackState"}};

// The library's book in the hero's hand, and the floor's own line.
struct FloorWatch {
    bool bookPickedUp = false;
    floor_runs::FloorWatch floor{8};
    boss_fight::Watcher Watcher() {
        return [this](Loader& f, game::EnemyGameObject*) {
            floor.Observe(f);
            if (PlayerController* hero = f.Hero(); hero && BooksLeft(*hero) > 0) bookPickedUp = true;
        };
    }
};

// The kinds of the mountains, every one met on the way up.
void ExpectTheFloorPlayed(const FloorWatch& watch) {
    const floor_runs::FloorReport& r = watch.floor.report();
    std::printf("%s\n", r.Line().c_str());
    for (const char* kind : {"HellOwl", "FlyDemon", "Wolf", "DemonHead", "Eyeball"})
        EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view; seen: " << r.Line();
    EXPECT_EQ(r.deaths, 0);
}

void ExpectAWonBookFight(const boss_fight::Report& r, const FloorWatch& watch) {
    EXPECT_TRUE(watch.bookPickedUp) << "the library's book";
    boss_fight::ExpectAWonFight(Wizard, r, "the book");
    boss_fight::ExpectAFairFight(Wizard, r);
    ExpectTheFloorPlayed(watch);
}

}  // namespace

TEST(WizardFight, AScriptedHeroClimbsThePassBeatsHimWithTheBookAndWalksOnUpToFloor9) {
    Floor8Run run;
    FloorWatch watch;
    boss_fight::Report report = boss_fight::Scripted(Wizard, run.road(), watch.Watcher());
    ExpectAWonBookFight(report, watch);
}

// The committed recording, replayed with no script: the same floor and fight, frame for frame.
TEST(WizardFight, TheRecordedFightBeatsHimOpensTheArenaAndEndsHisMusic) {
    FloorWatch watch;
    boss_fight::Report report = boss_fight::Replayed(Wizard, watch.Watcher());
    ExpectAWonBookFight(report, watch);
}
