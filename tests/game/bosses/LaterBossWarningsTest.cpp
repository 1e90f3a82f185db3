// Every attack of the later bosses is announced before it can hurt: the boss (or the Wizard
// Disciple's cloud) glows in its warning tint for at least LeadSeconds before the attack comes
// out, in the cases where the attack follows its cue soonest: the hero right
// under the spider's perch (its crawl ends at once) and right under the cloud (it does not
// slide), the Dragon Fire breathing the moment its pause ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/AttackWarning.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "game/bosses/wizard/WizardDiscipleController.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/projectiles/BallProjectile.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

constexpr float LeadSeconds = 0.4f;  // what a player is given to react

// One kind of attack: how many of it have come out so far.
struct Attack {
    std::string name;
    std::function<int()> count;
};

// A boss woken on the test floor (ground top at y = -1), the hero placed, and its attacks.
struct Fight {
    TestWorld w;
    PlayerController* hero = nullptr;
    GameObject* boss = nullptr;
    Ref<AttackWarning> warning;
    std::vector<Attack> attacks;
    std::set<std::uint64_t> seen;  // projectiles already counted

    Fight(const char* path, Vector3 at, Vector2 heroAt) {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        GameManager::instance()->gameState = GameState::InGame;
        hero->transform()->SetPosition({heroAt.x, heroAt.y, 0});
        w.StepFrames(2);
        boss = w.Instantiate(path, at);
        EXPECT_NE(boss, nullptr) << w.Log().Dump();
    }
    // New projectiles of the template's name since the last look.
    std::function<int()> Thrown(const std::string& name) {
        return [this, name, n = 0]() mutable {
            for (BallProjectile* p : w.world().FindObjectsOfType<BallProjectile>())
                if (p->gameObject()->name == name && seen.insert(p->gameObject()->GetInstanceID()).second) ++n;
            return n;
        };
    }
    // Times the boss has entered a state of its own, as the test sees it frame by frame.
    template <typename Read>
    static std::function<int()> Entered(Read read, int state) {
        return [read, state, n = 0, was = false]() mutable {
            const bool in = read() == state;
            n += in && !was;
            was = in;
            return n;
        };
    }
};

struct Case {
    const char* boss;
    const char* path;
    Vector3 at;
    Vector2 heroAt;
    std::function<void(Fight&)> setUp;  // makes the fight's boss, warning and attacks
    double seconds;
};

int Played(const std::string& clip) {
    int n = 0;
    for (const auto& p : Audio::Silent()->played) n += p.clip == clip;
    return n;
}

const std::vector<Case> Cases = {
    {"The Spider, the hero right under its perch", "Bosses/Spider", {16, 7, 0}, {16, -1},
     [](Fight& f) {
         auto* spider = f.boss->GetComponent<TheSpiderController>();
         spider->StopAllRoutines();  // its creation began an idle pause; waking begins it afresh
         spider->ActivateEnemy();
         f.warning = spider->attackWarning;
         Ref<TheSpiderController> s = spider;
         auto phase = [s] { return s.Get() ? static_cast<int>(s.Get()->spiderState) : -1; };
         f.attacks = {{"drop", Fight::Entered(phase, static_cast<int>(TheSpiderController::SpiderState::MoveDownY))},
                      {"web", f.Thrown("SpiderWeb")}};
     },
     14},
    {"the Wizard Disciple, the hero right under the cloud after its first strike", "Bosses/WizardDisciple",
     {16, -1, 0}, {10, -1},
     [](Fight& f) {
         auto* wizard = f.boss->GetComponent<WizardDiscipleController>();
         wizard->ActivateEnemy();
         f.warning = wizard->GetWizardCloudController()->attackWarning;
         f.attacks = {{"lightning", [] { return Played("Sounds/lightning_thunder.wav"); }}};
     },
     25},
    {"the Drago Skeleton", "Bosses/DragoSkeleton", {16, 5, 0}, {4, -1},
     [](Fight& f) {
         auto* drago = f.boss->GetComponent<DragoSkeletonController>();
         drago->ActivateEnemy();
         f.warning = drago->attackWarning;
         Ref<DragoSkeletonController> d = drago;
         auto state = [d] { return d.Get() ? static_cast<int>(d.Get()->dragoSkeletonState) : -1; };
         f.attacks = {
             {"spit", f.Thrown("DragoSpell")},
             {"trip", Fight::Entered(state, static_cast<int>(DragoSkeletonController::DragoSkeletonState::FollowWayPointsState))}};
     },
     20},
    {"the Dragon Fire, the hero in its reach", "Bosses/DragonFire", {20, 3, 0}, {14, -1},
     [](Fight& f) {
         auto* dragon = f.boss->GetComponent<DragonFireController>();
         dragon->ActivateEnemy();
         f.warning = dragon->attackWarning;
         f.attacks = {{"fire", f.Thrown("DragonFireBall")}};
     },
     12},
};

}  // namespace

TEST(LaterBossWarnings, EveryAttackIsAnnouncedAtLeastItsLeadAhead) {
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.boss);
        Fight f(k.path, k.at, k.heroAt);
        ASSERT_NE(f.boss, nullptr);
        k.setUp(f);
        AttackWarning* warning = f.warning.Get();
        ASSERT_NE(warning, nullptr) << "no warning on the boss";
        SpriteRenderer* renderer = warning->sprite.Get();
        ASSERT_NE(renderer, nullptr);
        std::vector<int> known(f.attacks.size(), 0);
        int glowFrames = 0, frames = 0, glowingSince = -1;
        for (int i = 0; i < k.seconds * 60; ++i) {
            f.w.StepFrames(1);
            ++frames;
            // What the frame showed: the sprite, white when untinted, tinted.
            const Color c = renderer->color;
            const bool glowing = c.r < 0.99f || c.g < 0.99f || c.b < 0.99f;
            for (std::size_t a = 0; a < f.attacks.size(); ++a) {
                const int now = f.attacks[a].count();
                if (now > known[a]) {
                    // The glow may go out on the frame the attack comes out: it was shown until then.
                    const int lead = glowingSince < 0 ? 0 : i - glowingSince;
                    EXPECT_GE(lead, static_cast<int>(LeadSeconds * 60))
                        << f.attacks[a].name << " " << now << " came out " << lead << " frames after its warning, at frame " << i;
                }
                known[a] = now;
            }
            if (glowing && glowingSince < 0) glowingSince = i;
            if (!glowing) glowingSince = -1;
            glowFrames += glowing;
        }
        for (std::size_t a = 0; a < f.attacks.size(); ++a) EXPECT_GE(known[a], 2) << f.attacks[a].name << " seen twice";
        EXPECT_LT(glowFrames, frames * 3 / 4) << "a glow that hardly ever goes out warns of nothing";
    }
}
