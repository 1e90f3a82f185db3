#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileCollider2D.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes "enter trigger <tag> @frame" etc. for every contact event it gets.
class ContactLog : public Component, public ICollisionListener {
public:
    // Kept in order of arrival, so a test can compare the whole history as well as count entries.
    std::vector<std::string> events;
    // Takes the tag from the contact and not from the other object, which may already be gone when
    // an exit arrives.
    void Note(const char* what, const Contact2D& c) {
        events.push_back(std::string(what) + " " + c.otherTag.str() + " @" + std::to_string(Time::frameCount()));
    }
    // Solid and trigger contacts come through separate calls. The word "trigger" in the text keeps
    // them apart, so the prefix "enter Ground" does not match a trigger's event, while plain
    // "exit" matches both kinds.
    void OnCollisionEnter2D(const Contact2D& c) override { Note("enter", c); }
    void OnCollisionExit2D(const Contact2D& c) override { Note("exit", c); }
    void OnTriggerEnter2D(const Contact2D& c) override { Note("enter trigger", c); }
    void OnTriggerExit2D(const Contact2D& c) override { Note("exit trigger", c); }
};

// Each '#' is one solid tile and rows go downwards from topLeft. For example, 20 tiles placed at
// (-10, 0) cover x from -10 to 10 with their top at y = 0.
GameObject* Ground(TestWorld& w, Vector3 topLeft, std::vector<std::string> rows, const char* layer = "Ground") {
    GameObject* g = w.Create("ground", topLeft);
    g->tag = "Ground";
    g->layer = Layers::NameToLayer(layer);
    auto* tiles = g->AddComponent<TileCollider2D>();
    tiles->rows = std::move(rows);
    // Without friction a crate sliding over the ground keeps its speed, which the seam test relies
    // on.
    tiles->friction = 0;
    return g;
}

// A one by one box on a body that gravity moves; resting on ground whose top is at 0, its centre
// is at 0.5.
GameObject* Crate(TestWorld& w, Vector3 at, const char* tag = "Crate") {
    GameObject* c = w.Create("crate", at);
    c->tag = tag;
    c->AddComponent<Rigidbody2D>();
    c->AddComponent<BoxCollider2D>()->friction = 0;
    return c;
}

}  // namespace

TEST(Physics, ABodyFallsUnderGravityAndRestsOnTheGround) {
    TestWorld w;
    Ground(w, {-10, 0}, {std::string(20, '#'), std::string(20, '#')});
    GameObject* crate = Crate(w, {0, 5});
    w.StepFrames(1);
    EXPECT_LT(crate->transform()->position().y, 5.0f);
    EXPECT_LT(crate->GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
    // Falling 4.5 units takes a little under a second, which leaves about two seconds to settle.
    w.StepSeconds(3);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.01f);
}

TEST(Physics, EventsArriveOncePerBeginAndEndInTheStepTheyHappen) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* zone = w.Create("zone", {0, 3});
    zone->tag = "Zone";
    auto* zoneBox = zone->AddComponent<BoxCollider2D>();
    zoneBox->isTrigger = true;
    // The zone spans y from 2.5 to 3.5. The crate starts above it and comes to rest with the lid's
    // top at about 1.2, so both colliders pass right through.
    zoneBox->size = {4, 1};
    auto* zoneLog = zone->AddComponent<ContactLog>();

    GameObject* crate = Crate(w, {0, 6});
    GameObject* lid = w.Create("lid");  // a child collider: the body's object is told too
    lid->tag = "Crate";
    lid->transform()->SetParent(crate->transform(), false);
    lid->transform()->SetLocalPosition({0, 0.6f});
    // The lid has no body of its own and so moves as part of the crate's. It sits on the crate's
    // top face, from 0.5 to 0.7 above its centre.
    lid->AddComponent<BoxCollider2D>()->size = {1, 0.2f};
    auto* crateLog = crate->AddComponent<ContactLog>();
    auto* lidLog = lid->AddComponent<ContactLog>();

    w.StepSeconds(3);
    // Crate and lid both pass the zone; the crate lands on the ground once.
    auto count = [](const std::vector<std::string>& v, const std::string& prefix) {
        int n = 0;
        // rfind with start 0 can match only at the beginning, so this is a starts-with test that
        // leaves the frame number free.
        for (const auto& e : v) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(zoneLog->events, "enter trigger Crate"), 2) << "two colliders of the crate";
    EXPECT_EQ(count(zoneLog->events, "exit trigger Crate"), 2);
    EXPECT_EQ(count(crateLog->events, "enter Ground"), 1);
    EXPECT_EQ(count(crateLog->events, "enter trigger Zone"), 2) << "the lid's contacts reach the body's object";
    EXPECT_EQ(count(lidLog->events, "enter trigger Zone"), 1);
    // Contacts go from a child collider up to the body's object, but the crate's own landing does
    // not come down to the lid.
    EXPECT_EQ(count(lidLog->events, "enter Ground"), 0);
    // The crate is still standing on the ground, so no solid contact has ended.
    EXPECT_EQ(count(crateLog->events, "exit"), 2) << "only the two trigger exits";
}

