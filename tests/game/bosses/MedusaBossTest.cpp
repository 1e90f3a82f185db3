#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/AttackWarning.h"
#include "game/bosses/BossArenaOpener.h"
#include "game/bosses/MedusaBossController.h"
#include "game/core/GameManager.h"
#include "game/effects/AutoDestroy.h"
#include "game/enemies/WayPointManager.h"
#include "game/projectiles/BallProjectile.h"
#include "game/player/PlayerController.h"
#include "game/ui/BossHealthBar.h"
#include "game/world/RoomDoor.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;
using MedusaState = MedusaBossController::MedusaBossState;

namespace {

// Medusa made from her template over the test floor, woken as the arena's activator wakes
// her, with the hero standing well to her left.
struct Fight {
    TestWorld w;
    PlayerController* hero = nullptr;
    // A Ref and not a plain pointer, because the death tests go on after she is destroyed and need
    // to see null then.
    Ref<MedusaBossController> medusa;
    std::vector<Vector2> points;  // the arena's points she may be sent to

    // The seed goes to the test world, which lets the cycle test repeat the same fight with
    // different random draws.
    explicit Fight(std::uint64_t seed = 1) : w(seed) {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        GameManager::instance()->gameState = GameState::InGame;
        GameObject* go = w.Instantiate("Bosses/Medusa", {16, 3.5f, 0});
        EXPECT_NE(go, nullptr) << w.Log().Dump();
        // A failed instantiation leaves the Ref null instead of crashing here; each test then
        // stops at its own ASSERT_NE.
        medusa = go ? go->GetComponent<MedusaBossController>() : nullptr;
        if (MedusaBossController* m = medusa.Get()) {
            m->ActivateEnemy();
            // A missing route leaves the list empty. With five children, indices 0 to 3 are kept
            // and 4 is left out.
            WayPointManager* route = m->GetWayPointManager();
            // The last child is never drawn.
            for (int i = 0; route && i + 1 < route->PointCount(); ++i) points.push_back(route->GetPoint(i));
        }
    }
    MedusaBossController* M() { return medusa.Get(); }
    // Dereferences her without a check, so call it only while M() is not null.
    Vector2 At() { return Vector2(M()->transform()->position()); }
    // Steps until her state is no longer the one given, or the time runs out.
    void StepWhile(MedusaState s, double seconds) {
        // Six seconds means at most 360 frames. M() is asked again on every pass, so the loop also
        // ends if she is removed. Running out of time raises no failure; the caller must check the
        // state afterwards.
        for (int i = 0; i < seconds * 60 && M() && M()->medusaBossState == s; ++i) w.StepFrames(1);
    }
};

// Each comparison adds 0 or 1, and the name keeps out any other object that carries AutoDestroy.
int CountExplosionsAlive(World& world) {
    int n = 0;
    for (AutoDestroy* a : world.FindObjectsOfType<AutoDestroy>()) n += a->gameObject()->name == "MedusaExplosion";
    return n;
}

}  // namespace

TEST(MedusaPresentation, FadesInBlinksAndHandsOverToAMoveAfterFiveSeconds) {
    Fight f;
    ASSERT_NE(f.M(), nullptr);
    SpriteRenderer* sprite = f.M()->GetSpriteRenderer();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_LT(sprite->color.a, 0.1f);
    f.w.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "faded in over the first two seconds";
    // Keeps the peak over 120 frames, since a single sample could fall between two blinks.
    float flash = 0;
    for (int i = 0; i < 120; ++i) {
        f.w.StepFrames(1);
        flash = std::max(flash, sprite->flashAmount);
    }
    EXPECT_GT(flash, 0.3f) << "blinks white in the last three seconds";
    f.w.StepSeconds(0.7);  // 4.8 s in
    EXPECT_EQ(f.M()->medusaBossState, MedusaState::MedusaPresentationState);
    EXPECT_TRUE(f.M()->CurrentStateIs<MedusaPresentationState>());
    // Now 5.2 s in, just past the five-second handover.
    f.w.StepSeconds(0.4);
    EXPECT_EQ(f.M()->medusaBossState, MedusaState::MedusaMoveState);
    EXPECT_TRUE(f.M()->CurrentStateIs<MedusaMoveState>());
    EXPECT_FLOAT_EQ(sprite->flashAmount, 0) << "the blinking stops with the presentation";
}

