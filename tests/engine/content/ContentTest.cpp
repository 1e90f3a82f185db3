/*
 * Checks how JSON content becomes live objects: templates, scenes that place them with overrides,
 * class schemas and enum names. The small classes below are registered once and then named from
 * JSON that each test writes into a scratch content folder. A test world loads that content, and
 * the tests inspect the objects it built and the errors it logged. Broken input counts as much as
 * good input here: it must leave no objects and give one precise error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentBuild.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/GameEnums.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// Not a Component, so a Ref to it has to be resolved by interface. The virtual destructor makes
// the type polymorphic, which dynamic_cast needs.
class IMarker {
public:
    virtual ~IMarker() = default;
};

// A value nested in a component. Its fields are addressed by a dotted path, such as
// walkStateData.speed, both in overrides and in error messages.
struct WalkStateData {
    float speed = 1.5f;
    std::vector<Vector2> points;
    static void Describe(RecordBuilder<WalkStateData>& b) {
        b.Field("speed", &WalkStateData::speed).Field("points", &WalkStateData::points);
    }
};

// Has one described field for each kind of value the loader is tested with. The initializers
// matter too: the schema test expects them back as the class's defaults.
class Gadget : public Component {
public:
    bool flag = false;
    int count = 3;
    float speed = 2.5f;
    std::string label = "none";
    Vector2 offset{};
    Color tint = Color::white();
    game::PlatformId platform = game::PlatformId::PC;
    std::vector<int> numbers;
    WalkStateData walkStateData;
    LayerMask mask;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<IMarker> marker;
    TemplateRef spawn;
    // This counter and the flag after it are left out of Describe, so content can't set them; they
    // only record what Awake saw.
    int awakeCount = 0;
    bool targetSetAtAwake = false;

    void Awake() override {
        ++awakeCount;
        targetSetAtAwake = target.Get() != nullptr;
    }

    static void Describe(ClassBuilder<Gadget>& b) {
        b.Field("flag", &Gadget::flag)
            .Field("count", &Gadget::count)
            .Field("speed", &Gadget::speed)
            .Field("label", &Gadget::label)
            .Field("offset", &Gadget::offset)
            .Field("tint", &Gadget::tint)
            .Field("platform", &Gadget::platform)
            .Field("numbers", &Gadget::numbers)
            .Field("walkStateData", &Gadget::walkStateData)
            .Field("mask", &Gadget::mask)
            .Field("target", &Gadget::target)
            .Field("anchor", &Gadget::anchor)
            .Field("marker", &Gadget::marker)
            .Field("spawn", &Gadget::spawn);
    }
};

// Has no Describe, so it also covers registering a class without fields.
class Marker : public Component, public IMarker {};

// Adds one field to an inherited set, to test that a derived class takes its base's fields and can
// be addressed by the base's name.
class SuperGadget : public Gadget {
public:
    int extra = 7;
    static void Describe(ClassBuilder<SuperGadget>& b) { b.Base<Gadget>().Field("extra", &SuperGadget::extra); }
};

void RegisterTestTypes() {
    auto& reg = TypeRegistry::Global();
    // The registry is global and outlives a test, while every test that needs these types calls
    // this function. Finding Gadget means that all of them are already in.
    if (reg.Find("Gadget")) return;
    reg.Add<SuperGadget>();  // before its base: linked by type once both are in
    reg.Add<Gadget>();
    reg.Add<Marker>();
    reg.Alias("OldGadget", "Gadget");
}

// Reference paths start below the template's root, so the hand is "Arm/Hand" and not
// "Machine/Arm/Hand". Grip has no position on purpose.
const char* kGoodTemplate = R"({
  "name": "Machine", "tag": "Enemy", "layer": "Enemy",
  "components": [
    { "type": "Gadget", "fields": {
        "flag": true, "count": 9, "speed": 0.25, "label": "hello", "offset": [1, -2],
        "tint": "#ff800080", "platform": "Android", "numbers": [1, 2, 3],
        "walkStateData": { "speed": 4, "points": [[0, 0], [2, 1]] },
        "mask": ["Ground", "Player"], "target": "Arm/Hand", "anchor": "Arm", "marker": "", "spawn": "Parts/Bolt" } },
    { "type": "Marker" }
  ],
  "children": [
    { "name": "Arm", "position": [1, 0], "children": [ { "name": "Hand", "position": [0.5, 0] }, { "name": "Grip" } ] }
  ]
})";

}  // namespace

TEST(Content, TemplatesBuildTheirTreeWithEveryKindOfField) {
    RegisterTestTypes();
    ScratchContent content;
    content.Write("Resources/Machines/Machine.json", kGoodTemplate);
    // Nothing spawns the bolt, but the machine's spawn field names it, and naming a missing
    // template is an error.
    content.Write("Resources/Parts/Bolt.json", R"({"name": "Bolt"})");
    TestWorld w;
    GameObject* go = w.Instantiate("Machines/Machine", {10, 0});
    ASSERT_NE(go, nullptr) << w.Log().Dump();
    auto* g = go->GetComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(go->tag, "Enemy");
    EXPECT_EQ(go->layer, Layers::NameToLayer("Enemy"));
    EXPECT_TRUE(g->flag);
    EXPECT_EQ(g->count, 9);
    EXPECT_FLOAT_EQ(g->speed, 0.25f);
    EXPECT_EQ(g->label, "hello");
    EXPECT_EQ(g->offset, Vector2(1, -2));
    // The tint "#ff800080" is read as red, green, blue, alpha: hex 80 is 128, so both green and
    // alpha come out at 128/255.
    EXPECT_NEAR(g->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(g->platform, game::PlatformId::Android);
    EXPECT_EQ(g->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(g->walkStateData.speed, 4);
    ASSERT_EQ(g->walkStateData.points.size(), 2u);
    EXPECT_EQ(g->mask, LayerMask::GetMask({"Ground", "Player"}));
    ASSERT_NE(g->target.Get(), nullptr);
    EXPECT_EQ(g->target->name, "Hand");
    // The machine is placed at x 10 and its arm sits 1 further, which gives 11 in world space.
    EXPECT_NEAR(g->anchor->position().x, 11, 1e-5);
    // An entry with no position of its own sits where its parent is.
    ASSERT_EQ(g->anchor->childCount(), 2);
    EXPECT_NEAR(g->anchor->GetChild(1)->position().x, 11, 1e-5);
    // The cast yields the address of the IMarker part of the object, which is what the reference
    // holds.
    EXPECT_EQ(g->marker.Get(), dynamic_cast<IMarker*>(go->GetComponent<Marker>()));
    EXPECT_EQ(g->spawn.path, "Parts/Bolt");
    EXPECT_EQ(g->awakeCount, 1);
    EXPECT_TRUE(g->targetSetAtAwake) << "fields and references are in place before Awake";
    EXPECT_EQ(w.Log().CountErrors(), 0u);
}

TEST(Content, EachKindOfMistakeGivesOneErrorNamingFileObjectAndField) {
    RegisterTestTypes();
    struct Case {
        const char* what;
        std::string templateText;
        std::vector<std::string> mustMention;
    };
    // Wraps a single bad field in an otherwise good machine, so the one error can only come from
    // that field. The child Arm has no components, which lets a case refer to an object that
    // exists but lacks the wanted one.
    auto machine = [](const std::string& fields) {
        return R"({"name": "Machine", "components": [{"type": "Gadget", "fields": {)" + fields +
               R"(}}], "children": [{"name": "Arm"}]})";
    };
    // The texts to mention include the file, the object's path and the field down to the list
    // index, as in Gadget.numbers[1]. For an enum the message must also list the allowed names. No
    // value is converted quietly: 1 is not accepted for a bool, nor true for a float.
    const Case cases[] = {
        {"unknown field", machine(R"("spede": 1)"), {"Resources/Bad.json", "\"Machine\"", "Gadget.spede", "unknown field"}},
        {"wrong type", machine(R"("count": "many")"), {"Resources/Bad.json", "\"Machine\"", "Gadget.count", "whole number"}},
        {"unknown enum member", machine(R"("platform": "Androidd")"),
         {"Gadget.platform", "Androidd", "PC, Android"}},
        {"nested record field", machine(R"("walkStateData": {"speed": true})"), {"Gadget.walkStateData.speed"}},
        {"list element", machine(R"("numbers": [1, "two"])"), {"Gadget.numbers[1]"}},
        {"reference to nothing", machine(R"("target": "Leg")"), {"\"Machine\"", "Gadget.target", "Leg"}},
        {"reference to an object without the component", machine(R"("marker": "Arm")"), {"Gadget.marker", "Arm"}},
        {"missing template", machine(R"("spawn": "Parts/Nothing")"), {"Gadget.spawn", "Parts/Nothing"}},
        {"unknown layer", machine(R"("mask": ["Gruond"])"), {"Gadget.mask", "Gruond"}},
        {"unknown class", R"({"name": "Machine", "components": [{"type": "Gizmo"}]})", {"\"Machine\"", "Gizmo"}},
        {"child error names the child's path",
         R"({"name": "Machine", "children": [{"name": "Arm", "components": [{"type": "Gadget", "fields": {"flag": 1}}]}]})",
         {"\"Machine/Arm\"", "Gadget.flag"}},
        {"invalid JSON", R"({"name": "Machine", )", {"Bad.json", "not valid JSON"}},
        {"unknown key", R"({"name": "Machine", "compnents": []})", {"\"Machine\"", "compnents"}},
    };
    for (const Case& c : cases) {
        // Each case gets fresh content and a fresh world, so its error count starts at zero and
        // the broken template isn't remembered from the case before.
        ScratchContent content;
        content.Write("Resources/Bad.json", c.templateText);
        TestWorld w;
        GameObject* go = w.Instantiate("Bad");
        EXPECT_EQ(go, nullptr) << c.what;
        EXPECT_EQ(w.Instantiate("Bad"), nullptr) << c.what << ": asked for again, it fails quietly";
        // Two attempts were made by now, so a count of one proves that the second added no error.
        ASSERT_EQ(w.Log().CountErrors(), 1u) << c.what << "\n" << w.Log().Dump();
        const std::string& text = w.Log().Lines().back().text;
        for (const std::string& m : c.mustMention) EXPECT_NE(text.find(m), std::string::npos) << c.what << ": " << text;
        // A frame runs before the count, so half-built objects whose removal is put off until then
        // aren't counted.
        w.StepFrames(1);
        EXPECT_EQ(w.world().ObjectCount(), 0u) << c.what << ": a broken template leaves nothing behind";
    }
    {
        TestWorld w;
        EXPECT_EQ(w.Instantiate("Nowhere/Nothing"), nullptr);
        // A path that climbs out of the content folder gives null and an error like a missing
        // template. The two paths differ, so each one logs its own error.
        EXPECT_EQ(w.Instantiate("../../etc/passwd"), nullptr);
        EXPECT_EQ(w.Log().CountErrors(), 2u);
    }
}

TEST(Content, ScenesPlaceTemplatesWithOverridesAndSkipBrokenEntries) {
    RegisterTestTypes();
    ScratchContent content;
    content.Write("Resources/Machines/Machine.json", kGoodTemplate);
    content.Write("Resources/Parts/Bolt.json", R"({"name": "Bolt"})");
    content.Write("Resources/Machines/Super.json",
                  R"({"name": "Super", "components": [{"type": "SuperGadget", "fields": {"count": 1, "extra": 2}}]})");
    // Override keys work with or without the class name in front. The second object's target is a
    // path from the scene's root, through the name given to the first. The third fails because 1.5
    // is not a whole number.
    content.Write("Scenes/Floor1.json", R"({"objects": [
        {"template": "Machines/Machine", "name": "M1", "position": [4, 1],
         "overrides": {"Gadget.count": 42, "walkStateData.speed": 9, "label": "placed"}},
        {"template": "Machines/Super", "overrides": {"Gadget.extra": 5, "target": "M1/Arm"}},
        {"name": "Broken", "components": [{"type": "OldGadget", "fields": {"count": 1.5}}]},
        {"name": "Old", "components": [{"type": "OldGadget"}]}
    ]})");
    TestWorld w;
    // A false result doesn't mean an empty scene: the other three objects are placed and checked
    // below.
    EXPECT_FALSE(w.LoadScene("Floor1")) << "one entry was broken";
    GameObject* m1 = w.world().Find("M1");
    ASSERT_NE(m1, nullptr) << w.Log().Dump();
    auto* g = m1->GetComponent<Gadget>();
    EXPECT_EQ(g->count, 42);
    EXPECT_FLOAT_EQ(g->walkStateData.speed, 9);
    EXPECT_EQ(g->walkStateData.points.size(), 2u) << "an override changes one field of the record";
    EXPECT_EQ(g->label, "placed");
    EXPECT_EQ(m1->transform()->position(), Vector3(4, 1, 0));
    EXPECT_EQ(g->target->name, "Hand") << "the template's own references still resolve";
    auto* s = w.world().FindObjectOfType<SuperGadget>();
    ASSERT_NE(s, nullptr);
    // The override said Gadget.extra, yet extra is declared in SuperGadget: a base class name also
    // reaches the derived component's own fields.
    EXPECT_EQ(s->extra, 5);
    EXPECT_EQ(s->count, 1);
    EXPECT_EQ(s->target->name, "Arm") << "a scene override refers to scene objects";
    EXPECT_EQ(w.world().Find("Broken"), nullptr);
    EXPECT_NE(w.world().Find("Old"), nullptr) << "old class names still load";
    EXPECT_EQ(w.Log().CountErrors(), 1u) << w.Log().Dump();
    // The message uses the name written in the file, not the class that the alias leads to, so the
    // text can be found there.
    EXPECT_TRUE(w.Log().Contains("Scenes/Floor1.json: object \"Broken\": field \"OldGadget.count\""));
}

TEST(Content, SchemasKeepDeclaredOrderAndDefaults) {
    RegisterTestTypes();
    const ClassInfo* info = TypeRegistry::Global().Find("SuperGadget");
    ASSERT_NE(info, nullptr);
    // Checked before front and back are called, which need a list that isn't empty.
    ASSERT_GE(info->schema.fields.size(), 3u);
    EXPECT_EQ(info->schema.fields.front().name, "flag") << "base fields come first";
    EXPECT_EQ(info->schema.fields.back().name, "extra");
    // The defaults match the member initializers, with an enum given by its name rather than its
    // number.
    Json d = info->Defaults();
    EXPECT_EQ(d["count"], 3);
    EXPECT_EQ(d["platform"], "PC");
    EXPECT_EQ(d["walkStateData"]["speed"], 1.5);
    EXPECT_EQ(info->schema.Find("platform")->enumInfo->MemberList(), "PC, Android");
}

TEST(Enums, NamesAndValuesAreKnownAtRunTime) {
    EXPECT_EQ(EnumName(game::GameState::InGame), "InGame");
    EXPECT_EQ(EnumFromName<game::GameState>("GameOver"), game::GameState::GameOver);
    // An unknown name gives an empty optional instead of falling back to some member.
    EXPECT_EQ(EnumFromName<game::GameState>("Paused"), std::nullopt);
    // A number that belongs to no member has an empty name, so printing a bad value does no harm.
    EXPECT_EQ(EnumName(static_cast<game::ColorId>(9)), "");
    // The first member's value is 1, so the table keeps declared values rather than positions
    // counted from 0.
    EXPECT_EQ(EnumInfoOf<game::GameState>().members().front().value, 1);
}
