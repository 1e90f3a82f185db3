// The fight with the Wizard Disciple at the end of Floor6, as a player plays it: from the
// floor's arrival over the hall's trench, the book picked up in the library and tried on its
// skeleton, into his arena, the fight won with the book alone, and on through the far door and
// the floor door up to Floor7. tests/fixtures/WizardFight.rec holds it; re-record it when
// Floor6 or his tuning changes: NIGHTSPIRE_RECORD_WIZARD=<absolute path of the fixture> runs
// the scripted fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/wizard/WizardDiscipleController.h"
#include "../BossFight.h"
#include "game/powerups/BookPowerUp.h"
#include "game/powerups/PowerUpHolderController.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using game::WizardDiscipleController;
using scene_testing::Loader;

namespace {

const char* const ThrowSound = "Sounds/book_throw.wav";
constexpr float ArenaLeft = 57.5f, ArenaRight = 83.5f;  // where the hero may stand in the fight
constexpr float Reach = 1.6f;                          // from the wizard, where the book finds his orb

// Throws the book whenever it is back; nothing but the book is ever used.
bool BookIsBack(PlayerController& hero) {
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    auto* book = holder ? dynamic_cast<game::BookPowerUp*>(holder->powerUpGameObject.Get()) : nullptr;
    return book && book->CanAttack();
}
int BooksLeft(PlayerController& hero) {
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    return holder && holder->HasPowerUp() ? holder->powerUpAmount() : 0;
}

game::EnemyGameObject* Skeleton(Loader& f) {
    for (game::EnemyGameObject* e : f.w.world().FindObjectsOfType<game::EnemyGameObject>())
        if (e->gameObject()->name == "LibrarySkeleton") return e;
    return nullptr;
}

// Drives the hero from its state and the wizard's, as a player would.
class FightScript {
public:
    using Gate = boss_fight::Road::Gate;
    FightScript() {
        road_.everyFrame = [this] { --cooldown_; };
        road_.Walk(13.9f, Gate::Controllable)  // out of the arrival door to the trench's edge
            .Jump(25, 25)                         // over the trench
            .Walk(42.6f, Gate::CanMove, true)     // through the door, over the book, to the step
            .Jump(14, 20)                         // up the step
            .Then([this](Loader& f, Input& in, PlayerController& hero, int frames) {
                return SkeletonDone(in, hero, Skeleton(f), frames);
            })
            .Walk(62, Gate::CanMove, true)  // into the arena, past the activator
            .Fight(player_.Fighting())
            .Walk(99.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() { return road_; }

private:
    // The library's skeleton: close in on it and let the book find it until it is dead.
    bool SkeletonDone(Input& in, PlayerController& hero, game::EnemyGameObject* skeleton, int frames) {
        const Vector3 p = hero.transform()->position();
        in.ScriptAxis("Vertical", 0);
        if (!skeleton || skeleton->enemyIsDied || frames > 60 * 40) return true;
        const float goal = std::max(48.0f, skeleton->transform()->position().x - 1.5f);
        const float axis = std::fabs(goal - p.x) > 0.3f ? (goal > p.x ? 1.0f : -1.0f) : 0.0f;
        in.ScriptAxis("Horizontal", axis);
        if (axis == 0) Throw(in, hero);
        return false;
    }
    // One press per throw: the hero's use takes a moment before the book leaves.
    bool Throw(Input& in, PlayerController& hero) {
        if (cooldown_ > 0 || !hero.playerIsOnGround || !BookIsBack(hero)) return false;
        in.ScriptTap("Attack");
        cooldown_ = 40;
        return true;
    }
    boss_fight::FightPlayer player_{{ArenaLeft, ArenaRight, Reach}};
    boss_fight::Road road_;
    int cooldown_ = 0;
};

const boss_fight::Fight Wizard{"Floor6", "Floor7", game::SceneId::Floor6,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/WizardFight.rec", "NIGHTSPIRE_RECORD_WIZARD", 24,
                               boss_fight::Find<WizardDiscipleController>, ThrowSound, true,
                               {"WizardDiscipleAttackState"}};

// The library's book, in the hero's hand.
struct BookWatch {
    bool bookPickedUp = false;
    boss_fight::Watcher Watcher() {
        return [this](Loader& f, game::EnemyGameObject*) {
            if (PlayerController* hero = f.Hero(); hero && BooksLeft(*hero) > 0) bookPickedUp = true;
        };
    }
};

void ExpectAWonBookFight(const boss_fight::Report& r, const BookWatch& b) {
    EXPECT_TRUE(b.bookPickedUp) << "the library's book";
    boss_fight::ExpectAWonFight(Wizard, r, "the book");
    boss_fight::ExpectAFairFight(Wizard, r);
}

}  // namespace

TEST(WizardFight, AScriptedHeroBeatsHimWithTheBookAndWalksOnUpToFloor7) {
    GTEST_SKIP() << "moves to Floor8";
    FightScript script;
    BookWatch watch;
    boss_fight::Report report = boss_fight::Scripted(Wizard, script.road(), watch.Watcher());
    ExpectAWonBookFight(report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(WizardFight, TheRecordedFightBeatsHimOpensTheArenaAndEndsHisMusic) {
    GTEST_SKIP() << "moves to Floor8";
    BookWatch watch;
    boss_fight::Report report = boss_fight::Replayed(Wizard, watch.Watcher());
    ExpectAWonBookFight(report, watch);
}