// A hit during the presentation counts as any hit; a deadly one ends the presentation there.
TEST(MedusaPresentation, AHitDuringItCountsAndADeadlyOneStartsTheWholeDeathSequence) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        Fight f;
        ASSERT_NE(f.M(), nullptr);
        const float full = f.M()->health;
        const float damage = dies ? full : 3;
        f.w.StepSeconds(1);
        f.M()->TakeDamage(damage);
        EXPECT_FLOAT_EQ(f.M()->health, full - damage);
        if (!dies) {
            f.w.StepSeconds(3.9);  // 4.9 s in: still presenting
            EXPECT_EQ(f.M()->medusaBossState, MedusaState::MedusaPresentationState);
            f.w.StepSeconds(0.3);
            EXPECT_TRUE(f.M()->CurrentStateIs<MedusaMoveState>());
            continue;
        }
        EXPECT_TRUE(f.M()->enemyIsDied);
        f.w.StepSeconds(7.9);
        ASSERT_NE(f.M(), nullptr) << "removed before the eight seconds were out";
        EXPECT_EQ(f.M()->medusaBossState, MedusaState::MedusaPresentationState) << "nothing moved her on";
        EXPECT_EQ(f.M()->currentEnemyState, nullptr);
        EXPECT_EQ(f.M()->GetTimesStateExecuted(MedusaState::MedusaMoveState), 0);
        f.w.StepSeconds(0.2);
        EXPECT_EQ(f.M(), nullptr) << "removed eight seconds after her death";
    }
}

// Two minutes of fighting: the cycle's rules hold at every change, she only ever heads for
// the arena's points, arrives at them and stays inside them.
TEST(MedusaCycle, MovesAlwaysLeadToAttacksAttacksNeverRepeatAndSheKeepsToHerPoints) {
    for (std::uint64_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        Fight f(seed);
        ASSERT_NE(f.M(), nullptr);
        ASSERT_GE(f.points.size(), 3u);
        // The bounds start inside out, so the first point sets all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (Vector2 p : f.points) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // Holds the state once per change and not once per frame, so neighbours in the list always
        // differ.
        std::vector<MedusaState> seen{f.M()->medusaBossState};
        int arrivals = 0;
        for (int i = 0; i < 120 * 60; ++i) {
            f.w.StepFrames(1);
            Vector2 at = f.At();
            // The box around all her points, with 0.15 of slack on each side.
            ASSERT_TRUE(at.x >= x0 - 0.15f && at.x <= x1 + 0.15f && at.y >= y0 - 0.15f && at.y <= y1 + 0.15f)
                << "left her points at " << at.x << ", " << at.y;
            MedusaState now = f.M()->medusaBossState;
            // The position was read after the same frame that changed the state, so it is where
            // the move ended, give or take the 0.2 tolerated below.
            if (now != seen.back()) {
                if (seen.back() == MedusaState::MedusaMoveState) {
                    // The move ended on arrival at one of the points.
                    bool atPoint = std::any_of(f.points.begin(), f.points.end(),
                                               [&](Vector2 p) { return Vector2::Distance(p, at) < 0.2f; });
                    EXPECT_TRUE(atPoint) << "a move ended away from every point, at " << at.x << ", " << at.y;
                    ++arrivals;
                }
                seen.push_back(now);
            }
        }
        ASSERT_GE(seen.size(), 10u);
        EXPECT_EQ(seen[0], MedusaState::MedusaPresentationState);
        EXPECT_EQ(seen[1], MedusaState::MedusaMoveState);
        int idles = 0;
        // Starts at 1 because the presentation is allowed as the first entry and nowhere after it.
        for (std::size_t i = 1; i < seen.size(); ++i) {
            if (seen[i - 1] == MedusaState::MedusaMoveState) {
                EXPECT_EQ(seen[i], MedusaState::MedusaAttackState) << i;
            }
            EXPECT_NE(seen[i], MedusaState::MedusaPresentationState) << i;
            EXPECT_NE(seen[i], MedusaState::Inactive) << i;
            idles += seen[i] == MedusaState::IdleEnemyState;
        }
        EXPECT_GT(idles, 0) << "an attack is sometimes followed by a rest";
        EXPECT_GT(arrivals, 5);
        // Two attacks (or moves) in a row would show as no change at all: count executions
        // against changes.
        for (MedusaState s : {MedusaState::MedusaAttackState, MedusaState::MedusaMoveState})
            EXPECT_EQ(f.M()->GetTimesStateExecuted(s), std::count(seen.begin(), seen.end(), s));
    }
}

