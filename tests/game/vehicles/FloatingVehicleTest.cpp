#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "game/combat/ChildCollision.h"
#include "game/enemies/WayPointManager.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;

namespace {

float Signed(float degrees) {
    float a = Mathf::Repeat360(degrees);
    return a > 180 ? a - 360 : a;
}

// The hero of the test floor and a vehicle from its template hanging in the air over the
// floor's open ground, set up before its first frame.
struct VehicleRoom {
    world_testing::HeroAndCamera f;
    GameObject* go = nullptr;
    FloatingVehicleController* vehicle = nullptr;
    static constexpr Vector3 At{20, 3, 0};

    explicit VehicleRoom(FloatingVehicleType type = FloatingVehicleType::Static) {
        go = f.w.Instantiate("Vehicles/FloatingVehicle", At);
        vehicle = go->GetComponent<FloatingVehicleController>();
        vehicle->floatingVehicleType = type;
    }
    // Way points at these offsets from the vehicle's place, in order.
    void Route(std::vector<Vector2> points) {
        GameObject* route = f.w.Create("Route", At);
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::string name = "P";  // appended, not added to a literal, which GCC 12 warns on falsely
            name += std::to_string(i);
            f.w.world().CreateGameObject(name, At + Vector3(points[i]), {}, route->transform());
        }
        vehicle->wayPointManager = route->AddComponent<WayPointManager>();
    }
    // Onto the deck, `dx` from its middle, and let the hero settle there.
    void Board(float dx, double seconds = 0.5) {
        Vector3 deck = go->transform()->position();
        f.hero->UpdatePosition({deck.x + dx, deck.y + 0.02f});
        f.hero->rigidbody2D->SetVelocity({0, 0});
        f.w.StepSeconds(seconds);
    }
    void Leave() {
        f.hero->transform()->SetParent(nullptr);
        f.hero->UpdatePosition({At.x - 12, At.y - 3});
        f.hero->rigidbody2D->SetVelocity({0, 0});
    }
    Vector3 at() const { return go->transform()->position(); }
    float tilt() const { return Signed(go->transform()->eulerAngles().z); }
    bool carrying() const { return f.hero->transform()->parent() == go->transform(); }
};

}  // namespace

