/*
 * Follows each listed behaviour name through the places that must agree on it: the state made by
 * GetInstance, the record registered under the name plus "Data", the lab enemy's statesData entry,
 * and the LabState member that ExecuteState runs. A name spelled differently in one of them fails
 * here under its own trace.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "BehaviourFixtures.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using testing_support::TestWorld;

// Every shared behaviour the enemies and the bosses name in their state enumerations.
TEST(BehaviourRegistry, EveryBehaviourTheEnemiesAndBossesNameResolvesWithARecordOfItsOwnType) {
    // Kept by hand, so a new behaviour is checked only once its name is added.
    const char* names[] = {"IdleEnemyState",        "PatrolState",          "WalkOnGroundState",
                           "WalkInOneDirectionEnemyState", "MoveJumpingOnGroundState", "RollOnGroundState",
                           "CrouchEnemyState",      "CrouchAttackEnemyState", "LookAtPlayerState",
                           "EnemyAttackState",      "LanceKnightAttackState", "ClimbWallState",
                           "FishJumpState",         "ChasePlayerState",     "FlySinState",
                           "FlyToPlayerState",      "ParabolicLungeFlyState", "FollowWayPointsState",
                           "MoveToPositionState",   "SpawnEnemyState"};
    TestWorld w;
    StandInHero(w, {50, 0});
    enemy_test::Ground(w, {0, -0.5f}, {20, 1});
    Lab* lab = LabEnemy(w, {0, 0.02f}, LS::Inactive);
    TypeRegistry& registry = TypeRegistry::Global();
    EXPECT_TRUE(registry.CheckClassNamingEnums().empty());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<EnemyState> state = EnemyGameObject::GetInstance(name);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->ClassName(), name);
        const ClassInfo* record = registry.Find(std::string(name) + "Data");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->kind, ClassKind::Record);
        ASSERT_TRUE(lab->statesData.count(name));
        EnemyStateData* data = lab->statesData.at(name);
        ASSERT_NE(data, nullptr);
        // The map holds base pointers, so typeid looks through to the object's real type; a record
        // of another behaviour would pass the null check but fail here.
        EXPECT_EQ(std::type_index(typeid(*data)), record->type);
        std::optional<LS> member = EnumFromName<LS>(name);
        ASSERT_TRUE(member.has_value());
        lab->ExecuteState(*member);
        EXPECT_EQ(lab->currentStateName, name);
        // Two frames let the state actually run, so that errors it logs reach the count at the
        // end.
        w.StepFrames(2);
    }
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}