TEST(Physics, DisablingOrDestroyingEndsContactsAndReEnablingReportsThemAfresh) {
    TestWorld w;
    GameObject* zone = w.Create("zone", {0, 0});
    zone->tag = "Zone";
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {4, 4};
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* crate = Crate(w, {0, 0});
    // Without gravity the crate stays inside the zone, so each event below comes from switching or
    // destroying and not from movement.
    crate->GetComponent<Rigidbody2D>()->gravityScale = 0;
    auto* crateLog = crate->AddComponent<ContactLog>();
    w.StepFrames(2);
    ASSERT_EQ(crateLog->events, (std::vector<std::string>{"enter trigger Zone @1"}));

    // Two frames have run, so the end is reported in frame 3 and the new beginning in frame 4.
    box->SetEnabled(false);
    w.StepFrames(1);
    box->SetEnabled(true);
    w.StepFrames(1);
    EXPECT_EQ(crateLog->events,
              (std::vector<std::string>{"enter trigger Zone @1", "exit trigger Zone @3", "enter trigger Zone @4"}));

    // The crate goes at the end of frame 5, so the step of frame 6 is the one that reports the
    // exit.
    w.world().Destroy(crate);
    w.StepFrames(2);
    EXPECT_EQ(zoneLog->events.back(), "exit trigger Crate @6") << "the survivor hears the end, with the tag kept";
}

TEST(Physics, QueriesFilterByMaskAndSeeTriggers) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* ladder = w.Create("ladder", {3, 2});
    ladder->layer = Layers::NameToLayer("Ladder");
    ladder->tag = "Ladder";
    auto* lb = ladder->AddComponent<BoxCollider2D>();
    lb->isTrigger = true;
    // Covers x from 2.5 to 3.5 and y from 0 to 4, so the ray along y = 2 meets it after 2.5 units.
    lb->size = {1, 4};
    LayerMask ground = LayerMask::GetMask({"Ground"});
    LayerMask ladders = LayerMask::GetMask({"Ladder"});

    // No frame has been stepped yet: queries must already find colliders that were only just
    // added.
    RaycastHit2D down = Physics2D::Raycast({0, 3}, {0, -1}, 5, ground);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down.distance, 3, 1e-3);
    EXPECT_NEAR(down.point.y, 0, 1e-3);
    // From y = 3 this ray ends at 0.5, still above the ground.
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 2.5f, ground)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 5, ladders));
    EXPECT_TRUE(Physics2D::Raycast({0, 2}, {1, 0}, 5, ladders)) << "a trigger is seen by a ray";
    EXPECT_NE(Physics2D::OverlapCircle({3, 2}, 0.1f, ladders), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 2}, 0.1f, ground), nullptr);
    // The box reaches 0.25 below its centre: from 0.1 it dips into the ground, from 1 it stops at
    // 0.75.
    EXPECT_NE(Physics2D::OverlapBox({0, 0.1f}, {0.5f, 0.5f}, 0, ground), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0, 1}, {0.5f, 0.5f}, 0, ground), nullptr);
}

TEST(Physics, IgnoredLayerPairsPassThroughEachOther) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')}, "Platform");
    GameObject* enemy = Crate(w, {0, 2});
    enemy->layer = Layers::NameToLayer("Enemy");
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Platform"));
    // One second of free fall is about 4.9 units, from 2 to nearly -3; a ground that still counted
    // would hold the crate at 0.5.
    w.StepSeconds(1);
    // Turned back on before the check, so the test leaves the layer table as it found it even when
    // the check fails.
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Platform"), false);
    EXPECT_LT(enemy->transform()->position().y, -1.0f);
}

