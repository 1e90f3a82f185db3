#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "RosterFixtures.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/activation/EnemyActivatorController.h"

using namespace engine;
using namespace game;
using roster_test::RosterRoom;

namespace {

struct RosterCase {
    const char* resourcePath;
    const char* firstState;
    bool changes;  // the enemy's rule lets it change state beside a hero
    Vector3 at;    // the hero stands at x = 0 on the floor line y = -1
    // How it shows it is awake: it walks or flies, turns where it stands, or stands fixed
    // and only strikes.
    enum class Motion { Moves, Turns, Fixed } motion = Motion::Moves;
    const char* attack = nullptr;  // the states it strikes in, if it has any
    float seconds = 3;             // the time it takes to show it: one turn of its cycle
    bool route = false;            // it walks only along a route of way points
    bool strikesOnce = false;      // its rule strikes once in its life
};

// Every enemy of the roster, each on its own beside the hero.
const std::vector<RosterCase>& Roster() {
    using M = RosterCase::Motion;
    static constexpr const char* kAxeStrikes = "EnemyAttackState CrouchAttackEnemyState";
    static const std::vector<RosterCase> cases = {
        {"Enemies/Skeleton", "WalkOnGroundState", false, {-4, -1, 0}},
        {"Enemies/SkeletonSoldier", "WalkOnGroundState", true, {-4, -1, 0}, M::Moves, "EnemyAttackState"},
        {"Enemies/SkeletonSoldierShield", "WalkOnGroundState", true, {-5, -1, 0}, M::Moves, "EnemyAttackState"},
        {"Enemies/Zombie", "SpawnEnemyState", true, {-4, -1, 0}},
        {"Enemies/ParasiteZombie", "IdleEnemyState", true, {-4, -1, 0}, M::Moves, "EnemyAttackState"},
        {"Enemies/Soldier", "PatrolState", true, {-5, -1, 0}, M::Moves, "EnemyAttackState"},
        {"Enemies/Wolf", "WalkOnGroundState", false, {-4, -1, 0}},
        {"Enemies/WolfMan", "WalkOnGroundState", true, {-4, -1, 0}},
        {"Enemies/HellHound", "IdleEnemyState", true, {-5, -1, 0}},
        {"Enemies/HellOwl", "IdleEnemyState", true, {-4, 2.5, 0}, M::Moves, "EnemyAttackState", 4.5f, false, true},
        {"Enemies/VampireBat", "FlySinState", false, {-4, 1.5, 0}},
        {"Enemies/GhostSkeleton", "FlySinState", false, {-4, 1.5, 0}},
        {"Enemies/GhostlyEyeball", "FlyToPlayerState", false, {-4, 1.5, 0}},
        {"Enemies/Eyeball", "RollOnGroundState", false, {-4, -1, 0}},
        {"Enemies/Slime", "MoveJumpingOnGroundState", false, {-4, -1, 0}},
        {"Enemies/FishMan", "IdleEnemyState", true, {-3, -1, 0}, M::Moves, "EnemyAttackState"},
        {"Enemies/FlyDemon", "IdleEnemyState", true, {-4, 2.5, 0}, M::Moves, "ParabolicLungeFlyState", 3.5f, false, true},
        {"Enemies/DemonHead", "IdleEnemyState", true, {-4, 0.5, 0}, M::Fixed, "EnemyAttackState"},
        {"Enemies/CarnivorousPlant", "IdleEnemyState", true, {-4, -1, 0}, M::Fixed, "EnemyAttackState"},
        {"Enemies/DarkKnight", "FollowWayPointsState", true, {-4, -1, 0}, M::Moves, "EnemyAttackState", 4.5f},
        {"Enemies/DarkAxeKnight", "IdleEnemyState", true, {-4, -1, 0}, M::Moves, kAxeStrikes, 8, true},
        {"Enemies/LightAxeKnight", "IdleEnemyState", true, {-4, -1, 0}, M::Moves, kAxeStrikes, 8, true},
        {"Enemies/LanceKnight", "LookAtPlayerState", true, {-3, -1, 0}, M::Turns, "LanceKnightAttackState"},
    };
    return cases;
}

// The probe behind a probe field of the enemy, by the field's name.
const LayerChecker* ProbeField(const EnemyGameObject& e, const std::string& field) {
    const std::pair<const char*, const Ref<LayerChecker>*> slots[] = {
        {"playerVisionChecker", &e.playerVisionChecker}, {"attackRangeChecker", &e.attackRangeChecker},
        {"groundCheckerA", &e.groundCheckerA},           {"groundCheckerB", &e.groundCheckerB},
        {"footCheckerA", &e.footCheckerA},               {"footCheckerB", &e.footCheckerB},
        {"wallCheckerA", &e.wallCheckerA},               {"wallCheckerB", &e.wallCheckerB},
        {"blockCheckerA", &e.blockCheckerA},             {"blockCheckerB", &e.blockCheckerB},
        {"ladderCheckerUp", &e.ladderCheckerUp},         {"ladderCheckerDown", &e.ladderCheckerDown}};
    for (const auto& [name, ref] : slots)
        if (field == name) return ref->Get();
    return nullptr;
}

}  // namespace

