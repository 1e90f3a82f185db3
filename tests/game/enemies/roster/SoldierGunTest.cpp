#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RosterFixtures.h"
#include "game/enemies/roster/SoldierController.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "game/turrets/WeaponController.h"

using namespace engine;
using namespace game;
using roster_test::RosterRoom;

// A soldier made from its template shoots the hero from where it stands off, on either side:
// the shots leave the muzzle (ahead of it, at chest height), fly at the hero and hurt it, the
// first hurt coming while the soldier is still well out of touching distance.
TEST(SoldierGun, ThePlacedSoldierFiresVolleysFromItsMuzzleThatHurtTheHero) {
    struct Case {
        const char* side;
        float soldierX;
    };
    for (const Case& c : {Case{"left of the hero", -5.5f}, Case{"right of the hero", 5.5f}}) {
        SCOPED_TRACE(c.side);
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        ASSERT_TRUE(room.hero);
        room.hero->isGod = false;
        const float healthBefore = room.hero->health;
        Ref<SoldierController> soldier = room.Spawn<SoldierController>("Enemies/Soldier", {c.soldierX, -1, 0});
        ASSERT_TRUE(soldier.Get());
        room.w.StepFrames(1);
        soldier->SetLookAt({c.soldierX < 0 ? 1.0f : -1.0f, 0});  // an unrouted patrol stands where it looks
        ASSERT_TRUE(soldier->weaponController.Get()) << "the template's gun is wired to the soldier";
        EXPECT_FALSE(soldier->weaponController->active) << "quiet until the soldier shoots";

        std::set<PorjectileGameObject*> seen;
        int shots = 0, shotsTowardHero = 0, shotsFromMuzzle = 0;
        float apartAtFirstHurt = -1;
        for (int f = 0; f < 60 * 8 && soldier.Get(); ++f) {
            room.w.StepFrames(1);
            const Vector3 s = soldier->transform()->position();
            const Vector3 h = room.hero->transform()->position();
            if (apartAtFirstHurt < 0 && room.hero->health < healthBefore) apartAtFirstHurt = std::fabs(h.x - s.x);
            for (PorjectileGameObject* p : room.w.world().FindObjectsOfType<PorjectileGameObject>()) {
                if (!seen.insert(p).second) continue;
                ++shots;
                const Vector3 at = p->transform()->position();
                const float toHero = h.x - s.x;
                const float ahead = (at.x - s.x) * (toHero >= 0 ? 1.0f : -1.0f);
                if (ahead > 0.6f && ahead < 1.4f && at.y - s.y > 0.8f && at.y - s.y < 1.4f) ++shotsFromMuzzle;
                if (Rigidbody2D* body = p->GetComponent<Rigidbody2D>())
                    if (body->velocity().x * toHero > 0) ++shotsTowardHero;
            }
        }
        EXPECT_GE(shots, 2) << "at least one volley of two";
        EXPECT_EQ(shotsFromMuzzle, shots) << "every shot leaves the muzzle";
        EXPECT_EQ(shotsTowardHero, shots) << "every shot flies at the hero";
        EXPECT_LT(room.hero->health, healthBefore) << "the shots hurt";
        EXPECT_GT(apartAtFirstHurt, 2.0f) << "shot from a distance; a hurt by touch would not count";
    }
}