// The hero on one side tilts the vehicle toward that side, up to the limit its centre of mass
// and weight allow, and no further; in the middle it stays level.
TEST(FloatingVehicle, TiltsTowardTheHerosSideWithinItsLimits) {
    struct Case {
        const char* what;
        CenterMassType mass;
        VehicleWeight weight;
        float side;  // from the deck's middle: + is the A side when facing right
        float angle;
    } cases[] = {
        {"no centre of mass never tilts", CenterMassType::None, VehicleWeight::Light, 1.4f, 0},
        {"easy, A side", CenterMassType::CentralEasy, VehicleWeight::Light, 1.4f, -15},
        {"easy, B side", CenterMassType::CentralEasy, VehicleWeight::Light, -1.4f, 15},
        {"easy, middle", CenterMassType::CentralEasy, VehicleWeight::Light, 0, 0},
        {"middle-weight right-hard, A side", CenterMassType::RightHard, VehicleWeight::Middle, 1.4f, -27},
        {"middle-weight right-hard, B side", CenterMassType::RightHard, VehicleWeight::Middle, -1.4f, 40.5f},
        {"heavy left-normal, B side", CenterMassType::LeftNormal, VehicleWeight::Heavy, -1.4f, 15.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleRoom r;
        r.vehicle->centerMassType = c.mass;
        r.vehicle->vehicleWeight = c.weight;
        r.f.w.StepFrames(1);
        r.Board(c.side, 2);
        EXPECT_FLOAT_EQ(r.vehicle->angle, c.angle);
        EXPECT_NEAR(r.tilt(), c.angle, 0.5f) << "the vehicle has turned to its aim";
        EXPECT_TRUE(r.carrying());
        r.Leave();
        r.f.w.StepSeconds(1);
        EXPECT_NEAR(r.tilt(), c.angle, 0.5f) << "the tilt stays when the hero leaves";
    }
}

// The thrusters take their colour from fuel and health and their size from the centre of
// mass, the bigger flame on the side that tilts less.
TEST(FloatingVehicle, ThrustersShowFuelHealthAndBalance) {
    struct Case {
        const char* what;
        FuelLevel fuel;
        HealthLevel health;
        CenterMassType mass;
        const char* stateA;
        const char* stateB;
        Vector3 scaleA;
    } cases[] = {
        {"full and level", FuelLevel::Full, HealthLevel::Full, CenterMassType::CentralHard, "BlueSmall", "BlueSmall", {5, 6, 1}},
        {"middle fuel, right-hard", FuelLevel::Middle, HealthLevel::Full, CenterMassType::RightHard, "PurpleBig", "PurpleSmall",
         {18, 16, 1}},
        {"damaged, left-easy", FuelLevel::AlmostEmpty, HealthLevel::Midle, CenterMassType::LeftEasy, "OrangeSmall", "OrangeBig",
         {5, 6, 1}},
        {"almost empty", FuelLevel::AlmostEmpty, HealthLevel::Full, CenterMassType::LeftNormal, "GreenSmall", "GreenBig", {5, 6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleRoom r;
        r.vehicle->fuelLevel = c.fuel;
        r.vehicle->healthLevel = c.health;
        r.vehicle->centerMassType = c.mass;
        r.f.w.StepFrames(2);
        Animator* a = r.vehicle->fireA->animator.Get();
        Animator* b = r.vehicle->fireB->animator.Get();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->currentState(), c.stateA);
        EXPECT_EQ(b->currentState(), c.stateB);
        EXPECT_TRUE(a->HasState(c.stateA)) << "the clip exists";
        Vector3 s = a->transform()->localScale();
        EXPECT_NEAR(s.x, c.scaleA.x, 1e-4f);
        EXPECT_NEAR(s.y, c.scaleA.y, 1e-4f);
    }
}

// Each mode: whether the vehicle travels before the hero boards, while aboard, and after the
// hero has left.
TEST(FloatingVehicle, TravelsAlongItsWayPointsInEachMode) {
    struct Case {
        FloatingVehicleType type;
        bool before, aboard, after;
    } cases[] = {
        {FloatingVehicleType::Static, false, false, false},
        {FloatingVehicleType::FollowPathAutonomous, true, true, true},
        {FloatingVehicleType::FollowPathActivateByPlayer, false, true, true},
        {FloatingVehicleType::FollowPathWithPlayer, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        VehicleRoom r(c.type);
        r.Route({{0, 0}, {30, 0}});
        r.f.w.StepSeconds(2);  // past the follow delay
        auto moved = [&](Vector3 from) { return std::fabs(r.at().x - from.x) > 0.5f; };
        Vector3 from = r.at();
        r.f.w.StepSeconds(1);
        EXPECT_EQ(moved(from), c.before) << "before boarding";
        r.Board(0, 0.3);
        from = r.at();
        r.f.w.StepSeconds(1);
        EXPECT_EQ(moved(from), c.aboard) << "with the hero aboard";
        r.Leave();
        r.f.w.StepSeconds(0.2);
        from = r.at();
        r.f.w.StepSeconds(1);
        EXPECT_EQ(moved(from), c.after) << "after the hero has left";
    }
}

// The hero rides as the vehicle's child: its place on the deck does not creep, even on a
// tilted deck, and it is let go, a hero of the whole tower again, when it jumps off.
TEST(FloatingVehicle, CarriesTheHeroWithoutSliding) {
    VehicleRoom r(FloatingVehicleType::FollowPathWithPlayer);
    r.vehicle->centerMassType = CenterMassType::CentralEasy;
    r.Route({{0, 0}, {8, 1}});
    Scene* tower = r.f.w.world().persistentScene();
    r.f.w.StepSeconds(1.5);
    r.Board(1.2f, 1);
    ASSERT_TRUE(r.carrying());
    ASSERT_LT(r.tilt(), -10) << "tilted under the hero";
    const Vector3 start = r.at();
    const Vector3 onDeck = r.f.hero->transform()->localPosition();
    float worst = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        r.f.w.StepFrames(1);
        Vector3 local = r.f.hero->transform()->localPosition();
        worst = std::max({worst, std::fabs(local.x - onDeck.x), std::fabs(local.y - onDeck.y)});
    }
    EXPECT_GT(r.at().x - start.x, 4) << "it travelled";
    EXPECT_LE(worst, 0.02f) << "the hero's place on the deck";
    r.f.w.Input().ScriptTap("Jump");
    r.f.w.Input().ScriptAxis("Horizontal", -1);
    r.f.w.StepSeconds(1.5);
    EXPECT_EQ(r.f.hero->transform()->parent(), nullptr);
    EXPECT_EQ(r.f.hero->gameObject()->scene(), tower) << "kept across scene changes again";
}

// A vehicle that does not loop, at its last point, is put back on its first and goes on.
TEST(FloatingVehicle, WithoutLoopGoesBackToItsFirstPoint) {
    VehicleRoom r(FloatingVehicleType::FollowPathAutonomous);
    r.vehicle->followPointsInLoop = false;
    r.vehicle->moveSpeed = 4;
    r.Route({{0, 0}, {4, 0}});
    float furthest = 0;
    bool back = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        r.f.w.StepFrames(1);
        const float x = r.at().x - VehicleRoom::At.x;
        if (furthest > 3.4f && x < 0.1f) back = true;
        furthest = std::max(furthest, x);
    }
    EXPECT_TRUE(back) << "put onto its first point at once";
    EXPECT_GT(r.at().x - VehicleRoom::At.x, 0.5f) << "and on its way again";
}

// Low fuel: it sinks under the hero; with some fuel left it rises back to where it started.
TEST(FloatingVehicle, SinksOnLowFuelAndRisesBack) {
    struct Case {
        FuelLevel fuel;
        float sunk;    // after a second aboard
        float after;   // two seconds after the hero left
    } cases[] = {{FuelLevel::Full, 0, 0}, {FuelLevel::Middle, -1, 0}, {FuelLevel::AlmostEmpty, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.fuel)));
        VehicleRoom r;
        r.vehicle->fuelLevel = c.fuel;
        r.f.w.StepFrames(1);
        r.Board(0, 0.1);
        const float top = r.at().y;
        r.f.w.StepSeconds(1);
        EXPECT_NEAR(r.at().y - top, c.sunk, 0.15f);
        r.Leave();
        r.f.w.StepSeconds(2);
        EXPECT_NEAR(r.at().y - VehicleRoom::At.y, c.after, 0.2f);
    }
}

