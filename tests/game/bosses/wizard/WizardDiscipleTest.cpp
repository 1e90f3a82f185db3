#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/wizard/WizardDiscipleController.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/powerups/PowerUpHolderController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

constexpr const char* Thunder = "Sounds/lightning_thunder.wav";

int TimesPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : Audio::Silent()->played) n += p.clip == clip;
    return n;
}

// The Wizard Disciple from his template on the test floor (ground along y = -1), woken as the
// arena's activator wakes him, with the hero well to his left.
struct Wizard {
    TestWorld w;
    PlayerController* hero = nullptr;
    Ref<WizardDiscipleController> wizard;
    std::vector<float> pointsX;  // the arena points he may be sent to

    explicit Wizard(std::uint64_t seed = 1) : w(seed) {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        GameManager::instance()->gameState = GameState::InGame;
        GameObject* go = w.Instantiate("Bosses/WizardDisciple", {16, -1, 0});
        EXPECT_NE(go, nullptr) << w.Log().Dump();
        wizard = go ? go->GetComponent<WizardDiscipleController>() : nullptr;
        if (WizardDiscipleController* m = W()) {
            m->ActivateEnemy();
            WayPointManager* route = m->GetWayPointManager();
            for (int i = 0; route && i + 1 < route->PointCount(); ++i) pointsX.push_back(route->GetPoint(i).x);
        }
    }
    WizardDiscipleController* W() { return wizard.Get(); }
    WizardCloudController* Cloud() { return W() ? W()->GetWizardCloudController() : nullptr; }
    float CloudX() { return Cloud()->transform()->position().x; }
    template <typename S>
    void StepUntil(double seconds) {
        for (int i = 0; i < seconds * 60 && W() && !W()->CurrentStateIs<S>(); ++i) w.StepFrames(1);
    }
};

}  // namespace

// His body shrugs off any hit; the orb of his staff and the eye of his cloud pass theirs on,
// and the hero's book, circling next to him, finds them.
TEST(WizardDisciple, OrdinaryHitsNeverLowerHisHealthWeakPointHitsDo) {
    struct Case {
        const char* how;
        bool lowers;
    };
    for (const Case c : {Case{"body", false}, Case{"Orb", true}, Case{"Cloud/Eye", true}, Case{"book", true}}) {
        SCOPED_TRACE(c.how);
        Wizard f;
        ASSERT_NE(f.W(), nullptr);
        const float health = f.W()->health;
        const std::string how = c.how;
        if (how == "body") {
            f.W()->TakeDamage(100);
            f.w.StepSeconds(1);
        } else if (how == "book") {
            f.w.StepSeconds(0.2);
            const Vector3 at = f.W()->transform()->position();
            f.hero->UpdatePosition({at.x - 1.6f, at.y});
            f.w.StepFrames(2);
            PowerUpHolderController* holder = f.hero->powerUpHolder.Get();
            ASSERT_NE(holder, nullptr);
            holder->ChangePowerUp(TemplateRef{"PowerUps/BookPowerUp"}, nullptr);
            holder->SetPowerUpAmount(3);
            holder->Attack();
            f.w.StepSeconds(1.9);  // still in his entrance: he stays put
        } else {
            WeakPointController* point = nullptr;
            for (const auto& ref : f.W()->weakPointControllers)
                if (ref && (how == "Orb" ? ref->gameObject()->name == "Orb" : ref->gameObject()->name == "Eye")) point = ref.Get();
            ASSERT_NE(point, nullptr);
            point->TakeDamage(1);
        }
        if (c.lowers) {
            EXPECT_LT(f.W()->health, health);
        } else {
            EXPECT_FLOAT_EQ(f.W()->health, health);
        }
    }
}

// Presentation, then attack, fade-out, fade-in, attack, ... for a minute; at every frame he
// stands at one of his points at his own height, and touching him never hurts.
TEST(WizardDisciple, CyclesThroughHisStatesAndNeverShowsUpOutsideHisPoints) {
    for (std::uint64_t seed : {1u, 9u}) {
        SCOPED_TRACE(seed);
        Wizard f(seed);
        ASSERT_NE(f.W(), nullptr);
        ASSERT_GE(f.pointsX.size(), 3u);
        GameManager::instance()->godMode = true;  // a minute under the cloud
        const float y = f.W()->transform()->position().y;
        std::vector<std::string> seen{std::string(f.W()->currentStateName)};
        for (int i = 0; i < 60 * 60; ++i) {
            f.w.StepFrames(1);
            const Vector3 at = f.W()->transform()->position();
            ASSERT_TRUE(std::any_of(f.pointsX.begin(), f.pointsX.end(), [&](float x) { return std::fabs(x - at.x) < 1e-3f; }))
                << "showed up at x " << at.x;
            ASSERT_FLOAT_EQ(at.y, y);
            ASSERT_FALSE(f.W()->GetDamageController()->active) << "his touch hurt";
            if (f.W()->currentStateName != seen.back()) seen.emplace_back(f.W()->currentStateName);
        }
        const int strikes = TimesPlayed(Thunder);
        ASSERT_GE(seen.size(), 8u);
        const auto attacks = std::count(seen.begin(), seen.end(), "WizardDiscipleAttackState");
        const auto struckAndGone = std::count(seen.begin(), seen.end(), "WizardDiscipleFadeOutState");
        EXPECT_EQ(seen[0], "WizardDisciplePresentation");
        const std::vector<std::string> cycle{"WizardDiscipleAttackState", "WizardDiscipleFadeOutState",
                                             "WizardDiscipleFadeInState"};
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[(i - 1) % 3]) << "change " << i;
        // One strike per attack; the last attack may still be on its way.
        EXPECT_GE(strikes, struckAndGone);
        EXPECT_LE(strikes, attacks);
    }
}

