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

// Drives the hero from its state and the wizard's, as a player would.
class FightScript {
public:
    void Frame(Input& in, PlayerController& hero, WizardDiscipleController* wizard, game::EnemyGameObject* skeleton) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h, float v) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", v);
        };
        ++framesInStep_;
        --cooldown_;
        in.ScriptHold("Jump", false);
        switch (step_) {
            case 0:  // out of the arrival door to the trench's edge
                axes(hero.isControlable ? 1 : 0, 0);
                if (p.x >= 13.9f) Next();
                break;
            case 1:  // over the trench
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 25);
                if (framesInStep_ > 25 && hero.playerIsOnGround) Next();
                break;
            case 2:  // through the door, over the book, to the step
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 42.6f) Next();
                break;
            case 3:  // up the step
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 14);
                if (framesInStep_ > 20 && hero.playerIsOnGround) Next();
                break;
            case 4:  // the skeleton: close in and let the book find it
                Skeleton(in, hero, skeleton);
                break;
            case 5:  // into the arena, past the activator
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 62) Next();
                break;
            case 6:  // the fight, until he is gone
                if (wizard) {
                    seenWizard_ = true;
                    Fight(in, hero, *wizard);
                    framesInStep_ = 0;
                } else {
                    axes(0, 0);
                    if (seenWizard_ && framesInStep_ > 60) Next();
                }
                break;
            case 7:  // through the far door to the floor door
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 99.8f) Next();
                break;
            case 8:  // up, in front of it
                axes(0, framesInStep_ > 10 ? 1 : 0);
                if (!hero.isControlable) Next();
                break;
            default:
                axes(0, 0);
                break;
        }
    }
    int step() const { return step_; }

private:
    // Close in on it and throw the book until it is dead, then walk on.
    void Skeleton(Input& in, PlayerController& hero, game::EnemyGameObject* skeleton) {
        const Vector3 p = hero.transform()->position();
        in.ScriptAxis("Vertical", 0);
        if (!skeleton || skeleton->enemyIsDied || framesInStep_ > 60 * 40) {
            Next();
            return;
        }
        const float goal = std::max(48.0f, skeleton->transform()->position().x - 1.5f);
        const float axis = std::fabs(goal - p.x) > 0.3f ? (goal > p.x ? 1.0f : -1.0f) : 0.0f;
        in.ScriptAxis("Horizontal", axis);
        if (axis == 0) Throw(in, hero);
    }
    // Stand beside him on the side with more room, facing him, and throw whenever the book is
    // back; with no books left, fetch the nearest pick-up.
    void Fight(Input& in, PlayerController& hero, WizardDiscipleController& wizard) {
        const Vector3 h = hero.transform()->position();
        const Vector3 m = wizard.transform()->position();
        in.ScriptAxis("Vertical", 0);
        float goal;
        if (BooksLeft(hero) == 0 && refills_ < 2) {
            goal = refills_ == 0 ? 58.5f : 83.0f;
            if (std::fabs(h.x - goal) < 0.3f) ++refills_;
        } else {
            const float side = m.x > (ArenaLeft + ArenaRight) / 2 ? -1.0f : 1.0f;
            goal = m.x + side * Reach;
        }
        goal = std::min(std::max(goal, ArenaLeft), ArenaRight);
        float axis = std::fabs(goal - h.x) > 0.15f ? (goal > h.x ? 1.0f : -1.0f) : 0.0f;
        const float dx = m.x - h.x;
        const bool facing = hero.transform()->localEulerAngles().y < 90 ? dx >= 0 : dx < 0;
        if (axis == 0 && !facing) axis = (dx >= 0 ? 1.0f : -1.0f) * 0.2f;  // a nudge to face him
        in.ScriptAxis("Horizontal", axis);
        if (!wizard.enemyIsDied && axis == 0) Throw(in, hero);
    }
    // One press per throw: the hero's use takes a moment before the book leaves.
    bool Throw(Input& in, PlayerController& hero) {
        if (cooldown_ > 0 || !hero.playerIsOnGround || !BookIsBack(hero)) return false;
        in.ScriptTap("Attack");
        cooldown_ = 40;
        return true;
    }
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    int step_ = 0;
    int framesInStep_ = 0;
    int refills_ = 0;
    int cooldown_ = 0;
    bool seenWizard_ = false;
};

game::EnemyGameObject* Skeleton(Loader& f) {
    for (game::EnemyGameObject* e : f.w.world().FindObjectsOfType<game::EnemyGameObject>())
        if (e->gameObject()->name == "LibrarySkeleton") return e;
    return nullptr;
}

const boss_fight::Fight Wizard{"Floor6", "Floor7", game::SceneId::Floor6,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/WizardFight.rec", "NIGHTSPIRE_RECORD_WIZARD", 24,
                               boss_fight::Find<WizardDiscipleController>, ThrowSound};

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
}

}  // namespace

TEST(WizardFight, AScriptedHeroBeatsHimWithTheBookAndWalksOnUpToFloor7) {
    FightScript script;
    BookWatch watch;
    boss_fight::Report report = boss_fight::Scripted(
        Wizard,
        [&](Loader& f, Input& in, PlayerController& hero, game::EnemyGameObject* boss) {
            script.Frame(in, hero, static_cast<WizardDiscipleController*>(boss), Skeleton(f));
        },
        [&](Loader& f) {
            const Vector3 at = f.Hero() ? f.HeroAt() : Vector3{};
            return "step " + std::to_string(script.step()) + ", the hero at " + std::to_string(at.x) + ", " +
                   std::to_string(at.y);
        },
        watch.Watcher());
    ExpectAWonBookFight(report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(WizardFight, TheRecordedFightBeatsHimOpensTheArenaAndEndsHisMusic) {
    BookWatch watch;
    boss_fight::Report report = boss_fight::Replayed(Wizard, watch.Watcher());
    ExpectAWonBookFight(report, watch);
}
