#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"
#include "game/world/AreaManager.h"
#include "game/world/BossAreaManager.h"
#include "game/world/CameraController.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/world/RoomDoor.h"
#include "support/TestWorld.h"
#include "../enemies/roster/FightThrough.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// The walk through Floor1 that tests/fixtures/Floor1Walk.rec holds. Re-record it when the
// floor changes: NIGHTSPIRE_RECORD_FLOOR1=<absolute path of the fixture> runs the walk below
// and writes the recording there.
const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1Walk.rec";
constexpr std::uint64_t Seed = 11;
constexpr int MaxFrames = 60 * 90;
constexpr int FelledOnTheWay = 3;  // the walkers met on the floor, not the fliers or the step's
constexpr float MaxShake = 0.1f + 1e-4f;  // the power-up throw's tremor

struct Rectangle {
    std::string name;
    float x0, x1, y0, y1;
    bool Holds(Vector2 p, float slack = 1e-3f) const {
        return p.x >= x0 - slack && p.x <= x1 + slack && p.y >= y0 - slack && p.y <= y1 + slack;
    }
};

Rectangle FromBounds(const std::string& name, const BoundaryData& b) {
    return {name, b.boundaryX.min, b.boundaryX.max, b.boundaryY.min, b.boundaryY.max};
}

// The floor's rooms as its areas declare them.
std::vector<Rectangle> Rooms(World& world) {
    std::vector<Rectangle> rooms;
    for (AreaManager* a : world.FindObjectsOfType<AreaManager>()) {
        BoundaryData r = a->boundaryData;
        r.SetOffset(a->transform()->position());
        rooms.push_back(FromBounds(a->name(), r));
    }
    for (BossAreaManager* a : world.FindObjectsOfType<BossAreaManager>()) {
        BoundaryData r = a->boundaryData;
        r.SetOffset(a->transform()->position());
        rooms.push_back(FromBounds(a->name(), r));
    }
    return rooms;
}

// Drives the hero from its state each frame, as a player would: up the hall's ladder and off
// it onto the ledge, over the gallery's pit, down the shaft's ladder sliding, through every
// door, into the arena; on the floor it stops to throw potions at the walkers in its way.
class WalkScript {
public:
    bool done = false;
    void Frame(Input& in, PlayerController& hero) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h, float v) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", v);
        };
        ++framesInStep_;
        switch (step_) {
            case 0:  // to the foot of the hall's ladder, once the hero has stepped out of the door
                axes(hero.isControlable ? 1 : 0, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (p.x >= 13.4f) Next();
                break;
            case 1:  // stand still a moment, then up
                axes(0, framesInStep_ > 5 ? 1 : 0);
                if (hero.playerIsClimbing && p.y >= -11.4f) Next();
                break;
            case 2:  // near the top: off sideways onto the ledge
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 30);
                if (framesInStep_ > 30 && hero.playerIsOnGround) Next();
                break;
            case 3:  // off the ledge's end, through the first door, to the pit
                axes(1, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (p.x >= 39.2f && hero.playerIsOnGround && hero.isControlable) Next();
                break;
            case 4:  // over the pit
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 25);
                if (framesInStep_ > 25 && hero.playerIsOnGround) Next();
                break;
            case 5:  // through the second door to the landing's edge
                axes(1, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (hero.isControlable && p.x >= 69.55f && p.y > -17.5f) Next();
                break;
            case 6:  // down the shaft's ladder, sliding with jump held
                axes(0, framesInStep_ > 5 ? -1 : 0);
                in.ScriptHold("Jump", hero.playerIsClimbing && framesInStep_ > 40);
                if (framesInStep_ > 40 && !hero.playerIsClimbing && p.y < -30) Next();
                break;
            case 7:  // through the last two doors into the arena's battle zone
                in.ScriptHold("Jump", false);
                axes(hero.canMove ? 1 : 0, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (hero.isControlable && p.x >= 112) Next();
                break;
            case 8:  // stand and look
                axes(0, 0);
                if (framesInStep_ > 120) done = true;
                break;
        }
    }

private:
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    int step_ = 0;
    int framesInStep_ = 0;
    fight_through::WayClearer way_;
};

