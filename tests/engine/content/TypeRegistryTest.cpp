/*
 * Registers small component and plain classes in a TypeRegistry and checks what can be looked up,
 * created and listed by name. Most tests build a registry of their own, so the duplicate and
 * missing names they provoke stay apart; the last one fills the global registry with the game's
 * types. A class's Describe supplies its fields and its base, and the registry joins these into
 * one schema. Enumerations whose members stand for class names are checked against what has been
 * registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"
#include "game/GameTypes.h"

using namespace engine;

namespace {

class Base : public Component {
public:
    int health = 3;
    static void Describe(ClassBuilder<Base>& b) { b.Field("health", &Base::health); }
};

class Walker : public Base {
public:
    NIGHTSPIRE_NESTED_ENUM(Mood, int, Calm = 0, Angry = 4)
    Mood mood = Mood::Calm;
    float speed = 2;
    static void Describe(ClassBuilder<Walker>& b) {
        b.Base<Base>().Field("speed", &Walker::speed).Field("mood", &Walker::mood);
    }
};

// Names Base as its base but is only ever added to a registry without Base, so the link has
// nothing to find.
class Orphan : public Base {
public:
    static void Describe(ClassBuilder<Orphan>& b) { b.Base<Base>(); }
};

// Plain behaviour classes, made by name.
class State : public RoutineHost {
public:
    virtual std::string Say() const = 0;
};
class IdleState : public State {
public:
    std::string Say() const override { return "idle"; }
};
class PatrolState : public State {
public:
    std::string Say() const override { return "patrol"; }
};

// Member names have to match registered class names letter for letter. Inactive and FlyState match
// no class here: the first is passed as an allowed exception, the second is meant to be reported.
NIGHTSPIRE_ENUM(StateName, int, Inactive = 0, IdleState = 1, PatrolState = 2)
NIGHTSPIRE_ENUM(BrokenStateName, int, IdleState = 0, FlyState = 1)

}  // namespace

TEST(TypeRegistry, NamesAreWrittenOnceAndRegisteredOnce) {
    TypeRegistry reg;
    reg.Add<Base>();
    reg.AddPlain<IdleState, State>();
    EXPECT_NE(reg.Find("Base"), nullptr) << "the class's own name, namespaces left out";
    EXPECT_THROW(reg.Add<Base>(), std::logic_error);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((reg.AddPlain<IdleState, State>()), std::logic_error);
    EXPECT_THROW(reg.Add<Walker>("IdleState"), std::logic_error) << "one name space for every kind";
}

TEST(TypeRegistry, ABaseIsLinkedByTypeWhateverTheOrderOfAdding) {
    TypeRegistry reg;
    reg.Add<Walker>();  // before its base
    reg.Add<Base>();
    const ClassInfo* walker = reg.Find("Walker");
    ASSERT_NE(walker, nullptr);
    // One inherited field plus two of its own, with the base's field first. No Link() call is made
    // in this test, yet the base is already resolved when the class is looked up.
    ASSERT_EQ(walker->schema.fields.size(), 3u);
    EXPECT_EQ(walker->schema.fields[0].name, "health");
    EXPECT_EQ(walker->baseName, "Base");
    // An enumeration's default is given as its member name, not its number.
    EXPECT_EQ(walker->Defaults(), (Json{{"health", 3}, {"speed", 2.0}, {"mood", "Calm"}}));
    EXPECT_EQ(walker->schema.Find("mood")->enumInfo->MemberList(), "Calm, Angry") << "a nested enumeration";
    EXPECT_EQ(EnumFromName<Walker::Mood>("Angry"), Walker::Mood::Angry);

    TypeRegistry lonely;
    lonely.Add<Orphan>();
    EXPECT_THROW(lonely.Link(), std::logic_error) << "a base that never came is a hard error";
}

TEST(TypeRegistry, PlainClassesAreMadeByNameAsTheirRoot) {
    TypeRegistry reg;
    reg.AddPlain<IdleState, State>();
    reg.AddPlain<PatrolState, State>();
    reg.Add<Base>();
    std::shared_ptr<State> s = reg.CreatePlain<State>("PatrolState");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Say(), "patrol");
    // Base is registered and FlyState is not, but both give null rather than an exception.
    EXPECT_EQ(reg.CreatePlain<State>("Base"), nullptr) << "a component is not a state";
    EXPECT_EQ(reg.CreatePlain<State>("FlyState"), nullptr);
    EXPECT_EQ(reg.All(ClassKind::Plain).size(), 2u);
    // Without a kind, All() leaves the two plain classes out and lists just the component.
    EXPECT_EQ(reg.All().size(), 1u);
}

TEST(TypeRegistry, EnumerationsThatNameClassesAreChecked) {
    TypeRegistry reg;
    reg.AddPlain<IdleState, State>();
    reg.AddPlain<PatrolState, State>();
    // The list names members that need no class, so Inactive raises no error.
    reg.AddClassNamingEnum<StateName>({"Inactive"});
    EXPECT_TRUE(reg.CheckClassNamingEnums().empty());
    reg.AddClassNamingEnum<BrokenStateName>();
    EXPECT_EQ(reg.CheckClassNamingEnums(),
              (std::vector<std::string>{"Enumeration BrokenStateName: member FlyState names no registered class"}));
}

// Every enumeration the game registers as naming classes names only registered classes.
TEST(TypeRegistry, TheGamesStateEnumerationsNameRegisteredClasses) {
    TypeRegistry& reg = TypeRegistry::Global();
    game::RegisterGameTypes(reg);
    // A failure is added per error without stopping, so one run shows all the bad members.
    for (const std::string& error : reg.CheckClassNamingEnums()) ADD_FAILURE() << error;
    for (const ClassInfo* c : reg.All()) EXPECT_TRUE(c->create) << c->name;
}