// Ten seconds of every enemy beside the hero, seeded and headless: it starts in its first
// state, changes state where its rule lets it, and nothing logs an error.
TEST(Roster, EveryEnemyRunsTenSecondsBesideTheHero) {
    std::string table = "\n  enemy                         states reached\n";
    for (const RosterCase& c : Roster()) {
        RosterRoom room(7);
        ASSERT_TRUE(room.loaded) << room.w.Log().Dump();
        room.w.StepSeconds(0.2);
        EnemyGameObject* enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_NE(enemy, nullptr) << c.resourcePath << room.w.Log().Dump();
        roster_test::StateTrail trail = roster_test::Follow(room.w, enemy, 10);
        ASSERT_FALSE(trail.states.empty()) << c.resourcePath << " ran no state";
        EXPECT_EQ(trail.states.front(), c.firstState) << c.resourcePath << ": " << trail.Joined();
        if (c.changes) {
            EXPECT_GT(trail.states.size(), 1u) << c.resourcePath << ": " << trail.Joined();
        }
        EXPECT_EQ(room.w.Log().CountErrors(), 0u) << c.resourcePath << room.w.Log().Dump();
        char line[512];
        std::snprintf(line, sizeof line, "  %-29s %s\n", c.resourcePath, trail.Joined().c_str());
        table += line;
    }
    std::printf("%s", table.c_str());
}

// Every enemy killed where it stands bursts and leaves its corpse on the floor and nothing of
// itself; a flier's corpse drops to the floor below.
TEST(Roster, EveryEnemyDiesIntoItsCorpseAndBurst) {
    for (const RosterCase& c : Roster()) {
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        room.MoveHero({20, -1, 0});  // out of sight: nothing moves the enemy but the kill
        Ref<EnemyGameObject> enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        room.w.StepSeconds(0.5);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        EXPECT_FALSE(enemy->spriteDead.Get()) << c.resourcePath << " carries its corpse while alive";
        const Vector3 at = enemy->transform()->position();
        const std::size_t before = room.w.world().FindObjectsOfType<ParticleSystem>().size();
        // Past any guard: the lance knight's shield would stop a plain hit.
        enemy->TakeDamageDelegated(enemy->health);
        Ref<GameObject> corpse = enemy->spriteDead.Get();
        ASSERT_TRUE(corpse.Get()) << c.resourcePath << " left no corpse";
        EXPECT_FALSE(corpse->transform()->parent()) << c.resourcePath << "'s corpse stays on the enemy";
        room.w.StepFrames(2);
        EXPECT_GT(room.w.world().FindObjectsOfType<ParticleSystem>().size(), before) << c.resourcePath << ": no burst";
        room.w.StepSeconds(1.5);
        EXPECT_FALSE(enemy.Get()) << c.resourcePath << " is still there";
        ASSERT_TRUE(corpse.Get()) << c.resourcePath << "'s corpse went with it";
        EXPECT_TRUE(corpse->activeInHierarchy()) << c.resourcePath;
        const Vector3 lies = corpse->transform()->position();
        EXPECT_NEAR(lies.x, at.x, 0.6f) << c.resourcePath;
        EXPECT_NEAR(lies.y, -1, 0.15f) << c.resourcePath << "'s corpse is not on the floor";
        EXPECT_EQ(room.w.Log().CountErrors(), 0u) << c.resourcePath << room.w.Log().Dump();
    }
}