// A hit box riding on a walker's body that ignores the ground meets the hero and not the
// floor it stands on; the same box without the setting meets both, and the body under it
// still stands on the floor.
TEST(Physics, ACollidersIgnoredLayersMakeNoContactWithItWhateverTheMatrixSays) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* walker = Crate(w, {0, 0.5f});
    walker->layer = Layers::NameToLayer("Enemy");
    ContactLog* logs[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* box = w.world().CreateGameObject(i == 0 ? "ignoring" : "plain", {0, 0.5f}, {}, walker->transform());
        box->layer = walker->layer;
        auto* c = box->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {1.2f, 1.2f};  // reaches into the floor
        if (i == 0) c->ignoreLayers = LayerMask::GetMask({"Ground"});
        logs[i] = box->AddComponent<ContactLog>();
    }
    GameObject* hero = Crate(w, {0, 3}, "Player");
    hero->layer = Layers::NameToLayer("Player");
    w.StepSeconds(1);
    auto saw = [](const ContactLog* log, const std::string& what) {
        for (const std::string& e : log->events)
            if (e.rfind(what + " @", 0) == 0) return true;
        return false;
    };
    EXPECT_FALSE(saw(logs[0], "enter trigger Ground"));
    EXPECT_TRUE(saw(logs[0], "enter trigger Player"));
    EXPECT_TRUE(saw(logs[1], "enter trigger Ground"));
    EXPECT_TRUE(saw(logs[1], "enter trigger Player"));
    EXPECT_NEAR(walker->transform()->position().y, 0.5f, 0.02f);
}

TEST(Physics, KinematicBodiesMoveByVelocityAndCodeTeleports) {
    TestWorld w;
    GameObject* lift = w.Create("lift", {0, 0});
    auto* rb = lift->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    lift->AddComponent<BoxCollider2D>();
    rb->SetVelocity({0, 1});
    w.StepSeconds(1);
    // Gravity does not act on a kinematic body, so one unit per second for one second gives
    // exactly one unit.
    EXPECT_NEAR(lift->transform()->position().y, 1.0f, 1e-3);
    lift->transform()->SetPosition({10, 10});
    w.StepFrames(1);
    EXPECT_NEAR(lift->transform()->position().x, 10.0f, 1e-4) << "moved by code: the body follows";
    // The teleport leaves the velocity alone: the step that follows adds 1/60 of a unit to the new
    // height.
    EXPECT_NEAR(lift->transform()->position().y, 10.0f + 1.0f / 60, 1e-3);
    EXPECT_NE(Physics2D::OverlapCircle({10, 10}, 0.1f, LayerMask::Everything()), nullptr);
}

TEST(Physics, TileRunsMergeSoAWalkerNeverSnagsOnSeams) {
    TileCollider2D tiles;
    // This collider belongs to no object or world; MergedRects works from the rows alone.
    tiles.rows = {"..##....", "########", "########", "##....##"};
    auto rects = tiles.MergedRects();
    // The top of the floor is one box; what remains below is as few as it can be.
    ASSERT_GE(rects.size(), 1u);
    int area = 0;
    for (const auto& r : rects) area += r.w * r.h;
    // The sum of the boxes equals the number of '#' tiles in the four rows, 22, so no tile is lost
    // or covered twice without another going missing.
    EXPECT_EQ(area, 2 + 8 + 8 + 4);
    bool floorTopIsOneBox = false;
    // Rectangle rows are counted from the top, so y = 1 is the first full row. The height is left
    // open because the full row below may be merged into the same box.
    for (const auto& r : rects) floorTopIsOneBox |= r.y == 1 && r.x == 0 && r.w == 8;
    EXPECT_TRUE(floorTopIsOneBox);

    TestWorld w;
    Ground(w, {0, 0}, {std::string(60, '#'), std::string(60, '#')});
    GameObject* crate = Crate(w, {2, 0.5f});
    auto* rb = crate->GetComponent<Rigidbody2D>();
    // A few frames to settle first, so the landing does not disturb the speed measured below.
    w.StepFrames(5);
    rb->SetVelocity({8, 0});
    w.StepSeconds(5);
    // Five seconds at 8 units each lead from x = 2 to about 42, across some forty tile edges.
    EXPECT_GT(crate->transform()->position().x, 40.0f);
    EXPECT_NEAR(rb->velocity().x, 8.0f, 0.05f) << "a seam would have stopped or slowed it";
}