TEST(MedusaCycle, AMoveToAPointSheCannotReachHoldsHerInTheMove) {
    Fight f;
    ASSERT_NE(f.M(), nullptr);
    // Every point behind the test floor's ground: she presses against it and never arrives.
    WayPointManager* route = f.M()->GetWayPointManager();
    ASSERT_NE(route, nullptr);
    // Done while she is still presenting, so her very first move already heads for a shifted
    // point. The fixture's copied points keep the old positions, and this test does not use them.
    route->transform()->SetPosition({16, -6, 0});
    f.w.StepSeconds(5.2);
    ASSERT_EQ(f.M()->medusaBossState, MedusaState::MedusaMoveState);
    // As long as the attack test allows for an ordinary move to finish.
    f.w.StepSeconds(10);
    EXPECT_EQ(f.M()->medusaBossState, MedusaState::MedusaMoveState);
    EXPECT_EQ(f.M()->GetTimesStateExecuted(MedusaState::MedusaAttackState), 0);
}

// The spell leaves on the attack animation's event, along the line to where the hero stood at
// that moment, and keeps to it; an attack whose animation raises no event casts nothing. Either
// way the attack lasts its exit time.
TEST(MedusaAttack, TheSpellGoesAtTheHerosPositionAtTheCastAndAnAttackWithoutTheEventCastsNothing) {
    struct Case {
        const char* animation;
        int spells;
    };
    for (const Case c : {Case{"Animations/medusa.json#Attack", 1}, Case{"Animations/medusa.json#Idle", 0}}) {
        SCOPED_TRACE(c.animation);
        Fight f;
        ASSERT_NE(f.M(), nullptr);
        // Swapped during the presentation, before her first attack can start with the template's
        // own clip.
        f.M()->medusaAttackStateData.startAnimation = AnimationClipRef{c.animation};
        f.StepWhile(MedusaState::MedusaPresentationState, 6);
        f.StepWhile(MedusaState::MedusaMoveState, 10);
        ASSERT_EQ(f.M()->medusaBossState, MedusaState::MedusaAttackState);
        // Earlier sounds stay in the record, so only plays from this index on are counted for the
        // attack.
        const std::size_t castsBefore = Audio::Silent()->played.size();
        int frames = 0, spells = 0;
        Ref<BallProjectile> spell;
        Vector2 aim{};
        for (; frames < 120 && f.M()->medusaBossState == MedusaState::MedusaAttackState; ++frames) {
            // Both positions are taken before the step because the cast happens inside it;
            // afterwards either of them may have moved and the aim would be off.
            const Vector2 heroBefore = Vector2(f.hero->transform()->position());
            const Vector2 medusaBefore = f.At();
            f.w.StepFrames(1);
            for (BallProjectile* b : f.w.world().FindObjectsOfType<BallProjectile>()) {
                // The spell lives for many frames and is found in each of them; this counts it
                // once and keeps the aim from its first frame.
                if (spell == b) continue;
                ++spells;
                spell = b;
                aim = (heroBefore - medusaBefore).Normalized();
            }
        }
        EXPECT_EQ(spells, c.spells);
        // 1.2 s at 60 frames a second is 72 frames.
        EXPECT_NEAR(frames, 72, 2) << "the attack lasts its 1.2 s";
        int castSounds = 0;
        for (std::size_t i = castsBefore; i < Audio::Silent()->played.size(); ++i)
            castSounds += Audio::Silent()->played[i].clip == "Sounds/medusa_cast.wav";
        EXPECT_EQ(castSounds, c.spells);
        if (c.spells == 0) continue;
        ASSERT_NE(spell.Get(), nullptr) << "still flying";
        Vector2 v = spell->GetComponent<Rigidbody2D>()->velocity();
        // The dot product of two unit vectors is the cosine of the angle between them; 0.999
        // allows about 2.6 degrees.
        EXPECT_GT(Vector2::Dot(v.Normalized(), aim), 0.999f) << v.x << ", " << v.y;
        // The hero steps away: the spell does not follow.
        f.hero->transform()->SetPosition({-8, -1, 0});
        f.w.StepFrames(10);
        ASSERT_NE(spell.Get(), nullptr);
        // The aim still dates from the cast, so a spell that turned towards the hero's new place
        // would fail here.
        EXPECT_GT(Vector2::Dot(spell->GetComponent<Rigidbody2D>()->velocity().Normalized(), aim), 0.999f);
    }
}