// Every enemy's probes sit on its own object, each where its template puts it: the probe
// objects of the template are gone, and every probe asks from the authored point, turned
// with the enemy.
TEST(Roster, EveryEnemysProbesSitOnItsOwnObjectWhereItsTemplatePutsThem) {
    const char* fields[] = {"playerVisionChecker", "attackRangeChecker", "groundCheckerA", "groundCheckerB",
                            "footCheckerA",        "footCheckerB",       "wallCheckerA",   "wallCheckerB",
                            "blockCheckerA",       "blockCheckerB",      "ladderCheckerUp", "ladderCheckerDown"};
    for (const RosterCase& c : Roster()) {
        std::shared_ptr<const Json> entry = Resources::LoadTemplate(c.resourcePath, nullptr);
        ASSERT_TRUE(entry) << c.resourcePath;
        // Where each probe field points in the template: the sum of the positions on its path.
        auto authored = [&](const std::string& path, Vector2& at) {
            const Json* e = entry.get();
            at = {};
            std::stringstream names(path);
            for (std::string name; std::getline(names, name, '/');) {
                const Json* next = nullptr;
                if (auto children = e->find("children"); children != e->end())
                    for (const Json& child : *children)
                        if (child.value("name", "") == name) next = &child;
                if (!next) return false;
                e = next;
                if (e->contains("position")) at = at + Vector2{(*e)["position"][0].get<float>(), (*e)["position"][1].get<float>()};
            }
            return true;
        };
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        room.MoveHero({20, -1, 0});
        Ref<EnemyGameObject> enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        room.w.StepFrames(1);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        EXPECT_EQ(enemy->transform()->Find("Probes"), nullptr) << c.resourcePath;
        const Json& components = entry->at("components");
        // The enemy's own component: the one whose fields name its probes.
        auto own = std::find_if(components.begin(), components.end(), [&](const Json& k) {
            return k.contains("fields") &&
                   std::any_of(std::begin(fields), std::end(fields), [&](const char* f) { return k["fields"].contains(f); });
        });
        ASSERT_NE(own, components.end()) << c.resourcePath;
        for (bool left : {false, true}) {
            enemy->SetLookAt(left ? Vector2::left() : Vector2::right());
            for (const char* field : fields) {
                const Json& f = (*own)["fields"];
                if (!f.contains(field)) continue;
                Vector2 at;
                ASSERT_TRUE(authored(f[field].get<std::string>(), at)) << c.resourcePath << " " << field;
                const LayerChecker* probe = ProbeField(*enemy.Get(), field);
                ASSERT_TRUE(probe) << c.resourcePath << " " << field;
                EXPECT_EQ(probe->gameObject(), enemy->gameObject()) << c.resourcePath << " " << field;
                const Vector2 want = Vector2(enemy->transform()->TransformPoint({at.x, at.y, 0}));
                EXPECT_NEAR(probe->Origin().x, want.x, 1e-5) << c.resourcePath << " " << field << (left ? " facing left" : "");
                EXPECT_NEAR(probe->Origin().y, want.y, 1e-5) << c.resourcePath << " " << field;
            }
        }
    }
}

// A skeleton on a six-unit ledge walks it from end to end and never falls off.
TEST(Roster, SkeletonPatrolsItsLedgeWithoutFalling) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    room.MoveHero({-8, -1, 0});
    Ref<EnemyGameObject> skeleton = room.Spawn("Enemies/Skeleton", {7, 3, 0});
    ASSERT_TRUE(skeleton.Get());
    float minX = 7, maxX = 7;
    for (int i = 0; i < 60 * 14; ++i) {
        room.w.StepFrames(1);
        ASSERT_TRUE(skeleton.Get());
        const Vector3 p = skeleton->transform()->position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        ASSERT_GT(p.y, 2.9f) << "fell off at x " << p.x << " after " << i << " frames";
    }
    EXPECT_LT(minX, 5.0f);
    EXPECT_GT(maxX, 9.0f);
}