// Floors unload with deactivated enemies in them: a body switched off first and destroyed
// later must still leave the world's lists (the sanitizer build sees any read of it).
TEST(Physics, ABodySwitchedOffAndThenDestroyedIsForgotten) {
    struct Case {
        const char* name;
        bool deactivateObject;   // else the body alone is disabled
        bool destroyBodyOnly;    // else the whole object goes
    };
    const Case cases[] = {
        {"body disabled, object destroyed", false, false},
        {"object deactivated, object destroyed", true, false},
        {"body disabled, body destroyed", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestWorld w;
        Ground(w, {-10, 0}, {std::string(20, '#')});
        GameObject* enemy = Crate(w, {-3, 3});
        // This crate is the witness: it must fall and settle as usual after the other one has
        // gone.
        GameObject* crate = Crate(w, {3, 3});
        w.StepFrames(2);
        auto* body = enemy->GetComponent<Rigidbody2D>();
        if (k.deactivateObject) {
            enemy->SetActive(false);
        } else {
            body->SetEnabled(false);
        }
        // The frame in between lets the switching off take full effect, so the destroy meets a
        // body that is already out of the simulation.
        w.StepFrames(1);
        if (k.destroyBodyOnly) {
            // The object and its collider stay behind here, now without the body they were
            // attached to.
            w.world().Destroy(body);
        } else {
            w.world().Destroy(enemy);
        }
        w.StepSeconds(2);
        EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f) << "the rest of the world steps on";
    }
}

namespace {
// Counts the events that begin with the prefix, whatever frame they carry.
int CountOf(const std::vector<std::string>& events, const std::string& prefix) {
    int n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The hero's shape: a capsule of three shapes on a body.
GameObject* Hero(TestWorld& w, Vector3 at) {
    GameObject* hero = w.Create("hero", at);
    hero->tag = "Player";
    hero->AddComponent<Rigidbody2D>();
    auto* capsule = hero->AddComponent<CapsuleCollider2D>();
    // Half of 1.6 is 0.8, so a hero standing on ground at y = 0 has its centre at 0.8.
    capsule->size = {0.6f, 1.6f};
    capsule->friction = 0;
    return hero;
}

// A trigger without a body, so it stays put. Used at (0, 1) with size (4, 3) it reaches down to y
// = -0.5, into the ground, yet the two report no contact with each other, as neither has a body.
GameObject* Zone(TestWorld& w, Vector3 at, Vector2 size) {
    GameObject* zone = w.Create("zone", at);
    zone->tag = "Zone";
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    return zone;
}
}  // namespace

// A capsule is three shapes; a hit box or a pick-up must still hear it once.
TEST(Physics, ContactsAreReportedOncePerColliderPairHoweverManyShapes) {
    {
        SCOPED_TRACE("a capsule resting in a trigger");
        TestWorld w;
        Ground(w, {-5, 0}, {std::string(10, '#')});
        GameObject* zone = Zone(w, {0, 1}, {4, 3});
        auto* zoneLog = zone->AddComponent<ContactLog>();
        GameObject* hero = Hero(w, {0, 0.9f});
        auto* heroLog = hero->AddComponent<ContactLog>();
        w.StepFrames(20);
        EXPECT_EQ(CountOf(heroLog->events, "enter trigger Zone"), 1);
        EXPECT_EQ(CountOf(zoneLog->events, "enter trigger Player"), 1);
        // Far above the zone's top at 2.5, so all of the capsule's shapes leave at once and must
        // still make a single exit.
        hero->transform()->SetPosition({0, 10});
        w.StepFrames(2);
        EXPECT_EQ(CountOf(heroLog->events, "exit trigger Zone"), 1);
        EXPECT_EQ(CountOf(zoneLog->events, "exit trigger Player"), 1);
    }
    {
        SCOPED_TRACE("a capsule pressed against a wall: all three shapes touch it");
        TestWorld w;
        GameObject* wall = w.Create("wall", {1.5f, 0});
        wall->tag = "Wall";
        wall->AddComponent<BoxCollider2D>()->size = {1, 4};
        auto* wallLog = wall->AddComponent<ContactLog>();
        GameObject* hero = Hero(w, {0, 0});
        auto* rb = hero->GetComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        auto* heroLog = hero->AddComponent<ContactLog>();
        for (int i = 0; i < 30; ++i) {
            // The wall takes the speed away at each contact, so it is set again before every frame
            // to keep the hero pressed on. The wall's face is at x = 1 and the hero is 0.3 wide to
            // each side, so it arrives after 0.7 units, about frame 21 of 30.
            rb->SetVelocity({2, 0});
            w.StepFrames(1);
        }
        // The total is checked as well, so that an exit followed by a second enter would show.
        EXPECT_EQ(heroLog->events.size(), 1u) << ::testing::PrintToString(heroLog->events);
        EXPECT_EQ(CountOf(heroLog->events, "enter Wall"), 1);
        EXPECT_EQ(CountOf(wallLog->events, "enter Player"), 1);
        rb->SetVelocity({-5, 0});
        w.StepFrames(10);
        EXPECT_EQ(CountOf(heroLog->events, "exit Wall"), 1);
        EXPECT_EQ(CountOf(wallLog->events, "exit Player"), 1);
    }
}

// A door moves the hero by code; asleep or not, it leaves the trigger it stood in and falls.
TEST(Physics, ABodyMovedByCodeWakesUp) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* zone = Zone(w, {0, 1}, {4, 3});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* crate = Crate(w, {0, 0.5f});
    w.StepSeconds(2);  // long enough to fall asleep
    ASSERT_EQ(zoneLog->events, (std::vector<std::string>{"enter trigger Crate @1"}));
    crate->transform()->SetPosition({0, 8});
    w.StepFrames(30);
    // Half a second of free fall is about 1.2 units, from 8 to below 7; a body left asleep would
    // hang at 8.
    EXPECT_LT(crate->transform()->position().y, 7.5f);
    // Two seconds are 120 frames, so the exit belongs to the very first step after the move.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter trigger Crate @1", "exit trigger Crate @121"}));
}