// The cloud slides to where the hero stood when it set off, not after him, and strikes 0.2 s
// after it arrives; with the hero right under it, it strikes 0.2 s after setting off.
TEST(WizardCloud, SlidesToTheHerosFirstPlaceAndStrikesAFifthOfASecondLater) {
    struct Case {
        float heroOffset;  // from the cloud
        bool heroWalksOff;
    };
    for (const Case c : {Case{0, false}, Case{-3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.heroOffset);
        Wizard f;
        ASSERT_NE(f.W(), nullptr);
        f.w.StepFrames(2);
        f.W()->DesactivateEnemy();  // the cloud alone, driven by hand
        GameManager::instance()->godMode = true;
        const float start = f.CloudX();
        const float target = start + c.heroOffset;
        f.hero->UpdatePosition({target, f.hero->transform()->position().y});
        f.w.StepFrames(1);
        const float heroX = f.hero->transform()->position().x;
        const int before = TimesPlayed(Thunder);
        f.Cloud()->Attack();
        if (c.heroWalksOff) f.hero->UpdatePosition({heroX - 5, f.hero->transform()->position().y});
        const int slide = static_cast<int>(std::ceil(std::fabs(heroX - start) / (f.Cloud()->speed / 60.0f)));
        int struck = -1;
        for (int i = 1; i < slide + 60 && struck < 0; ++i) {
            f.w.StepFrames(1);
            if (TimesPlayed(Thunder) > before) struck = i;
        }
        ASSERT_GT(struck, 0) << "never struck";
        EXPECT_NEAR(f.CloudX(), heroX, 0.1f) << "over where the hero stood";
        if (c.heroOffset == 0) {
            EXPECT_EQ(struck, 12);
        }
        EXPECT_NEAR(struck, slide + 12, 4);
    }
}

// The attack event only sends the cloud while he casts: raised as he fades, it does nothing.
TEST(WizardDisciple, AnAttackEventWhileHeFadesLeavesTheCloudWhereItIs) {
    Wizard f;
    ASSERT_NE(f.W(), nullptr);
    GameManager::instance()->godMode = true;
    f.StepUntil<WizardDiscipleFadeOutState>(20);
    ASSERT_TRUE(f.W()->CurrentStateIs<WizardDiscipleFadeOutState>());
    f.w.StepSeconds(1);  // the strike before is long over
    f.hero->UpdatePosition({f.CloudX() + 4, f.hero->transform()->position().y});
    const float cloud = f.CloudX();
    const int strikes = TimesPlayed(Thunder);
    f.W()->OnAnimationAttack();
    f.w.StepSeconds(0.9);
    EXPECT_TRUE(f.W()->CurrentStateIs<WizardDiscipleFadeOutState>());
    EXPECT_FLOAT_EQ(f.CloudX(), cloud);
    EXPECT_EQ(TimesPlayed(Thunder), strikes);
}

// Beaten through his weak points, he blinks for two seconds; then he, his cloud and his
// points are removed.
TEST(WizardDisciple, BeatenHeBlinksAndTwoSecondsLaterGoesWithHisCloudAndPoints) {
    Wizard f;
    ASSERT_NE(f.W(), nullptr);
    Ref<WizardCloudController> cloud = f.Cloud();
    Ref<WayPointManager> points = f.W()->GetWayPointManager();
    f.w.StepSeconds(1);
    f.W()->weakPointControllers.front()->TakeDamage(f.W()->health);
    EXPECT_TRUE(f.W()->enemyIsDied);
    f.w.StepSeconds(1.9);
    ASSERT_NE(f.W(), nullptr);
    EXPECT_TRUE(cloud && points);
    f.w.StepSeconds(0.2);
    EXPECT_EQ(f.W(), nullptr);
    EXPECT_FALSE(cloud);
    EXPECT_FALSE(points);
    EXPECT_TRUE(f.w.Log().Contains("Wizard Disciple is destroyed"));
}
