/*
 * Pins down when objects, components and per-world state appear to game code and when they go.
 * Most tests build objects in a fresh TestWorld, change them through the world, then step frames,
 * because destruction and scene loads finish inside a stepped frame and not in the call that asks
 * for them. Checks placed before the step cover what changes at once, such as finds; those after
 * it cover what is really gone, such as weak references. The small components at the top count
 * their hooks or hits so that the tests can read the effects back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Does not derive from Component, so a find or a Ref by this type has to reach the component
// through its second base class.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Hit() = 0;
};

class Crate : public Component, public IDamageable {
public:
    int hits = 0;
    void Hit() override { ++hits; }
};
class Barrel : public Component, public IDamageable {
public:
    void Hit() override {}
};
class Plain : public Component {};

// Counts each hook separately, which lets a test tell a repeated enable from a repeated wake or
// start. seenSibling stays empty if no Plain is on the object when Awake runs.
class Woken : public Component {
public:
    int awakes = 0, enables = 0, starts = 0;
    std::string seenSibling;
    void Awake() override {
        ++awakes;
        // Fields set between creation and waking are visible here.
        if (auto* p = GetComponent<Plain>()) seenSibling = p->name();
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
};

// Places as many crates as the map gives for a scene. A name counts as a scene if it has an entry,
// even one of 0 crates. Populate reads the map with [], which would insert a missing name and make
// HasScene accept it from then on, so HasScene has to be asked first.
class TestScenes : public ISceneSource {
public:
    std::map<std::string, int> crates;  // scene name -> crates to place
    bool HasScene(const std::string& name) override { return crates.count(name) > 0; }
    bool Populate(World& world, Scene&, const std::string& name) override {
        for (int i = 0; i < crates[name]; ++i) world.CreateGameObject(name + " crate")->AddComponent<Crate>();
        return true;
    }
};

}  // namespace

TEST(Lifetime, WeakReferencesGoEmptyWhenTheTargetIsDestroyed) {
    TestWorld w;
    GameObject* parent = w.Create("parent");
    GameObject* child = w.Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> parentRef = parent;
    Ref<Crate> crateRef = child->AddComponent<Crate>();
    Ref<IDamageable> asInterface = crateRef.Get();
    ASSERT_TRUE(asInterface);
    asInterface->Hit();
    EXPECT_EQ(crateRef->hits, 1);

    // Only the parent is named here, yet the child's crate drops out of finds at once, while the
    // weak references hold until the frame ends.
    w.world().Destroy(parent);
    EXPECT_TRUE(crateRef) << "still there until the end of the frame";
    EXPECT_EQ(w.world().FindObjectOfType<Crate>(), nullptr) << "but no longer found";
    w.StepFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(crateRef) << "children go with their parent";
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(w.world().ObjectCount(), 0u);
}

TEST(Lifetime, DelayedDestructionWaitsItsTime) {
    TestWorld w;
    GameObject* go = w.Create("go");
    Ref<GameObject> ref = go;
    w.world().Destroy(go, 0.5f);
    // At 60 frames a second 0.5 s is 30 frames: after 29 the object is alive and can still be
    // found, unlike after a Destroy without delay, and the 30th frame removes it.
    w.StepFrames(29);
    EXPECT_TRUE(ref);
    EXPECT_NE(w.world().Find("go"), nullptr);
    w.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST(Lifetime, DestroyingAComponentLeavesItsObject) {
    TestWorld w;
    GameObject* go = w.Create("go");
    Ref<Crate> crate = go->AddComponent<Crate>();
    go->AddComponent<Plain>();
    w.world().Destroy(crate.Get());
    // GetComponent stops returning the component as soon as Destroy is called, before any frame
    // has run.
    EXPECT_EQ(go->GetComponent<Crate>(), nullptr);
    w.StepFrames(1);
    EXPECT_FALSE(crate);
    EXPECT_NE(go->GetComponent<Plain>(), nullptr);
}

TEST(Lifetime, FindsByTypeAndByInterfaceSkippingInactive) {
    TestWorld w;
    w.Spawn<Crate>("a");
    w.Spawn<Barrel>("b");
    auto* hidden = w.Spawn<Crate>("hidden");
    hidden->gameObject()->SetActive(false);
    GameObject* parent = w.Create("off parent");
    parent->SetActive(false);
    GameObject* under = w.Create("under", {});
    under->transform()->SetParent(parent->transform());
    // The object itself was never switched off; it counts as inactive only through its parent.
    under->AddComponent<Barrel>();
    w.Spawn<Plain>("plain");

    // Active ones are the crate on "a" and the barrel on "b"; including inactive adds "hidden" and
    // "under", making 4. Plain never counts, as it lacks the interface.
    EXPECT_EQ(w.world().FindObjectsOfType<IDamageable>().size(), 2u);
    EXPECT_EQ(w.world().FindObjectsOfType<IDamageable>(true).size(), 4u);
    EXPECT_EQ(w.world().FindObjectOfType<Crate>()->name(), "a");
    EXPECT_EQ(FindObjectsOfType<Crate>().size(), 1u);

    // GetComponentInChildren looks at the object itself first and skips inactive children.
    GameObject* root = w.Create("root");
    GameObject* kid = w.Create("kid");
    kid->transform()->SetParent(root->transform());
    kid->AddComponent<Crate>();
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>(), kid->GetComponent<Crate>());
    kid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<IDamageable>(true), nullptr);
}

TEST(Lifetime, InactiveObjectsWakeWhenFirstActivated) {
    TestWorld w;
    GameObject* go = w.Create("go");
    go->SetActive(false);
    auto* c = go->AddComponent<Woken>();
    w.StepFrames(2);
    EXPECT_EQ(c->awakes, 0);
    go->SetActive(true);
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->enables, 1);
    // This frame lets Start run before the object is toggled, so the frame after the toggle would
    // show a second Start if enabling again caused one.
    w.StepFrames(1);
    go->SetActive(false);
    go->SetActive(true);
    w.StepFrames(1);
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->enables, 2);
    EXPECT_EQ(c->starts, 1);
}

TEST(Lifetime, ObjectsBuiltInAConstructionScopeWakeTogether) {
    TestWorld w;
    Woken* woken = nullptr;
    {
        // Waking is held back until this scope closes at the brace below, so the order in which
        // components are added inside it does not matter to Awake.
        World::ConstructionScope scope(w.world());
        GameObject* go = w.Create("built");
        woken = go->AddComponent<Woken>();
        go->AddComponent<Plain>();  // added after: Awake must still see it
        EXPECT_EQ(woken->awakes, 0);
    }
    EXPECT_EQ(woken->awakes, 1);
    EXPECT_EQ(woken->seenSibling, "built");
}

TEST(Lifetime, SceneChangesKeepOnlyPersistentObjects) {
    TestWorld w;
    TestScenes scenes;
    scenes.crates = {{"Floor1", 2}, {"Floor2", 3}};
    w.world().SetSceneSource(&scenes);
    GameObject* keeper = w.Create("keeper");
    GameObject* keeperChild = w.Create("keeper child");
    keeperChild->transform()->SetParent(keeper->transform());
    w.world().DontDestroyOnLoad(keeperChild);  // keeps the whole tree from its root
    Ref<GameObject> loose = w.Create("loose");

    auto op = w.world().LoadSceneAsync("Floor1");
    EXPECT_FALSE(op->isDone) << "a load completes on a later frame";
    EXPECT_NE(w.world().Find("loose"), nullptr);
    w.StepFrames(1);
    ASSERT_TRUE(op->isDone);
    EXPECT_TRUE(op->succeeded);
    EXPECT_EQ(w.world().activeScene()->name(), "Floor1");
    EXPECT_FALSE(loose);
    EXPECT_EQ(w.world().FindObjectsOfType<Crate>().size(), 2u);

    w.world().LoadSceneAsync("Floor2");
    w.StepFrames(2);
    // Three and not five: the two crates of Floor1 went when Floor2 came in.
    EXPECT_EQ(w.world().FindObjectsOfType<Crate>().size(), 3u);
    EXPECT_NE(w.world().Find("keeper child"), nullptr);
    EXPECT_EQ(keeperChild->scene(), w.world().persistentScene());

    // A missing scene still completes its operation, so a caller has to read succeeded as well as
    // isDone.
    auto missing = w.world().LoadSceneAsync("Floor99");
    w.StepFrames(2);
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->succeeded);
    EXPECT_EQ(w.world().activeScene()->name(), "Floor2") << "nothing is torn down for a missing scene";
    EXPECT_EQ(w.Log().Count("Floor99"), 1u);
}

TEST(Lifetime, InstanceIdsAreStableAndUnique) {
    TestWorld w;
    GameObject* a = w.Create("a");
    InstanceId first = a->GetInstanceID();
    w.world().Destroy(a);
    w.StepFrames(1);
    GameObject* b = w.Create("b");
    EXPECT_NE(b->GetInstanceID(), first);
    Ref<GameObject> stale;  // a reference made before the slot was reused stays empty
    {
        GameObject* c = w.Create("c");
        stale = c;
        w.world().Destroy(c);
        w.StepFrames(1);
    }
    // Creates one more object after c is freed, giving its slot a chance to be taken again; the
    // old reference must not pick up the newcomer.
    w.Create("d");
    EXPECT_FALSE(stale);
}

TEST(Lifetime, ComponentsDestroyedTogetherEachGetTheirHooksAndLeaveTheFrame) {
    struct Counted : Component {
        // The counts live outside the component because it is already freed when the test reads
        // them.
        int* disables = nullptr;
        int* destroys = nullptr;
        int updates = 0;
        void Update() override { ++updates; }
        void OnDisable() override { ++*disables; }
        void OnDestroy() override { ++*destroys; }
    };
    TestWorld w;
    int disables = 0, destroys = 0;
    GameObject* go = w.Create("go");
    Counted* parts[3];
    for (Counted*& c : parts) {
        c = go->AddComponent<Counted>();
        c->disables = &disables;
        c->destroys = &destroys;
    }
    w.StepFrames(1);
    w.world().Destroy(parts[0]);
    w.world().Destroy(parts[1]);
    w.StepFrames(1);
    EXPECT_EQ(disables, 2);
    EXPECT_EQ(destroys, 2);
    EXPECT_EQ(go->components().size(), 2u) << "the transform and the survivor";
    w.StepFrames(2);  // the sanitizer build catches an Update of a freed component here
    // One update from the first frame, one from the frame that removes the other two, and two from
    // the last frames: 1 + 1 + 2 = 4.
    EXPECT_EQ(parts[2]->updates, 4);
}

// The live index follows every change of state, whether the type was first asked for before
// or after the components existed.
TEST(Lifetime, FindsFollowEveryChangeOfState) {
    TestWorld w;
    // Finds by interface, so crates and barrels share one count and a single query covers both
    // types.
    auto count = [&](bool includeInactive) { return w.world().FindObjectsOfType<IDamageable>(includeInactive).size(); };
    GameObject* a = w.Create("a");
    a->AddComponent<Crate>();
    EXPECT_EQ(count(false), 1u) << "built after the crate existed";
    GameObject* b = w.Create("b");
    Barrel* barrel = b->AddComponent<Barrel>();
    GameObject* child = w.Create("child");
    child->transform()->SetParent(b->transform());
    child->AddComponent<Crate>();
    EXPECT_EQ(count(false), 3u);

    b->SetActive(false);  // takes its child with it
    EXPECT_EQ(count(false), 1u);
    EXPECT_EQ(count(true), 3u);
    b->SetActive(true);
    EXPECT_EQ(count(false), 3u);
    // Switching b back on puts its barrel and then the child's crate after the crate on "a", which
    // stayed active throughout.
    EXPECT_EQ(w.world().FindObjectsOfType<IDamageable>().back(), child->GetComponent<Crate>())
        << "an object switched back on comes last";

    w.world().Destroy(barrel);
    EXPECT_EQ(count(true), 2u) << "gone for finds as soon as it is destroyed";
    w.world().Destroy(b);
    EXPECT_EQ(count(true), 1u);
    // The end of the frame really frees what was destroyed; the count must not drop a second time
    // for it.
    w.StepFrames(1);
    EXPECT_EQ(count(true), 1u);
    // Declared here so that no earlier find can have asked for it; the first query for it
    // therefore falls inside the walk below.
    struct NeverAskedBefore : Component {};
    w.Spawn<Crate>("late");
    int seen = 0;
    for (IDamageable* d : w.world().ObjectsOfType<IDamageable>()) {
        d->Hit();
        ++seen;
        // A first find of another type while walking leaves the walked list where it is.
        EXPECT_EQ(w.world().FindObjectOfType<NeverAskedBefore>(), nullptr);
    }
    // The crates on "a" and "late" are what remains, and each is visited once.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(a->GetComponent<Crate>()->hits, 1);
    EXPECT_EQ(w.world().Find("child"), nullptr);
    EXPECT_EQ(w.world().Find("a"), a);
}

// What a run keeps beyond its scenes belongs to its world: a new world starts afresh, and a
// world made while another lives shares nothing with it. The physics layer matrix is kept so.
TEST(RunState, KeptByTheWorldAndFreshInEachNewOne) {
    struct Counter {
        int count = 0;
    };
    const int enemy = Layers::NameToLayer("Enemy"), platform = Layers::NameToLayer("Platform");
    {
        TestWorld first;
        first.world().Local<Counter>().count = 3;
        Physics2D::IgnoreLayerCollision(enemy, platform);
        // The layers are swapped compared with the call above: ignoring a pair holds in both
        // directions.
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(platform, enemy));
        {
            // While this inner world lives, the static Physics2D calls act on it; once it ends
            // they act on the outer world again, whose ignored pair is still set.
            TestWorld inner;
            EXPECT_EQ(inner.world().Local<Counter>().count, 0);
            EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, platform));
        }
        EXPECT_EQ(first.world().Local<Counter>().count, 3) << "the inner world's end leaves the outer's alone";
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(enemy, platform));
    }
    TestWorld next;
    EXPECT_EQ(next.world().Local<Counter>().count, 0);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, platform));
}