// Scaling a body's own object reshapes its collider: a crate grown to twice its size rests
// with its centre a whole unit above the ground, not half.
TEST(Physics, ScalingABodysObjectReshapesItsCollider) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* crate = Crate(w, {0, 0.5f});
    w.StepSeconds(1);
    ASSERT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    crate->transform()->SetLocalScale({2, 2, 1});
    w.StepSeconds(1);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.02f);
}

// The hero's animation sets its capsule every frame; an unchanged value must not rebuild
// it, and a changed one that still overlaps must not end and begin the contact again.
TEST(Physics, ResizingAColliderKeepsItsContactsWhileTheyStillOverlap) {
    TestWorld w;
    auto* groundTiles = Ground(w, {-5, 0}, {std::string(10, '#')})->GetComponent<TileCollider2D>();
    GameObject* zone = Zone(w, {0, 1}, {4, 3});
    auto* zoneBox = zone->GetComponent<BoxCollider2D>();
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* hero = Hero(w, {0, 0.9f});
    auto* capsule = hero->GetComponent<CapsuleCollider2D>();
    auto* heroLog = hero->AddComponent<ContactLog>();
    // The crate covers x from 1.5 to 2.5 while the zone ends at 2, so it lies half inside; the
    // last change below widens the zone to 2.5.
    GameObject* crate = Crate(w, {2, 0.6f});  // rests in the zone until it sleeps
    w.StepSeconds(2);
    ASSERT_EQ(heroLog->events.size(), 2u) << ::testing::PrintToString(heroLog->events);  // ground, zone
    ASSERT_EQ(zoneLog->events.size(), 2u) << ::testing::PrintToString(zoneLog->events);  // hero, crate
    // Both histories are copied while all is at rest. Each later step must leave them exactly as
    // they are, so even an exit and enter within one frame would fail the test.
    const auto heroBefore = heroLog->events;
    const auto zoneBefore = zoneLog->events;

    // A change is applied before each of 30 frames. The first call may alter the shape; the other
    // 29 repeat values already set and must do nothing.
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the same values every frame",
         [&] {
             capsule->SetOffset(capsule->offset);
             capsule->SetSize(capsule->size);
             capsule->SetIsTrigger(capsule->isTrigger);
             zoneBox->SetSize(zoneBox->size);
             // The same ten solid tiles that Ground built from its one row of text.
             groundTiles->SetTiles(10, 1, std::vector<bool>(10, true));
         }},
        {"crouch: shorter, the feet kept on the ground",
         [&] {
             // The feet stay where they were: the lower end is at -0.3 - 0.5 = -0.8 from the
             // hero's centre, as it was with half of 1.6. Size and offset are two calls with no
             // frame between, so the shape halfway through is never stepped.
             capsule->SetSize({0.6f, 1.0f});
             capsule->SetOffset({0, -0.3f});
         }},
        {"stand again", [&] {
             capsule->SetSize({0.6f, 1.6f});
             capsule->SetOffset({0, 0});
         }},
        {"the zone grows round the sleeping crate", [&] { zoneBox->SetSize({5, 3}); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        for (int i = 0; i < 30; ++i) {
            s.change();
            w.StepFrames(1);
        }
        EXPECT_EQ(heroLog->events, heroBefore);
        EXPECT_EQ(zoneLog->events, zoneBefore);
    }
    // Neither body was pushed or dropped by the rebuilding: both rest at half their own height.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(hero->transform()->position().y, 0.8f, 0.02f);

    capsule->SetOffset({0, 20});  // a real change still takes effect
    w.StepFrames(1);
    EXPECT_EQ(CountOf(heroLog->events, "exit trigger Zone"), 1);
    EXPECT_EQ(CountOf(zoneLog->events, "exit trigger Player"), 1);
}