// Every cast is announced: her sprite turns to the warning's tint at least 0.4 s before the
// spell leaves, whether the attack follows a move or a rest; the tint goes with the cast, and
// no warning is given that no cast follows.
TEST(MedusaAttack, EveryCastIsWarnedAtLeastFourTenthsOfASecondAhead) {
    for (std::uint64_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        Fight f(seed);
        ASSERT_NE(f.M(), nullptr);
        AttackWarning* warning = f.M()->GetComponent<AttackWarning>();
        ASSERT_NE(warning, nullptr);
        SpriteRenderer* sprite = f.M()->GetSpriteRenderer();
        int warnings = 0, casts = 0, warnedAt = -1, afterRest = 0;
        MedusaState before = f.M()->medusaBossState, last = before;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const std::size_t played = Audio::Silent()->played.size();
            f.w.StepFrames(1);
            if (f.M()->medusaBossState != before) {
                last = before;
                before = f.M()->medusaBossState;
                afterRest += before == MedusaState::MedusaAttackState && last == MedusaState::IdleEnemyState;
            }
            if (warning->warningsGiven() > warnings) {
                warnings = warning->warningsGiven();
                warnedAt = frame;
                EXPECT_LT(sprite->color.g, 0.5f) << "tinted from the first frame";
            }
            for (std::size_t i = played; i < Audio::Silent()->played.size(); ++i) {
                if (Audio::Silent()->played[i].clip != "Sounds/medusa_cast.wav") continue;
                ++casts;
                EXPECT_EQ(warnings, casts) << "a cast without its own warning";
                EXPECT_GE(frame - warnedAt, 24) << "warned only " << frame - warnedAt << " frames ahead";
                EXPECT_FALSE(warning->IsWarning());
                EXPECT_FLOAT_EQ(sprite->color.g, 1) << "the tint goes with the cast";
            }
        }
        EXPECT_GE(casts, 10);
        EXPECT_GE(afterRest, 1) << "an attack straight after a rest was seen";
        EXPECT_LE(warnings - casts, 1) << "only the last warning may still be waiting for its cast";
    }
}

