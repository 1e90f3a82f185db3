#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records the frame on which each step of its routines runs.
class Stepper : public Component {
public:
    std::vector<std::string> steps;

    void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine _Wait(float seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("end");
    }
    Routine _Outer() {
        Mark("outer");
        co_await _Wait(0.5f);
        Mark("outer after");
        co_await _Instant();
        Mark("outer done");
    }
    Routine _Instant() {
        Mark("instant");
        co_return;
    }
    Routine _Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark("frame");
        }
    }
    Routine _StopsItself() {
        Mark("a");
        StopAllRoutines();
        co_await NextFrame();
        Mark("never");
    }
    Routine _AwaitOther(Stepper* other, float seconds = 10.0f) {
        co_await other->_Wait(seconds);
        Mark("other gone");
    }
    bool ready = false;
    Routine _UntilReady() {
        auto isReady = [this] { return ready; };
        co_await WaitUntil(isReady);
        Mark("ready");
    }
    Routine _AwaitOthersCondition(Stepper* other) {
        co_await other->_UntilReady();
        Mark("other gone");
    }
};

// A routine's locals are destroyed with its frame.
struct Witness {
    int* alive;
    explicit Witness(int* a) : alive(a) { ++*alive; }
    ~Witness() { --*alive; }
};

class Holder : public Component {
public:
    int alive = 0;
    Routine _Hold() {
        Witness w(&alive);
        co_await WaitForSeconds(100.0f);
    }
};

}  // namespace

TEST(Routines, FirstStepRunsInsideTheStartingCall) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    s->StartRoutine(s->_Wait(1.0f));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin@0"}));
}

TEST(Routines, WaitsLandOnTheRightFrameAt60Hz) {
    struct Case {
        float seconds;
        int startFrame;
        int endFrame;
    };
    // Started after frame `startFrame`; resumed in the routine pass of `endFrame`.
    const Case cases[] = {{0.5f, 0, 30}, {2.0f, 0, 120}, {0.2f, 7, 19}, {0.34f, 3, 24}, {0.0f, 5, 6},
                          {1.0f / 60.0f, 10, 11}};
    for (const Case& c : cases) {
        TestWorld w;
        auto* s = w.Spawn<Stepper>("s");
        w.StepFrames(c.startFrame);
        s->StartRoutine(s->_Wait(c.seconds));
        w.StepFrames(c.endFrame - c.startFrame - 1);
        EXPECT_EQ(s->steps.size(), 1u) << c.seconds << " s ended early";
        w.StepFrames(1);
        EXPECT_EQ(s->steps.back(), "end@" + std::to_string(c.endFrame)) << c.seconds << " s";
    }
}

TEST(Routines, NestedRoutinesRunToTheirEndBeforeTheWaiterGoesOn) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    s->StartRoutine(s->_Outer());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer@0", "begin@0"}));
    w.StepFrames(30);
    // The waiter resumes in the same pass as the routine it waited for; an awaited routine
    // that never waits does not cost a frame.
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer@0", "begin@0", "end@30", "outer after@30", "instant@30",
                                                  "outer done@30"}));
    EXPECT_EQ(w.world().routines().Count(), 0u);
}

TEST(Routines, StoppingEndsThemAndDestroysTheirFrames) {
    TestWorld w;
    auto* h = w.Spawn<Holder>("h");
    RoutineHandle one = h->StartRoutine(h->_Hold());
    h->StartRoutine(h->_Hold());
    EXPECT_EQ(h->alive, 2);
    EXPECT_TRUE(w.world().routines().IsRunning(one));
    h->StopRoutine(one);
    EXPECT_EQ(h->alive, 1);
    EXPECT_FALSE(w.world().routines().IsRunning(one));
    h->StopAllRoutines();
    EXPECT_EQ(h->alive, 0);
    w.StepFrames(1);
    EXPECT_EQ(w.world().routines().Count(), 0u);
}

TEST(Routines, ARoutineStoppingItsOwnObjectEndsAtItsNextWait) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    s->StartRoutine(s->_StopsItself());
    w.StepFrames(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"a@0"}));
}

TEST(Routines, DeactivatingOrDestroyingTheObjectStopsThem) {
    for (bool destroy : {false, true}) {
        TestWorld w;
        auto* h = w.Spawn<Holder>("h");
        GameObject* parent = w.Create("parent");
        h->transform()->SetParent(parent->transform());
        int* alive = &h->alive;
        h->StartRoutine(h->_Hold());
        w.StepFrames(2);
        ASSERT_EQ(*alive, 1);
        if (destroy) {
            w.world().Destroy(parent);
            w.StepFrames(1);  // destroyed with its parent at the end of the frame
            EXPECT_EQ(w.world().routines().Count(), 0u);
        } else {
            parent->SetActive(false);  // the parent's deactivation reaches the child
            EXPECT_EQ(*alive, 0);
            parent->SetActive(true);
            w.StepFrames(200);
            EXPECT_EQ(*alive, 0) << "a stopped routine never comes back";
        }
    }
}

TEST(Routines, DestroyedMidWaitNeverResumes) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    s->StartRoutine(s->_Wait(0.5f));
    w.StepFrames(10);
    w.world().Destroy(s->gameObject());
    w.StepFrames(60);  // the sanitizer build would catch a resumed freed frame here
    EXPECT_EQ(w.world().routines().Count(), 0u);
}