// A walker's wall probe pressed against a wall starts inside it.
TEST(Physics, ARayStartingInsideAColliderHitsItAtDistanceZero) {
    TestWorld w;
    // Covers x from -5 to 15 and y from 0 down to -2; the ball, hero and zone all stand clear of
    // it at y = 5.
    GameObject* ground = Ground(w, {-5, 0}, {std::string(20, '#'), std::string(20, '#')});
    GameObject* ball = w.Create("ball", {10, 5});
    ball->AddComponent<CircleCollider2D>()->radius = 1;
    GameObject* hero = Hero(w, {20, 5});
    hero->GetComponent<Rigidbody2D>()->gravityScale = 0;
    GameObject* zone = Zone(w, {30, 5}, {2, 2});

    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        GameObject* expected;
    };
    // Each origin lies inside its collider; 5.6, for instance, is in the rounded top of a capsule
    // that ends at 5.8.
    const Case cases[] = {
        {"tile ground", {0, -0.5f}, {1, 0}, ground},
        {"tile ground, pointing down", {2, -1.5f}, {0, -1}, ground},
        {"a circle", {10.5f, 5}, {-1, 1}, ball},
        {"a capsule on a body", {20, 5.6f}, {0, 1}, hero},
        {"a trigger", {30, 5}, {1, 0}, zone},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit2D hit = Physics2D::Raycast(k.origin, k.direction, 3, LayerMask::Everything());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject(), k.expected);
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_EQ(hit.fraction, 0.0f);
        EXPECT_EQ(hit.point, k.origin);
        // A ray that starts inside crosses no surface to take a normal from, so the normal is the
        // reversed direction. It has unit length even for the direction (-1, 1), which is longer
        // than 1.
        Vector2 back = -k.direction.Normalized();
        EXPECT_NEAR(hit.normal.x, back.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, back.y, 1e-5f);
    }
    // A collider the mask leaves out is no wall: the ray goes on through it.
    RaycastHit2D fromBall = Physics2D::Raycast({10, 5}, {0, -1}, 10, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(fromBall);
    EXPECT_EQ(fromBall.collider->gameObject(), ground);
    // The ball's layer is not in the mask, so the ray from its centre runs on from y = 5 to the
    // ground's top at 0.
    EXPECT_NEAR(fromBall.distance, 5, 1e-3);
}

// A trigger switched on (or made) over a body that has gone to sleep still meets it: a hit
// box swung over a resting target, a pick-up dropped onto a sleeping crate.
TEST(Physics, AShapeMadeOverASleepingBodyMeetsIt) {
    for (bool onABody : {false, true}) {
        SCOPED_TRACE(onABody ? "trigger on a kinematic body" : "trigger on its own");
        TestWorld w;
        Ground(w, {-10, 0}, {std::string(20, '#'), std::string(20, '#')});
        GameObject* crate = Crate(w, {0, 0.5f});
        w.StepSeconds(3);  // long enough to fall asleep
        GameObject* box = w.Create("hit box", {0, 0.5f});
        box->tag = "HitBox";
        if (onABody) box->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // Added after the crate has settled, so its landing is not in the log and the trigger's
        // event should be the only one.
        auto* log = crate->AddComponent<ContactLog>();
        auto* trigger = box->AddComponent<BoxCollider2D>();
        trigger->isTrigger = true;
        trigger->SetEnabled(false);
        // With the trigger off these frames give no contact, so the one counted below has to come
        // from switching it on.
        w.StepFrames(2);
        trigger->SetEnabled(true);
        w.StepFrames(2);
        EXPECT_EQ(log->events.size(), 1u);
        if (!log->events.empty()) {
            // The prefix is 20 characters long; cutting there leaves out the frame number.
            EXPECT_EQ(log->events[0].substr(0, 20), "enter trigger HitBox");
        }
    }
}