// A landing on a damaged vehicle: it blinks for a second and blows up, and the hero falls.
TEST(FloatingVehicle, AHardLandingOnADamagedOneExplodesItAndTheHeroFalls) {
    VehicleRoom r;
    r.vehicle->healthLevel = HealthLevel::Midle;
    Scene* tower = r.f.w.world().persistentScene();
    r.f.w.StepFrames(1);
    r.Board(0, 0.1);
    EXPECT_TRUE(r.carrying());
    EXPECT_TRUE(r.vehicle->damageFeedbackEffect->playBlinkEffect);
    r.f.w.StepSeconds(0.7);
    EXPECT_FALSE(r.vehicle->destroyed) << "not before its second";
    EXPECT_NEAR(r.f.heroAt().y, VehicleRoom::At.y, 0.1f) << "still standing on it";
    r.f.w.StepSeconds(0.3);
    EXPECT_TRUE(r.vehicle->destroyed);
    EXPECT_FALSE(r.vehicle->spriteHolder->enabled());
    EXPECT_FALSE(r.vehicle->damageFeedbackEffect->playBlinkEffect);
    bool blast = false;
    for (Animator* a : r.f.w.world().FindObjectsOfType<Animator>())
        blast |= a->gameObject()->name == "VehicleExplosion";
    EXPECT_TRUE(blast) << "the blast is there";
    r.f.w.StepSeconds(1);
    EXPECT_LT(r.f.heroAt().y, VehicleRoom::At.y - 2) << "the hero fell";
    EXPECT_EQ(r.f.hero->transform()->parent(), nullptr);
    EXPECT_EQ(r.f.hero->gameObject()->scene(), tower);
}

// A hit on one of its parts blows up a light vehicle; heavier ones shrug it off.
TEST(FloatingVehicle, OnlyALightOneExplodesWhenHit) {
    for (VehicleWeight weight : {VehicleWeight::Light, VehicleWeight::Middle, VehicleWeight::Heavy}) {
        SCOPED_TRACE(std::string(EnumName(weight)));
        VehicleRoom r(FloatingVehicleType::FollowPathAutonomous);
        r.vehicle->vehicleWeight = weight;
        r.Route({{0, 0}, {30, 0}});
        r.f.w.StepSeconds(1.5);
        ChildCollision* hull = r.go->transform()->Find("Hull")->GetComponent<ChildCollision>();
        hull->TakeDamage(1);
        r.f.w.StepSeconds(1.2);
        const bool light = weight == VehicleWeight::Light;
        EXPECT_EQ(r.vehicle->destroyed, light);
        const Vector3 at = r.at();
        r.f.w.StepSeconds(0.5);
        EXPECT_EQ(std::fabs(r.at().x - at.x) > 0.5f, !light) << "a hit light one stops; the others go on";
        hull->TakeDamage(1);  // the first blast has cleared away by now
        EXPECT_FALSE(r.vehicle->isGoingToExplode);
        r.f.w.StepSeconds(1.2);
        int blasts = 0;
        for (Animator* a : r.f.w.world().FindObjectsOfType<Animator>()) blasts += a->gameObject()->name == "VehicleExplosion";
        EXPECT_EQ(blasts, 0) << "one explosion, however often it is hit";
    }
}