// She dies once: later hits neither restart the sequence nor add explosions; fifteen bursts
// follow the death's own, and the arena opens (doors, music) only when she is gone.
TEST(MedusaDeath, RunsOnceEvenWhenHitDuringItAndTheArenaOpensOnlyAfterIt) {
    Fight f;
    ASSERT_NE(f.M(), nullptr);
    AudioManager* audio = AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    audio->PlayMusic(AudioClipRef{"Music/boss_theme.ogg"});
    GameObject* doorObject = f.w.Instantiate("World/RoomDoor", {30, -1, 0});
    ASSERT_NE(doorObject, nullptr);
    RoomDoor* door = doorObject->GetComponent<RoomDoor>();
    door->Desactive();
    auto* opener = f.w.Spawn<BossArenaOpener>("ArenaOpener", {28, -1, 0});
    opener->roomDoors.push_back(door);
    BossHealthBar* bar = f.w.world().FindObjectOfType<BossHealthBar>();
    ASSERT_NE(bar, nullptr) << "the fight shows her health";
    Ref<BossHealthBar> barRef = bar;

    const float full = f.M()->health;
    f.w.StepSeconds(6);
    f.M()->TakeDamage(2);
    f.w.StepFrames(1);
    EXPECT_FLOAT_EQ(bar->Fraction(), (full - 2) / full);
    const Vector2 diedAt = f.At();
    f.M()->TakeDamage(full + 1);
    ASSERT_TRUE(f.M()->enemyIsDied);
    EXPECT_FALSE(f.M()->active) << "frozen";
    ASSERT_NE(f.M()->GetDamageController(), nullptr);
    EXPECT_FALSE(f.M()->GetDamageController()->active) << "a dying boss no longer hurts";
    f.w.StepFrames(1);
    EXPECT_FLOAT_EQ(bar->Fraction(), 0);

    std::vector<Ref<GameObject>> explosions;
    auto collect = [&] {
        for (AutoDestroy* a : f.w.world().FindObjectsOfType<AutoDestroy>()) {
            if (a->gameObject()->name != "MedusaExplosion") continue;
            Ref<GameObject> r = a->gameObject();
            if (std::find(explosions.begin(), explosions.end(), r) == explosions.end()) explosions.push_back(r);
        }
    };
    for (int frame = 0; frame < 60 * 8 - 6; ++frame) {
        if (frame % 30 == 0) f.M()->TakeDamage(5);  // the hero keeps hitting
        f.w.StepFrames(1);
        collect();
        if (frame == 60) {
            EXPECT_EQ(explosions.size(), 1u) << "only the death's own burst in the two frozen seconds";
        }
        ASSERT_NE(f.M(), nullptr) << "removed early, frame " << frame;
        EXPECT_LT(Vector2::Distance(f.At(), diedAt), 0.05f) << "she stays where she died";
        EXPECT_FALSE(door->active) << "the arena opened before her end, frame " << frame;
    }
    f.w.StepSeconds(0.2);
    collect();
    EXPECT_EQ(f.M(), nullptr);
    EXPECT_EQ(explosions.size(), 16u) << "the death's burst and fifteen more";
    EXPECT_TRUE(door->active);
    EXPECT_TRUE(opener->arenaWasOpened);
    EXPECT_EQ(f.w.Log().Count("Medusa is destroyed"), 1u);
    f.w.StepSeconds(2);
    EXPECT_EQ(barRef.Get(), nullptr) << "the bar goes with her";
    EXPECT_EQ(CountExplosionsAlive(f.w.world()), 0);
    AudioSource* music = audio->audioSourceMusic.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_LE(music->GetVolume(), 0) << "the boss music has ended";
}

namespace {

// Hits her from its own Update, which runs after the bar's: the latest a hit can land in a frame
// before the drawing.
class LateStriker : public Component {
public:
    Ref<MedusaBossController> target;
    float damage = 0;
    void Update() override {
        if (MedusaBossController* m = target.Get(); m && damage > 0) m->TakeDamage(damage);
        damage = 0;
    }
};

}  // namespace

// The bar shows each hit in the frame it lands; a killing blow leaves health and bar at zero,
// and the hits on her while she dies change neither.
TEST(MedusaBar, ShowsAHitInTheFrameItLandsAndStopsAtZero) {
    Fight f;
    ASSERT_NE(f.M(), nullptr);
    BossHealthBar* bar = f.w.world().FindObjectOfType<BossHealthBar>();
    ASSERT_NE(bar, nullptr);
    auto* striker = f.w.Spawn<LateStriker>("Striker");
    striker->target = f.M();
    const float full = f.M()->health;
    f.w.StepSeconds(6);
    striker->damage = 2;
    f.w.StepFrames(1);
    EXPECT_FLOAT_EQ(bar->Fraction(), (full - 2) / full) << "shown in the frame of the hit";
    striker->damage = full + 3;
    f.w.StepFrames(1);
    ASSERT_TRUE(f.M()->enemyIsDied);
    EXPECT_FLOAT_EQ(f.M()->health, 0) << "a killing blow bigger than what was left";
    EXPECT_FLOAT_EQ(bar->Fraction(), 0);
    for (int i = 0; i < 3; ++i) {
        striker->damage = 4;
        f.w.StepSeconds(0.5);
        ASSERT_NE(f.M(), nullptr);
        EXPECT_FLOAT_EQ(f.M()->health, 0);
        EXPECT_FLOAT_EQ(bar->Fraction(), 0);
    }
}