// The layer a collider was built with is kept with its shapes for the queries and the contact
// filter; a layer set by code later reaches them before the next step.
TEST(Physics, ALayerChangedAfterTheShapesAreMadeCountsFromTheNextStep) {
    TestWorld w;
    const LayerMask ground = LayerMask::GetMask({"Ground"});
    const LayerMask ladders = LayerMask::GetMask({"Ladder"});
    GameObject* floor = Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* crate = Crate(w, {0, 1});
    crate->layer = Layers::NameToLayer("Enemy");
    w.StepSeconds(0.5);
    ASSERT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);  // resting on the floor
    EXPECT_TRUE(Physics2D::Raycast({0, 3}, {0, -1}, 5, ground));

    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Ladder"));
    // A plain assignment with no call to the collider, so the step itself has to notice the new
    // layer and pass it to the shapes.
    floor->layer = Layers::NameToLayer("Ladder");
    w.StepFrames(1);
    // The ray starts inside the floor, so it would hit at distance 0 if the shapes still had the
    // old layer.
    RaycastHit2D down = Physics2D::Raycast({0, -0.5f}, {0, -1}, 5, ground);
    EXPECT_FALSE(down) << "the floor is no longer ground";
    EXPECT_TRUE(Physics2D::Raycast({3, 3}, {0, -1}, 5, ladders));
    EXPECT_NE(Physics2D::OverlapBox({3, -0.5f}, {0.5f, 0.5f}, 0, ladders), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3, -0.5f}, {0.5f, 0.5f}, 0, ground), nullptr);
    // The crate was already resting on the floor, so that standing contact has to end too, not
    // just new ones be refused.
    w.StepSeconds(1);
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Ladder"), false);
    EXPECT_LT(crate->transform()->position().y, -1.0f) << "the crate fell through a floor it no longer meets";
}

TEST(Physics, ARayReportsTheNearestOfTheCollidersItCrosses) {
    TestWorld w;
    GameObject* boxes[3];
    const float xs[3] = {6, 2, 4};  // made out of order, so the tree's order is not the answer
    for (int i = 0; i < 3; ++i) {
        boxes[i] = w.Create("box", {xs[i], 0});
        boxes[i]->layer = Layers::NameToLayer("Ground");
        boxes[i]->AddComponent<BoxCollider2D>();
    }
    for (Vector2 direction : {Vector2{1, 0}, Vector2{-1, 0}}) {
        const Vector2 origin = direction.x > 0 ? Vector2{0, 0} : Vector2{8, 0};
        RaycastHit2D hit = Physics2D::Raycast(origin, direction, 10, LayerMask::GetMask({"Ground"}));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject(), direction.x > 0 ? boxes[1] : boxes[0]);
        // The boxes are one unit wide: from x = 0 the nearest face is at 1.5, and from x = 8 it is
        // at 6.5, so both distances are 1.5.
        EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    }
}

