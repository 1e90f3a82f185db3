// A scene load prepares on a worker thread while frames go on, and the objects are made on
// the main thread at the end of the frame after the preparation is done.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A source whose preparation waits until the test lets it go, and records which thread ran it.
class GatedSource : public ISceneSource {
public:
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::thread::id preparedOn;
    int builds = 0;
    bool HasScene(const std::string& name) override { return name == "Gated"; }
    bool Populate(World& world, Scene& scene, const std::string& name) override {
        return Build(world, scene, name, nullptr);
    }
    std::shared_ptr<const void> Prepare(const std::string&) override {
        preparedOn = std::this_thread::get_id();
        opened.wait();
        return std::make_shared<const int>(42);
    }
    bool Build(World& world, Scene&, const std::string&, const std::shared_ptr<const void>& prepared) override {
        ++builds;
        int value = prepared ? *static_cast<const int*>(prepared.get()) : -1;
        world.CreateGameObject("Built" + std::to_string(value));
        return true;
    }
};

}  // namespace

// Frames of measured length, as in the game's window: they never wait for the worker.
constexpr double FrameSeconds = 1.0 / 60;

TEST(AsyncSceneLoad, FramesGoOnWhileTheSceneIsPreparedAndTheObjectsComeOnTheMainThread) {
    GatedSource source;
    {
        World world(WorldSettings{.fixedTimeStep = false});
        world.SetSceneSource(&source);
        auto op = world.LoadSceneAsync("Gated");
        for (int i = 0; i < 30; ++i) world.Frame(FrameSeconds);
        EXPECT_FALSE(op->isDone) << "still preparing";
        EXPECT_EQ(source.builds, 0);
        EXPECT_EQ(world.frameCount(), 30u);
        source.gate.set_value();
        for (int i = 0; i < 100 && !op->isDone; ++i) {
            world.Frame(FrameSeconds);
            if (!op->isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(op->isDone);
        EXPECT_TRUE(op->succeeded);
        EXPECT_NE(source.preparedOn, std::this_thread::get_id()) << "prepared off the main thread";
        EXPECT_EQ(source.builds, 1);
        EXPECT_NE(world.Find("Built42"), nullptr) << "built from what the worker prepared";
        EXPECT_EQ(world.activeScene()->name(), "Gated");
    }
}

TEST(AsyncSceneLoad, ALaterRequestOvertakesOneStillPreparingWithoutWaitingForIt) {
    GatedSource source;
    World world(WorldSettings{.fixedTimeStep = false});
    world.SetSceneSource(&source);
    auto first = world.LoadSceneAsync("Gated");
    world.Frame(FrameSeconds);
    auto second = world.LoadSceneAsync("Gated");
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->superseded);
    EXPECT_FALSE(first->succeeded);
    world.Frame(FrameSeconds);  // the overtaken worker is still blocked: the frame does not wait for it
    source.gate.set_value();
    for (int i = 0; i < 100 && !second->isDone; ++i) {
        world.Frame(FrameSeconds);
        if (!second->isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(second->succeeded);
    EXPECT_FALSE(second->superseded);
    EXPECT_EQ(source.builds, 1) << "only the later load builds";
}

TEST(AsyncSceneLoad, AFixedStepWorldLandsTheLoadOnTheNextFrameWhateverTheWorkerTakes) {
    GatedSource source;
    World world;
    world.SetSceneSource(&source);
    auto op = world.LoadSceneAsync("Gated");
    std::thread opener([&source] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        source.gate.set_value();
    });
    world.Frame();
    opener.join();
    EXPECT_TRUE(op->isDone) << "the same frame every run, so replays stay frame for frame";
    EXPECT_NE(world.Find("Built42"), nullptr);
}