// What a walk showed, frame by frame.
struct WalkReport {
    std::set<std::string> roomsVisited, doorsPassed, laddersClimbed;
    std::vector<std::string> viewFaults;
    int frames = 0;
    std::string endRoom;
    std::map<std::string, Ref<EnemyGameObject>> enemiesMet;  // awake at some frame, by name
    int enemiesFelled = 0;
    bool heroAlive = false;
};

struct Walk {
    scene_testing::Loader game;  // the floor arrives through the scene loader, as in the game
    TestWorld& w = game.w;
    std::vector<Rectangle> rooms;
    WalkReport report;

    // From the first frame on, as the game's own run: input first, then the floor's load.
    bool Start(bool replay, const std::string& file) {
        Audio::SetBackend(nullptr);
        if (replay) return game.StartReplay(file);
        Random::InitState(Seed);
        if (!file.empty() && !w.Input().StartRecording(file, scene_testing::Loader::RecordingStart(Seed, SceneId::Floor1)))
            return false;
        game.helper->LoadScene(SceneId::Floor1);
        return true;
    }

    const Rectangle* RoomOf(Vector2 p) const {
        for (const Rectangle& r : rooms)
            if (r.Holds(p, 0)) return &r;
        return nullptr;
    }

    // The view this frame: inside the floor's rooms always; while following, framing the
    // hero's room (inside it on each axis the room can hold the view, around it where not).
    void Check() {
        ++report.frames;
        PlayerController* hero = PlayerController::instance();
        CameraController* cam = w.world().FindObjectOfType<CameraController>();
        Camera* camera = Camera::main();
        if (!hero || !cam || !camera || !cam->boundaryData) return;
        if (rooms.empty()) rooms = Rooms(w.world());  // the floor has arrived
        // A potion throw shakes the view for a moment by a tenth of a unit on top of its framing:
        // the framing must stay in the rooms, the tremor within its amplitude.
        const Vector3 shake = cam->shakeVector;
        Vector3 c = camera->transform()->position() - shake;
        float halfW = camera->orthographicSize * camera->aspect, halfH = camera->orthographicSize;
        Rectangle view{"view", c.x - halfW, c.x + halfW, c.y - halfH, c.y + halfH};
        auto fault = [&](const std::string& what) {
            if (report.viewFaults.size() < 10)
                report.viewFaults.push_back("frame " + std::to_string(report.frames) + ": " + what + " (view " +
                                            std::to_string(view.x0) + ".." + std::to_string(view.x1) + " x " +
                                            std::to_string(view.y0) + ".." + std::to_string(view.y1) + ")");
        };
        if (std::fabs(shake.x) > MaxShake || std::fabs(shake.y) > MaxShake) fault("the view shakes more than a tremor");
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 22; ++j) {
                Vector2 p{view.x0 + (view.x1 - view.x0) * i / 40.0f, view.y0 + (view.y1 - view.y0) * j / 22.0f};
                bool inside = false;
                for (const Rectangle& r : rooms) inside |= r.Holds(p);
                if (!inside) return fault("shows a point outside every room");
            }
        Vector3 h = hero->transform()->position();
        const Rectangle* room = RoomOf({h.x, h.y + 0.8f});
        if (room) report.roomsVisited.insert(room->name);
        if (cam->movingCamera) return;
        Rectangle bounds = FromBounds("bounds", *cam->boundaryData);
        if (!room) return fault("the hero is in no room");
        if (room->name != "Arena" && (bounds.x0 != room->x0 || bounds.x1 != room->x1 || bounds.y0 != room->y0 ||
                                      bounds.y1 != room->y1))
            return fault("the camera frames another room than " + room->name);
        auto axis = [&](float r0, float r1, float v0, float v1) {
            const float e = 1e-3f;
            return r1 - r0 >= v1 - v0 - e ? (v0 >= r0 - e && v1 <= r1 + e) : (r0 >= v0 - e && r1 <= v1 + e);
        };
        // Against the room itself: in the arena the camera may hold the battle zone, inside it.
        if (!axis(room->x0, room->x1, view.x0, view.x1) || !axis(room->y0, room->y1, view.y0, view.y1))
            fault("the view leaves the bounds of " + room->name);
    }

    void Observe() {
        for (RoomDoor* d : w.world().FindObjectsOfType<RoomDoor>())
            if (d->roomDoorState == RoomDoorState::MoveCameraInMiddle) report.doorsPassed.insert(d->name());
        PlayerController* hero = PlayerController::instance();
        if (hero && hero->playerIsClimbing) {
            Vector3 h = hero->transform()->position();
            report.laddersClimbed.insert(h.x < 40 ? "Ladder1" : "Ladder2");
        }
        for (EnemyGameObject* e : w.world().FindObjectsOfType<EnemyGameObject>())
            report.enemiesMet.try_emplace(e->gameObject()->name, e);
    }

    void Finish() {
        if (PlayerController* hero = PlayerController::instance()) {
            Vector3 h = hero->transform()->position();
            if (const Rectangle* room = RoomOf({h.x, h.y + 0.8f})) report.endRoom = room->name;
            report.heroAlive = !hero->playerIsDead && hero->health > 0;
        }
        for (const auto& [name, enemy] : report.enemiesMet) report.enemiesFelled += !enemy.Get() || enemy->enemyIsDied;
    }
};