// A query whose layers hold only static ground looks through the ground alone: what it finds
// must follow that ground as code moves it, switches it off and back on, and as a body joins
// its layer (from then on the query looks at bodies too).
TEST(Physics, GroundOnlyQueriesFollowGroundThatMovesGoesAndIsJoinedByABody) {
    TestWorld w;
    const LayerMask ground = LayerMask::GetMask({"Ground"});
    const int groundLayer = Layers::NameToLayer("Ground");
    GameObject* block = w.Create("block", {0, 0});
    block->layer = groundLayer;
    auto* box = block->AddComponent<BoxCollider2D>();
    w.StepFrames(1);
    auto hitsAt = [&](float x) { return static_cast<bool>(Physics2D::Raycast({x, 3}, {0, -1}, 5, ground)); };
    EXPECT_TRUE(hitsAt(0));

    block->transform()->SetPosition({10, 0});
    w.StepFrames(1);
    EXPECT_FALSE(hitsAt(0)) << "the ground moved away";
    EXPECT_TRUE(hitsAt(10));
    EXPECT_NE(Physics2D::OverlapBox({10, 0}, {0.5f, 0.5f}, 0, ground), nullptr);

    box->SetEnabled(false);
    EXPECT_FALSE(hitsAt(10)) << "switched off";
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.2f, ground), nullptr);
    box->SetEnabled(true);
    EXPECT_TRUE(hitsAt(10)) << "switched on again";

    GameObject* crate = Crate(w, {-10, 0});
    crate->layer = groundLayer;
    EXPECT_TRUE(hitsAt(-10)) << "a body on the ground's layer is found too";
    EXPECT_NE(Physics2D::OverlapBox({-10, 0}, {0.5f, 0.5f}, 0, ground), nullptr);
    EXPECT_TRUE(hitsAt(10));
    engine::Destroy(crate);
    w.StepFrames(1);
    EXPECT_FALSE(hitsAt(-10));
    EXPECT_TRUE(hitsAt(10));
}

// A body whose only collider is switched off (a fish leaping through the water's surface) keeps
// its mass: it still falls and keeps its speed.
TEST(Physics, ABodyWithItsOnlyColliderOffStillFalls) {
    TestWorld w;
    GameObject* crate = Crate(w, {0, 5});
    w.StepFrames(2);
    crate->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Also clears the downward speed gained in the first two frames, so the fall below starts from
    // rest.
    crate->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    w.StepSeconds(1);
    EXPECT_NEAR(crate->transform()->position().x, 3.0f, 0.05f);
    // Asks for only 80 percent of a full second's fall, about 3.9 of 4.9 units, which leaves room
    // for the stepwise integration.
    EXPECT_LT(crate->transform()->position().y, 5 - 0.5f * 9.81f * 0.8f) << "it fell for the whole second";
}

// Two colliders on one body, their shapes made in turn: rebuilding or switching off one
// touches its own shapes only, however the body's list of them is interleaved.
TEST(Physics, CollidersSharingABodyKeepTheirOwnShapes) {
    TestWorld w;
    Ground(w, {-5, 0}, {std::string(10, '#')});
    GameObject* hero = Hero(w, {0, 0.9f});
    auto* capsule = hero->GetComponent<CapsuleCollider2D>();
    auto* head = hero->AddComponent<BoxCollider2D>();
    head->isTrigger = true;
    // Two units above the hero's centre, well clear of the capsule, so the bounds of the two
    // cannot be mistaken for each other.
    head->offset = {0, 2};
    head->size = {0.4f, 0.4f};
    w.StepFrames(2);
    // Bounds are in world coordinates, so the expected centre has to include the hero's current
    // height.
    auto expectBounds = [&](Collider2D* c, Vector2 size, Vector2 centre) {
        EXPECT_NEAR(c->boundsSize().x, size.x, 0.05f);
        EXPECT_NEAR(c->boundsSize().y, size.y, 0.05f);
        EXPECT_NEAR(c->boundsCenter().x, centre.x, 0.05f);
        EXPECT_NEAR(c->boundsCenter().y, centre.y, 0.05f);
    };
    const float y = hero->transform()->position().y;
    expectBounds(capsule, {0.6f, 1.6f}, {0, y});
    expectBounds(head, {0.4f, 0.4f}, {0, y + 2});

    capsule->SetSize({0.6f, 1.2f});  // its three shapes made again, now ahead of the box's
    // The shorter capsule ends 0.6 below the centre, so the hero drops until it stands at 0.6;
    // half a second is enough for that.
    w.StepFrames(30);
    const float rest = hero->transform()->position().y;
    EXPECT_NEAR(rest, 0.6f, 0.05f);
    expectBounds(capsule, {0.6f, 1.2f}, {0, rest});
    expectBounds(head, {0.4f, 0.4f}, {0, rest + 2});

    head->SetEnabled(false);
    w.StepFrames(30);
    // A collider that is switched off has no shapes and reports bounds of size zero.
    EXPECT_EQ(head->boundsSize().x, 0);
    EXPECT_NEAR(hero->transform()->position().y, 0.6f, 0.05f);  // still standing on the capsule
    expectBounds(capsule, {0.6f, 1.2f}, {0, 0.6f});
}
