// Floor3 and the fight with Medusa at its end, as a player plays them: from the floor's arrival
// through the gate, the lever room, the spike trench, the yard and the chapel into her arena,
// the fight itself, and on through the far door and the floor door up to Floor4. This road is
// Floor3's registered floor run. tests/fixtures/MedusaFight.rec holds it; re-record it when
// Floor3 or her tuning changes: NIGHTSPIRE_RECORD_MEDUSA=<absolute path of the fixture> runs the
// scripted fight below and writes the recording there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/MedusaBossController.h"
#include "game/floors/FloorRun.h"
#include "game/mechanisms/BlockerMechanism.h"
#include "../enemies/roster/FightThrough.h"
#include "BossFight.h"

using engine::Input;
using game::MedusaBossController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr float Arena = 138;  // where the rooms before her end

// Drives the hero from its state and Medusa's, as a player would: through each room throwing
// the potions it picks up at the walkers in the way, the lever before the barrier thrown once,
// over the trench, through the arena door over the potions there, then the fight as every
// fight is played; once she is gone, through the far door and up the floor door.
class MedusaRun : public floor_runs::FloorRun {
public:
    using Gate = boss_fight::Road::Gate;
    MedusaRun() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) boss_fight::Road::Axes(in, a, 0);
        };
        road_.Walk(44, Gate::Controllable, false, clear)  // through the gate to the lever
            .Then(ThrowTheLever)
            .Walk(65.6f, Gate::Always, false, clear)  // under the lowered barrier to the trench's edge
            .Jump(25, 25)                              // over the spikes
            .Walk(Arena + 8, Gate::CanMove, true, clear)  // the yard, the chapel, the arena door and its activator
            .Fight(player_.Fighting())
            .Walk(Arena + 43.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() override { return road_; }
    game::EnemyGameObject* boss(engine::World& w) override { return boss_fight::Find<MedusaBossController>(w); }

private:
    // Standing still at the lever, one press; on once the barrier has sunk.
    static bool ThrowTheLever(Loader&, Input& in, PlayerController& hero, int frames) {
        boss_fight::Road::Axes(in, 0, 0);
        if (frames == 10) in.ScriptTap("Attack");
        engine::GameObject* go = hero.world().Find("Blocker1");
        game::BlockerMechanism* blocker = go ? go->GetComponent<game::BlockerMechanism>() : nullptr;
        return blocker && frames > 90 && (blocker->blockerMechanismState == game::BlockerMechanismState::Hide ||
                                          blocker->blockerMechanismState == game::BlockerMechanismState::IdleHide);
    }

    fight_through::WayClearer way_;
    // Close in (her spells are aimed at where he stands: near her they pass over sooner) and keep
    // the potions on her floor for when his run out.
    boss_fight::FightPlayer player_{{.left = Arena + 2.5f, .right = Arena + 27.5f, .standOff = 1.8f, .sparePickUps = true}};
    boss_fight::Road road_;
};

const floor_runs::Registration registered(3, [] { return std::make_unique<MedusaRun>(); });

const boss_fight::Fight Medusa{"Floor3", "Floor4", game::SceneId::Floor3,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/MedusaFight.rec", "NIGHTSPIRE_RECORD_MEDUSA", 109,
                               boss_fight::Find<MedusaBossController>, boss_fight::PotionThrow, true,
                               {"MedusaAttackState"}};

// The floor's kinds the run met on the way, and no death on it.
void ExpectTheFloorsKindsMet(const floor_runs::FloorReport& floor) {
    std::printf("%s\n", floor.Line().c_str());
    for (const char* kind : {"Wolf", "Slime", "Eyeball", "GhostSkeleton", "Skeleton", "Zombie", "Soldier", "VampireBat",
                             "CarnivorousPlant", "MedusaBoss"})
        EXPECT_EQ(floor.kinds.count(kind), 1u) << kind << " came into view";
    EXPECT_EQ(floor.deaths, 0);
}

}  // namespace

TEST(MedusaFight, AScriptedHeroCrossesFloor3BeatsHerAndWalksOnUpToFloor4) {
    std::unique_ptr<floor_runs::FloorRun> run = floor_runs::Make(3);
    ASSERT_NE(run, nullptr);
    floor_runs::FloorWatch watch(3);
    const boss_fight::Report report =
        boss_fight::Scripted(Medusa, run->road(), [&](Loader& f, game::EnemyGameObject*) { watch.Observe(f); });
    boss_fight::ExpectAWonFight(Medusa, report);
    boss_fight::ExpectAFairFight(Medusa, report);
    ExpectTheFloorsKindsMet(watch.report());
}

// The committed recording, replayed with no script: the same floor and fight, frame for frame.
TEST(MedusaFight, TheRecordedFightBeatsHerOpensTheArenaAndEndsHerMusic) {
    floor_runs::FloorWatch watch(3);
    const boss_fight::Report report = boss_fight::Replayed(Medusa, [&](Loader& f, game::EnemyGameObject*) { watch.Observe(f); });
    boss_fight::ExpectAWonFight(Medusa, report);
    boss_fight::ExpectAFairFight(Medusa, report);
    ExpectTheFloorsKindsMet(watch.report());
}
