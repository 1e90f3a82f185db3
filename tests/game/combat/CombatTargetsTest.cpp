/*
 * Hits the go-between damage targets by calling TakeDamage on them and checks what reaches the
 * object behind them. A DamageDelegator and a WeakPointController hand the points to an owner, a
 * ChildCollision reports contacts and hits to its parent, and a BreakableController keeps the
 * damage to itself until it breaks. Owner and Reporter below stand at the receiving end and record
 * what arrives. The tests build a fresh TestWorld and step it between hits, since effects,
 * contacts and destruction show up as frames pass. The log is checked too, for expected messages
 * and for the absence of errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixtures.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BreakableController.h"
#include "game/combat/ChildCollision.h"
#include "game/combat/DamageDelegator.h"
#include "game/combat/IDamageDelegator.h"
#include "game/combat/IWeakPoint.h"
#include "game/combat/WeakPointController.h"
#include "game/effects/DamageFeedbackEffect.h"

using namespace engine;
using namespace game;
using namespace combat_test;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// Takes damage by both routes, from a delegator and from a weak point. The two totals are kept
// apart, so damage arriving by the wrong route would leave the expected total at 0.
class Owner : public Component, public IDamageDelegator, public IWeakPoint {
public:
    float delegated = 0, weak = 0;
    void TakeDamageDelegated(float damagePoints) override { delegated += damagePoints; }
    void WeakPointTakeDamage(float damagePoints) override { weak += damagePoints; }
};

// Writes contacts and hits into one list, so that a test can compare their order as well as their
// number. The names are copied as text at the time of the call, so the list stays readable after
// the other object is destroyed.
class Reporter : public Component, public IChildCollisionReporter {
public:
    std::vector<std::string> events;
    void OnPhysicsEnter(GameObject* other) override { events.push_back("enter " + other->name); }
    void OnPhysicsExit(GameObject* other) override { events.push_back("exit " + other->name); }
    void OnTakeDamage() override { events.push_back("damage"); }
};

// A sprite with a feedback effect, made with its fields set before it wakes.
DamageFeedbackEffect* FlashingSprite(TestWorld& w, GameObject* on) {
    // The scope closes on return, after both components are added, so neither wakes without the
    // other and the caller gets an effect that is already awake.
    World::ConstructionScope scope(w.world());
    on->AddComponent<SpriteRenderer>();
    return on->AddComponent<DamageFeedbackEffect>();
}

}  // namespace

// Health starts at 1. Without canBeDestroy it is not held at 0: two hits of 3 take it to -2 and
// then -5. With canBeDestroy the same two hits from 1 stop at 0.
TEST(DamageDelegator, ForwardsDamageAndWithoutCanBeDestroyGoesBelowZeroWithNoEffect) {
    ScratchContent content;
    content.Write("Resources/Effects/Puff.json", R"({ "name": "Puff" })");
    TestWorld w;
    GameObject* owner = w.Create("Owner");
    auto* ownerPart = owner->AddComponent<Owner>();
    GameObject* part = w.Create("Arm", {2, 1, 0});
    DamageFeedbackEffect* flash = FlashingSprite(w, part);
    // Added after the effect, because the delegator looks for one on its own object and the
    // assertion below expects it to have been found already.
    auto* delegator = part->AddComponent<DamageDelegator>();
    delegator->parentDamageTarget = owner;
    delegator->dieEffect.path = "Effects/Puff";
    ASSERT_EQ(delegator->damageFeedbackEffect.Get(), flash) << "found on its own object";

    delegator->TakeDamage(3);
    EXPECT_FLOAT_EQ(delegator->health, -2);
    EXPECT_FLOAT_EQ(ownerPart->delegated, 3);
    EXPECT_GT(part->GetComponent<SpriteRenderer>()->flashAmount, 0);
    // Counted after a single hit; the second hit below is left out of this count.
    EXPECT_EQ(w.Log().Count("TakeDamageDelegated not null"), 1u);
    EXPECT_TRUE(delegator->DamageWasTaken());
    delegator->TakeDamage(3);
    EXPECT_FLOAT_EQ(delegator->health, -5);
    // A frame passes before the search, so that an effect left by either hit would have had time
    // to appear in the world.
    w.StepFrames(1);
    EXPECT_EQ(w.world().Find("Puff"), nullptr);

    // With canBeDestroy: held at 0, and every hit at 0 leaves the effect 0.4 above the part.
    delegator->canBeDestroy = true;
    // Back to 1, so the first hit is the one that reaches 0 and the second lands on a part already
    // there. Both must leave an effect, hence two puffs.
    delegator->health = 1;
    delegator->parentDamageTarget = nullptr;
    delegator->TakeDamage(3);
    delegator->TakeDamage(3);
    EXPECT_FLOAT_EQ(delegator->health, 0);
    w.StepFrames(1);
    int puffs = 0;
    // Goes through all transforms and counts by name, because two objects called Puff are expected
    // and Find returns just one. The part stands at (2, 1), so the height is 1 + 0.4 = 1.4.
    for (Transform* t : w.world().FindObjectsOfType<Transform>())
        if (t->gameObject()->name == "Puff") {
            ++puffs;
            EXPECT_NEAR(t->position().y, 1.4f, 1e-5);
            EXPECT_NEAR(t->position().x, 2, 1e-5);
        }
    EXPECT_EQ(puffs, 2);
    // Still 3 + 3 from the first half: the two later hits came after the owner was cleared.
    EXPECT_FLOAT_EQ(ownerPart->delegated, 6) << "no owner, no forwarding";
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}

// Here the effect and the delegator wake together when the scope closes, as parts of loaded
// content would, whereas the test above adds the delegator to an object whose effect is already
// awake.
TEST(DamageDelegator, FindsTheFeedbackEffectOnItsOwnObject) {
    TestWorld w;
    GameObject* part = w.Create("Arm");
    DamageFeedbackEffect* flash = nullptr;
    DamageDelegator* delegator = nullptr;
    {
        World::ConstructionScope scope(w.world());
        part->AddComponent<SpriteRenderer>();
        flash = part->AddComponent<DamageFeedbackEffect>();
        delegator = part->AddComponent<DamageDelegator>();
    }
    EXPECT_EQ(delegator->damageFeedbackEffect.Get(), flash);
}

TEST(WeakPointController, SoundsFlashesAndHandsTheDamageToItsOwner) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    auto* owner = w.Spawn<Owner>("Medusa");
    GameObject* spot = w.Create("Eye");
    DamageFeedbackEffect* flash = FlashingSprite(w, spot);
    auto* weakPoint = spot->AddComponent<WeakPointController>();
    weakPoint->damageSfx.path = "Sounds/hit.wav";
    weakPoint->damageFeedback = flash;
    weakPoint->TakeDamage(4);  // no owner yet: only the sound and the flash
    weakPoint->weakPoint = owner;
    weakPoint->TakeDamage(4);
    // One hit's worth, not 8: the hit taken before the owner was set is neither stored nor
    // delivered later. The sound count of 2 shows that the same hit was still heard.
    EXPECT_FLOAT_EQ(owner->weak, 4);
    EXPECT_EQ(TimesPlayed("Sounds/hit.wav"), 2);
    EXPECT_GT(spot->GetComponent<SpriteRenderer>()->flashAmount, 0);
    EXPECT_TRUE(weakPoint->DamageWasTaken());
}

TEST(ChildCollision, ReportsContactsAndHitsToTheParentAndWithoutOneIgnoresThem) {
    for (bool withReporter : {true, false}) {
        TestWorld w;
        GameObject* vehicle = w.Create("Vehicle", {0, 0, 0});
        Reporter* reporter = withReporter ? vehicle->AddComponent<Reporter>() : nullptr;
        GameObject* part = w.Create("Hull");
        part->transform()->SetParent(vehicle->transform(), false);
        {
            World::ConstructionScope scope(w.world());
            part->AddComponent<BoxCollider2D>()->isTrigger = true;
        }
        auto* child = part->AddComponent<ChildCollision>();
        GameObject* rock = Body(w, "Untagged", {0, 0});
        // Body names the object after its tag, so it is renamed to give the events a name of their
        // own to report.
        rock->name = "Rock";
        w.StepFrames(2);
        child->TakeDamage(5);
        // Five units is well clear of the unit-sized box, so the contact ends and the exit is
        // reported within the next two frames.
        rock->transform()->SetPosition({5, 0, 0});
        w.StepFrames(2);
        // One that goes away while touching is not reported: there is nothing left to name.
        rock->transform()->SetPosition({0, 0, 0});
        w.StepFrames(2);
        w.world().Destroy(rock);
        w.StepFrames(2);
        // Holds in both passes: the hit is logged whether or not a parent is there to hear of it.
        EXPECT_EQ(w.Log().Count("TakeDamage"), 1u);
        if (withReporter) {
            // The last entry is an enter with no exit after it, since the rock was destroyed while
            // still touching.
            EXPECT_EQ(reporter->events, (std::vector<std::string>{"enter Rock", "damage", "exit Rock", "enter Rock"}));
        }
        EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
    }
}

TEST(BreakableController, FlashesAndShakesOnEachHitThenGoesAndTheLateHitsDoNotCount) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    GameObject* crate = w.Instantiate("Breakables/Crate", {3, 0, 0});
    ASSERT_NE(crate, nullptr) << w.Log().Dump();
    // The Ref reads as empty once the crate is destroyed, while the plain pointers must not be
    // used after that.
    Ref<GameObject> crateRef = crate;
    auto* breakable = crate->GetComponent<BreakableController>();
    auto* sprite = crate->GetComponentInChildren<SpriteRenderer>();
    breakable->TakeDamage(1);
    EXPECT_TRUE(breakable->DamageWasTaken());
    EXPECT_GT(sprite->flashAmount, 0);
    EXPECT_NE(sprite->transform()->localPosition().x, 0) << "shakes";
    EXPECT_FALSE(breakable->broken);
    // Long enough for the flash to fade, so the second hit starts from a crate at rest.
    w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sprite->flashAmount, 0);
    breakable->TakeDamage(1);
    EXPECT_TRUE(breakable->DamageWasTaken());
    EXPECT_TRUE(breakable->broken);
    EXPECT_FALSE(crate->GetComponent<Collider2D>()->enabled()) << "nothing touches it any more";
    // Comes before any frame has passed since the break: the crate still exists, but the hit is
    // refused and must not play the break sound again.
    breakable->TakeDamage(1);
    EXPECT_FALSE(breakable->DamageWasTaken()) << "already broken: no hit sound";
    // The crate outlives the break by between 0.2 and 0.3 s; these two steps bracket the moment it
    // goes.
    w.StepSeconds(0.2);
    EXPECT_TRUE(crateRef.Get()) << "still there while it shakes a last time";
    w.StepSeconds(0.1);
    EXPECT_FALSE(crateRef.Get());
    EXPECT_EQ(TimesPlayed("Sounds/crate_break.wav"), 1);
}