namespace {

// Which way the enemy faces, whether by its turn about y or by a mirrored scale.
bool FacesRight(const EnemyGameObject& e) {
    const Transform* t = e.transform();
    const bool turned = std::fabs(Mathf::Repeat360(t->localEulerAngles().y) - 180.0f) < 1e-3f;
    return turned == (t->localScale().x < 0);
}

// Whether the state running now (not the name of the last one started: a sleep drops the
// state) is one of the names, separated by spaces.
bool Runs(const EnemyGameObject& e, const char* names) {
    const EnemyState* running = e.currentEnemyState.get();
    if (!running || !names) return false;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        if (name == running->ClassName()) return true;
    return false;
}

}  // namespace

// Each enemy in a room's activator zone, asleep from the start: the hero leaves and comes back
// twice. On each waking, with the hero beside it again, it moves at least a unit (or, rooted,
// turns to the hero) and strikes, within one turn of its cycle: three seconds for most, more
// for those that chase or walk their route before they strike. The hero leaves just after the
// strike, so the enemy sleeps through the rest that follows it.
TEST(Roster, EveryEnemyWorksOnEveryVisitToItsRoom) {
    using M = RosterCase::Motion;
    const Vector3 away{27, -1, 0};  // outside the zone, on the floor
    for (const RosterCase& c : Roster()) {
        SCOPED_TRACE(c.resourcePath);
        RosterRoom room(7);
        ASSERT_TRUE(room.loaded);
        room.hero->isGod = true;
        room.MoveHero(away);
        room.w.StepSeconds(0.2);
        Ref<EnemyGameObject> enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_TRUE(enemy.Get());
        if (c.route) {
            GameObject* route = room.w.Instantiate("Enemies/Routes/PenRoute", c.at);
            ASSERT_TRUE(route);
            enemy->wayPointManager = route->GetComponent<WayPointManager>();
        }
        GameObject* zone = room.w.Create("Zone", {5, 3, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {34, 14};
        zone->AddComponent<EnemyActivatorController>()->enemies.push_back(enemy);
        room.w.StepSeconds(0.5);
        ASSERT_TRUE(enemy.Get());
        ASSERT_FALSE(enemy->active) << "asleep from the start";

        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE("visit " + std::to_string(visit));
            // In front of it, behind one that turns. The second time a unit farther: a chaser
            // stopped at its reach, where the first visit left it.
            const Vector3 at = enemy->transform()->position();
            const bool facing = FacesRight(*enemy.Get());
            const float side = (facing != (c.motion == M::Turns)) ? 1.0f : -1.0f;
            const float gap = std::fabs(c.at.x) + (visit > 1 && c.motion == M::Moves ? 1.0f : 0.0f);
            room.MoveHero({std::clamp(at.x + side * gap, -9.0f, 21.0f), -1, 0});
            const bool strikes = c.attack && !(c.strikesOnce && visit > 1);
            float moved = 0;
            bool turned = false, struck = false, striking = false;
            roster_test::StateTrail trail;
            for (int f = 0; f < static_cast<int>(c.seconds * 60); ++f) {
                room.w.StepFrames(1);
                ASSERT_TRUE(enemy.Get());
                trail.Sample(*enemy.Get());
                moved = std::max(moved, (enemy->transform()->position() - at).Magnitude());
                turned = turned || FacesRight(*enemy.Get()) != facing;
                striking = Runs(*enemy.Get(), c.attack);
                struck = struck || striking;
                const bool shown = c.motion == M::Moves ? moved >= 1 : c.motion == M::Turns ? turned : true;
                if (shown && (!strikes || (struck && !striking))) break;
            }
            EXPECT_TRUE(enemy->active);
            if (c.motion == M::Moves) {
                EXPECT_GE(moved, 1.0f) << trail.Joined();
            }
            if (c.motion == M::Turns) {
                EXPECT_TRUE(turned) << trail.Joined();
            }
            if (strikes) {
                EXPECT_TRUE(struck) << "no " << c.attack << ": " << trail.Joined();
            }
            room.MoveHero(away);
            room.w.StepSeconds(0.5);
            ASSERT_TRUE(enemy.Get());
            EXPECT_FALSE(enemy->active) << "asleep once the hero left";
        }
        EXPECT_EQ(room.w.Log().CountErrors(), 0u) << room.w.Log().Dump();
    }
}
