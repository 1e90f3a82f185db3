// A scene made ahead of its load: a few objects a frame, out of everybody's sight until the
// load lands, and then the same scene, woken in the same order, as one built in that frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Tells every hook it gets, by object name.
class Probe : public Component {
public:
    void Awake() override { events.push_back("Awake " + name()); }
    void OnEnable() override { events.push_back("OnEnable " + name()); }
    void Start() override { events.push_back("Start " + name()); }
    void Update() override { events.push_back("Update " + name()); }
};

// Ten objects, one an entry, the fifth one broken: its build destroys it, as the content
// builds drop an entry with errors. The third has a child.
class PiecesSource : public ISceneSource {
public:
    bool HasScene(const std::string& name) override { return name == "Pieces"; }
    bool Populate(World& world, Scene& scene, const std::string& name) override {
        return BuildSteps(world, scene, name, nullptr).RunToEnd();
    }
    SceneSteps BuildSteps(World& world, Scene&, std::string, std::shared_ptr<const void>) override {
        for (int i = 0; i < 10; ++i) {
            co_yield SceneSteps::Piece{};
            GameObject* go = world.CreateGameObject("P" + std::to_string(i));
            go->AddComponent<Probe>();
            if (i == 2) world.CreateGameObject("P2child", {}, {}, go->transform())->AddComponent<Probe>();
            if (i == 4) world.Destroy(go);
        }
        co_return true;
    }
};

struct PiecesRun {
    std::vector<std::string> events;
    std::vector<std::string> idOrder;  // every object and the one made while it waited, by instance id
    std::vector<std::size_t> madePerFrame;
    int frames = 0;
};

// Waits `frames` frames (making the scene ahead meanwhile when `ahead`, as many frames as that
// takes), during which a persistent probe is made, then loads the scene and runs two frames of it.
PiecesRun LoadPieces(bool ahead, int frames) {
    events.clear();
    PiecesSource source;
    World world;
    world.SetSceneSource(&source);
    world.SetSceneBuildBudget(3);
    PiecesRun run;
    if (ahead) world.PrepareScene("Pieces");
    std::size_t made = 0;
    for (int f = 0; ahead ? !world.scenePrepared() && f < 2000 : f < frames; ++f) {
        // The worker's preparation is let finish before the frames that build.
        if (ahead && world.preparedObjectCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++run.frames;
        if (f == 1) {
            GameObject* late = world.CreateGameObject("Late");
            late->AddComponent<Probe>();
            world.DontDestroyOnLoad(late);
        }
        world.Frame();
        run.madePerFrame.push_back(world.preparedObjectCount() - made);
        made = world.preparedObjectCount();
        // Nothing of it is to be seen before the load: not found, not counted, not woken.
        EXPECT_EQ(world.Find("P0"), nullptr);
        EXPECT_EQ(world.ObjectCount(), f >= 1 ? 1u : 0u) << "Late alone";
    }
    EXPECT_EQ(ahead, world.scenePrepared());
    auto op = world.LoadSceneAsync("Pieces");
    world.Frame();
    EXPECT_TRUE(op->isDone && op->succeeded);
    EXPECT_EQ(world.preparedObjectCount(), 0u);
    world.StepFrames(2);
    run.events = events;
    std::vector<GameObject*> all{world.Find("Late")};
    for (GameObject* root : world.RootObjects(world.activeScene())) {
        all.push_back(root);
        for (Transform* c : root->transform()->children()) all.push_back(c->gameObject());
    }
    std::sort(all.begin(), all.end(), [](GameObject* a, GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    for (GameObject* go : all) run.idOrder.push_back(go->name);
    return run;
}

}  // namespace

TEST(SceneAhead, IsMadeAFewObjectsAFrameUnseenAndLandsAsTheSameBuildInItsFrame) {
    PiecesRun ahead = LoadPieces(true, 0);
    PiecesRun atOnce = LoadPieces(false, ahead.frames);
    for (std::size_t n : ahead.madePerFrame) EXPECT_LE(n, 4u) << "the budget, and an entry's child with it";
    EXPECT_GE(std::count_if(ahead.madePerFrame.begin(), ahead.madePerFrame.end(), [](std::size_t n) { return n > 0; }), 4)
        << "spread over several frames";
    // Only Late's hooks ran while the scene was made; the scene's came after the load.
    auto firstOfScene = std::find_if(ahead.events.begin(), ahead.events.end(),
                                     [](const std::string& e) { return e.find(" P") != std::string::npos; });
    ASSERT_NE(firstOfScene, ahead.events.end());
    EXPECT_EQ(*firstOfScene, "Awake P0");
    EXPECT_EQ(std::find(ahead.events.begin(), ahead.events.end(), "Awake P4"), ahead.events.end()) << "the broken one";
    // Wake, Start and Update order, and the numbering against an object made meanwhile: alike.
    EXPECT_EQ(ahead.events, atOnce.events);
    EXPECT_EQ(ahead.idOrder, atOnce.idOrder);
    EXPECT_EQ(ahead.idOrder.front(), "Late");
}

TEST(SceneAhead, ALoadOfAnotherSceneDropsWhatWasMadeAhead) {
    events.clear();
    PiecesSource source;
    World world;
    world.SetSceneSource(&source);
    world.PrepareScene("Pieces");
    for (int i = 0; i < 2000 && world.preparedObjectCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Frame();
    }
    EXPECT_GT(world.preparedObjectCount(), 0u);
    auto op = world.LoadSceneAsync("Elsewhere");
    world.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->succeeded);
    EXPECT_EQ(world.preparedObjectCount(), 0u);
    EXPECT_EQ(world.Find("P0"), nullptr);
    EXPECT_TRUE(events.empty()) << "nothing made ahead ever woke";
}

namespace {

// Every object of the loaded scenes, depth first in the world's order, with its components'
// fields: what a floor is at its first frames.
std::vector<std::string> Dump(World& world) {
    std::vector<std::string> out;
    auto round = [](float v) { return std::to_string(std::lround(v * 1000)); };
    std::vector<std::pair<GameObject*, std::string>> stack;
    for (Scene* s : world.loadedScenes()) {
        std::vector<GameObject*> roots = world.RootObjects(s);
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, ""});
        while (!stack.empty()) {
            auto [go, parent] = stack.back();
            stack.pop_back();
            std::string path = parent + "/" + go->name;
            Vector3 p = go->transform()->position();
            std::string line = path + (go->activeSelf() ? " on" : " off") + " layer " + std::to_string(go->layer) + " " +
                               std::string(go->tag) + " at " + round(p.x) + "," + round(p.y);
            for (const auto& c : go->components()) {
                line += std::string(" [") + c->TypeName() + (c->enabled() ? "" : " disabled");
                if (const ClassInfo* ci = TypeRegistry::Global().Find(c->TypeName()))
                    line += " " + ci->schema.WriteObject(c.get()).dump();
                line += "]";
            }
            out.push_back(line);
            const auto& kids = go->transform()->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), path});
        }
    }
    return out;
}