void ExpectAWholeWalk(const WalkReport& r) {
    EXPECT_EQ(r.endRoom, "Arena");
    EXPECT_EQ(r.roomsVisited, (std::set<std::string>{"Hall", "Gallery", "Shaft", "Chapel", "Arena"}));
    EXPECT_EQ(r.doorsPassed, (std::set<std::string>{"Door1", "Door2", "Door3", "Door4"}));
    EXPECT_EQ(r.laddersClimbed, (std::set<std::string>{"Ladder1", "Ladder2"}));
    EXPECT_TRUE(r.viewFaults.empty()) << ::testing::PrintToString(r.viewFaults);
    // The floor's walkers are fought on the way, with its potions, and the hero lives.
    EXPECT_TRUE(r.heroAlive);
    EXPECT_GE(r.enemiesFelled, FelledOnTheWay) << r.enemiesMet.size() << " met";
}

}  // namespace

// The walk itself, driven live (and recorded, when asked to).
TEST(Floor1Walk, AHeroDrivenByItsStateWalksEveryRoomDoorAndBothLaddersToTheArena) {
    const char* recordTo = std::getenv("NIGHTSPIRE_RECORD_FLOOR1");
    Walk walk;
    ASSERT_TRUE(walk.Start(false, recordTo ? recordTo : "")) << walk.w.Log().Dump();
    WalkScript script;
    for (int i = 0; i < MaxFrames && !script.done; ++i) {
        if (PlayerController* hero = PlayerController::instance()) script.Frame(walk.w.Input(), *hero);
        walk.w.StepFrames(1);
        walk.Observe();
        walk.Check();
    }
    walk.Finish();
    EXPECT_TRUE(script.done) << "the walk got stuck";
    ExpectAWholeWalk(walk.report);
    EXPECT_FALSE(walk.w.Log().Contains("ERROR")) << walk.w.Log().Dump();
}

// The committed recording, replayed with no script: the same walk, frame for frame.
TEST(Floor1Walk, TheRecordedWalkReachesTheArenaAndTheCameraNeverShowsOutsideTheRoom) {
    Walk walk;
    ASSERT_TRUE(walk.Start(true, Fixture)) << walk.w.Log().Dump();
    for (int i = 0; i < MaxFrames && !walk.w.Input().replayFinished(); ++i) {
        walk.w.StepFrames(1);
        walk.Observe();
        walk.Check();
    }
    ASSERT_TRUE(walk.w.Input().replayFinished());
    walk.Finish();
    ExpectAWholeWalk(walk.report);
    EXPECT_GT(walk.report.frames, 60 * 20);
    BossAreaManager* arena = walk.w.world().FindObjectOfType<BossAreaManager>();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->inBossBattle) << "the battle zone was entered";
}