TEST(Routines, WaitingOnAnotherObjectsRoutineEndsWhenThatObjectGoes) {
    TestWorld w;
    auto* waiter = w.Spawn<Stepper>("waiter");
    auto* other = w.Spawn<Stepper>("other");
    waiter->StartRoutine(waiter->_AwaitOther(other));
    w.StepFrames(5);
    w.world().Destroy(other->gameObject());
    w.StepFrames(2);
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"other gone@6"}));
    EXPECT_EQ(w.world().routines().Count(), 0u);
}

TEST(Routines, AnInactiveObjectCannotStartOne) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    s->gameObject()->SetActive(false);
    RoutineHandle h = s->StartRoutine(s->_Wait(1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(s->steps.empty());
    EXPECT_EQ(w.Log().CountErrors(), 1u);
}

TEST(Routines, WaitUntilKeepsWhatItsConditionCapturedAliveForTheWholeWait) {
    // A condition holding shared state: the state lives until the wait is over.
    struct Loader : Component {
        std::weak_ptr<int> seen;
        Routine _Run(std::shared_ptr<int> flag) {
            std::shared_ptr<int> local = std::move(flag);
            seen = local;
            auto ready = [local] { return *local == 1; };
            co_await WaitUntil(ready);
            *local = 2;
        }
    };
    TestWorld w;
    auto* l = w.Spawn<Loader>("l");
    auto flag = std::make_shared<int>(0);
    l->StartRoutine(l->_Run(flag));
    w.StepFrames(3);
    EXPECT_EQ(flag.use_count(), 4) << "ours, the routine's local, its named condition and the waiting copy";
    *flag = 1;
    w.StepFrames(1);
    EXPECT_EQ(*flag, 2);
    EXPECT_EQ(flag.use_count(), 1) << "the finished routine let go of everything";
}

TEST(Routines, WaitUntilChecksOncePerFrameFromTheNextOn) {
    TestWorld w;
    auto* s = w.Spawn<Stepper>("s");
    int checks = 0;
    bool open = false;
    struct Gate : Component {
        Routine _Run(int* checks, bool* open, Stepper* s) {
            auto isOpen = [=] {
                ++*checks;
                return *open;
            };
            co_await WaitUntil(isOpen);
            s->Mark("opened");
        }
    };
    auto* g = s->gameObject()->AddComponent<Gate>();
    g->StartRoutine(g->_Run(&checks, &open, s));
    EXPECT_EQ(checks, 1);  // checked once at the wait itself
    w.StepFrames(3);
    EXPECT_EQ(checks, 4);
    open = true;
    w.StepFrames(1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"opened@4"}));
}

// Every routine in a chain belongs to its own object; none may resume once that object is
// freed, however the free came about (the sanitizer build reports a resumed freed frame).
TEST(Routines, NoneResumesIntoAnObjectThatHasGone) {
    // Another object's routine started here: it ends with that object.
    {
        TestWorld w;
        auto* starter = w.Spawn<Stepper>("starter");
        auto* other = w.Spawn<Stepper>("other");
        starter->StartRoutine(other->_Wait(0.5f));
        w.StepFrames(5);
        w.world().Destroy(other->gameObject());
        w.StepFrames(60);
        EXPECT_EQ(w.world().routines().Count(), 0u);
    }
    // Awaited routine whose wait falls due on the frame after its object was freed by a
    // delayed destroy (never flagged for a frame first).
    {
        TestWorld w;
        auto* waiter = w.Spawn<Stepper>("waiter");
        auto* other = w.Spawn<Stepper>("other");
        waiter->StartRoutine(waiter->_AwaitOther(other, 0.5f));
        w.StepFrames(28);
        w.world().Destroy(other->gameObject(), 0.5f / 60.0f);  // freed at the end of frame 29
        w.StepFrames(3);
        EXPECT_EQ(waiter->steps, (std::vector<std::string>{"other gone@30"}));
        EXPECT_EQ(w.world().routines().Count(), 0u);
    }
    // A condition of an object freed the same way is never asked again.
    {
        TestWorld w;
        auto* waiter = w.Spawn<Stepper>("waiter");
        auto* other = w.Spawn<Stepper>("other");
        waiter->StartRoutine(waiter->_AwaitOthersCondition(other));
        w.StepFrames(3);
        w.world().Destroy(other->gameObject(), 0.5f / 60.0f);
        w.StepFrames(3);
        EXPECT_EQ(waiter->steps, (std::vector<std::string>{"other gone@5"}));
        EXPECT_EQ(w.world().routines().Count(), 0u);
    }
}

// A plain behaviour object's routine runs on after its owner lets go of it, and stops with
// the object it was started on.
TEST(Routines, APlainHostLivesAsLongAsItsRoutines) {
    struct State : RoutineHost {
        int steps = 0;
        Routine _Run() {
            for (;;) {
                co_await NextFrame();
                ++steps;  // the sanitizer build reports this if the state were freed
            }
        }
    };
    TestWorld w;
    auto* enemy = w.Spawn<Stepper>("enemy");
    auto state = std::make_shared<State>();
    std::weak_ptr<State> seen = state;
    enemy->StartRoutine(state->_Run());
    state.reset();  // replaced by the next state
    w.StepFrames(3);
    ASSERT_FALSE(seen.expired());
    EXPECT_EQ(seen.lock()->steps, 3);
    w.world().Destroy(enemy->gameObject());
    w.StepFrames(1);
    EXPECT_TRUE(seen.expired()) << "the routine ended with its object and let go of the state";
    EXPECT_EQ(w.world().routines().Count(), 0u);
}