struct FloorRun {
    std::vector<std::string> dump;
    std::vector<std::string> log;
    int waited = 0;
};

// Floor1 loaded after `wait` frames (made ahead meanwhile when `ahead`, until it is whole),
// then three frames of it.
FloorRun LoadFloor1(bool ahead, int wait) {
    testing_support::TestWorld w(7);
    World& world = w.world();
    FloorRun run;
    if (ahead) {
        world.PrepareScene("Floor1");
        while (!world.scenePrepared() && run.waited < 2000) {
            world.Frame();
            ++run.waited;
            if (!world.scenePrepared()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    } else {
        world.StepFrames(wait);
        run.waited = wait;
    }
    auto op = world.LoadSceneAsync("Floor1");
    for (int i = 0; i < 10 && !op->isDone; ++i) world.Frame();
    EXPECT_TRUE(op->succeeded) << w.Log().Dump();
    world.StepFrames(3);
    run.dump = Dump(world);
    for (const LogLine& l : w.Log().Lines()) run.log.push_back(l.text);
    return run;
}

}  // namespace

TEST(SceneAhead, AFloorMadeInPiecesIsTheFloorMadeAtOnce) {
    FloorRun ahead = LoadFloor1(true, 0);
    ASSERT_GT(ahead.waited, 2) << "Floor1 is more than one frame's budget";
    FloorRun atOnce = LoadFloor1(false, ahead.waited);
    ASSERT_GT(ahead.dump.size(), 100u);
    ASSERT_EQ(ahead.dump.size(), atOnce.dump.size());
    for (std::size_t i = 0; i < ahead.dump.size(); ++i) ASSERT_EQ(ahead.dump[i], atOnce.dump[i]) << "object " << i;
    EXPECT_EQ(ahead.log, atOnce.log);
}

// A run's scene files may go before its world does (declared after it), with a floor still
// being read on the worker: the worker's task must need nothing of them (the sanitizer build
// reports a task that reads through the gone source).
TEST(SceneAhead, TheWorkerNeedsNothingOfTheSourceItWasAskedBy) {
    World world;
    {
        SceneFiles scenes;
        world.SetSceneSource(&scenes);
        world.PrepareScene("Floor2");
        world.LoadSceneAsync("Floor2");
        world.SetSceneSource(nullptr);
    }
    world.Frame();
    EXPECT_EQ(world.preparingScene(), "Floor2");
}
