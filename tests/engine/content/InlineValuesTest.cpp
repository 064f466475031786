// Inline objects behind an interface (Content::RegisterValue): read by type name with refs into the file,
// copied deeply by Instantiate, and the errors bad ones give.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using ::testing::HasSubstr;

namespace value_test {

// The virtual destructor makes the type polymorphic. The dynamic_cast in Read depends on that, as
// an action is held only through this interface.
class IAction {
public:
    virtual ~IAction() = default;
};

// The fixture registers no value type for this interface, so a TestPing put into _other must be
// refused.
class IOther {
public:
    virtual ~IOther() = default;
};

// A file that leaves out _times gets the 1 set here, which the test of the inner ping relies on.
struct Ping final : IAction {
    static void Describe(Fields<Ping>& f) { f.Ref("_target", &Ping::_target).Field("_times", &Ping::_times); }
    Ref<Transform> _target;
    int _times = 1;
};

// Holds actions of its own: refs two levels down.
struct Repeat final : IAction {
    // The list has the same element type as Sequence's own, so actions can nest and their refs
    // must be filled at each level.
    static void Describe(Fields<Repeat>& f) { f.Field("_actions", &Repeat::_actions); }
    std::vector<std::shared_ptr<IAction>> _actions;
};

// Never registered: made in code only.
struct Loose final : IAction {};

class Sequence final : public Behaviour {
public:
    HUSH_CLONABLE(Sequence)
    static void Describe(Fields<Sequence>& f) {
        f.Field("_actions", &Sequence::_actions)
            .Field("_fallback", &Sequence::_fallback)
            .Field("_other", &Sequence::_other);
    }
    // Copying a shared_ptr only shares its object, so after a plain copy both sequences would hold
    // the same actions. These calls put copies in their place and use the map to turn refs to
    // copied objects into refs to their copies. Empty slots stay empty.
    void OnCloned(const CloneMap& map) override {
        CloneValues(_actions, map);
        CloneValue(_fallback, map);
    }

    std::vector<std::shared_ptr<IAction>> _actions;
    // Starts with an object so that a null in the file has something to remove. Starting empty,
    // the test could not tell a null that was read from one that was ignored.
    std::shared_ptr<IAction> _fallback = std::make_shared<Ping>();  // a file's null empties it
    std::shared_ptr<IOther> _other;
};

class InlineValuesTest : public ::testing::Test {
protected:
    InlineValuesTest() {
        Content::RegisterComponent<Sequence>("TestSequence");
        Content::RegisterValue<Ping, IAction>("TestPing");
        Content::RegisterValue<Repeat, IAction>("TestRepeat");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The crane's actions: the ping at its hook, the empty slot, the repeat of a ping at the crane.
    struct Actions {
        // Plain pointers into the sequence's own actions, valid only as long as the sequence keeps
        // them.
        Ping* ping;
        Repeat* repeat;
        Ping* inner;
    };
    // Checks the shape of a sequence and returns its typed parts. GoogleTest's ASSERT macros need
    // a function returning void, so this uses EXPECT and guards each further step against null by
    // hand.
    static Actions Read(const Sequence& sequence) {
        EXPECT_EQ(sequence._actions.size(), 3u);
        EXPECT_EQ(sequence._actions.at(1), nullptr);
        // Gives null when the slot holds another type, which the check below reports.
        auto* ping = dynamic_cast<Ping*>(sequence._actions.at(0).get());
        auto* repeat = dynamic_cast<Repeat*>(sequence._actions.at(2).get());
        EXPECT_TRUE(ping && repeat);
        EXPECT_EQ(repeat ? repeat->_actions.size() : 0u, 1u);
        auto* inner = repeat ? dynamic_cast<Ping*>(repeat->_actions.at(0).get()) : nullptr;
        EXPECT_NE(inner, nullptr);
        return {ping, repeat, inner};
    }

    Application app;
    SceneManager scenes{app};
    Scene& scene = scenes.ActiveScene();
};

TEST_F(InlineValuesTest, EachInstanceReadsItsOwnObjectsWithRefsIntoItself) {
    const auto crane = Content::LoadTemplate("values/Crane");
    GameObject& first = Content::Instantiate(*crane);
    // A second instance from the same template, to show that the inline objects are made anew each
    // time and not shared as assets are.
    GameObject& second = Content::Instantiate(*crane);

    const auto& sequence = *first.GetComponent<Sequence>();
    const Actions a = Read(sequence);
    EXPECT_EQ(a.ping->_times, 2);
    EXPECT_EQ(a.ping->_target.Get(), first.transform().Find("Hook"));
    EXPECT_EQ(a.inner->_times, 1);  // left out: the constructor's value
    // The inner ping sits inside the repeat, so this shows refs being filled two levels down, here
    // with the crane itself.
    EXPECT_EQ(a.inner->_target.Get(), &first.transform());
    EXPECT_EQ(sequence._fallback, nullptr);

    const Actions b = Read(*second.GetComponent<Sequence>());
    EXPECT_NE(b.ping, a.ping);
    EXPECT_EQ(b.ping->_target.Get(), second.transform().Find("Hook"));
    EXPECT_EQ(b.inner->_target.Get(), &second.transform());
}

TEST_F(InlineValuesTest, InstantiateCopiesTheObjectsAndPointsTheirRefsIntoTheCopy) {
    GameObject& original = Content::Instantiate(*Content::LoadTemplate("values/Crane"));
    auto& sequence = *original.GetComponent<Sequence>();
    // Stands outside the crane, so it is not copied along with it.
    GameObject& outside = scene.CreateGameObject("Outside");
    auto fallback = std::make_shared<Ping>();
    fallback->_target = &outside.transform();
    sequence._fallback = fallback;

    // This is the scene's Instantiate, which copies a living object and goes through OnCloned, not
    // the one in Content that builds from a template.
    GameObject& copy = Instantiate(original);
    const auto& copied = *copy.GetComponent<Sequence>();
    // Despite its name this is read after the copy was made, so it also shows that copying left
    // the original's actions in place.
    const Actions before = Read(sequence);
    const Actions after = Read(copied);
    EXPECT_NE(after.ping, before.ping);
    EXPECT_NE(after.repeat, before.repeat);
    EXPECT_NE(after.inner, before.inner);
    EXPECT_EQ(after.ping->_times, 2);
    EXPECT_EQ(after.ping->_target.Get(), copy.transform().Find("Hook"));
    EXPECT_EQ(after.inner->_target.Get(), &copy.transform());
    // A ref outside the copied objects stays; the original keeps its own.
    ASSERT_NE(copied._fallback, nullptr);
    // The ping itself is copied although its target is not: a new object that keeps the old ref.
    EXPECT_NE(copied._fallback, sequence._fallback);
    EXPECT_EQ(static_cast<Ping&>(*copied._fallback)._target.Get(), &outside.transform());
    EXPECT_EQ(before.ping->_target.Get(), original.transform().Find("Hook"));

    // An object of a type content does not know cannot be copied, and nothing is left half-made.
    const int roots = scene.rootCount();
    // Added only now, after the successful copy. From here on each attempt to copy this sequence
    // has to fail.
    sequence._actions.push_back(std::make_shared<Loose>());
    try {
        Instantiate(original);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& error) {
        EXPECT_THAT(error.what(), HasSubstr("value_test::Loose: it is not registered as a value type"));
    }
    // The count was taken before the failed copy, so an unfinished crane left in the scene would
    // raise it.
    EXPECT_EQ(scene.rootCount(), roots);
}

TEST_F(InlineValuesTest, BrokenObjectsNameTheFileAndThePlaceInIt) {
    // Each place names the slot within the component. The last one goes through an action inside
    // an action, so the path has to grow with each level.
    const std::pair<const char*, const char*> cases[] = {
        {"broken/ValueUnknownType", "$.components[0]._actions[1].type: unknown value type \"Nope\""},
        {"broken/ValueUnknownField", "$.components[0]._fallback._delay: unknown field of TestPing"},
        {"broken/ValueNoType", "$.components[0]._actions[0]: the value's \"type\" is missing"},
        {"broken/ValueWrongInterface", "$.components[0]._other.type: TestPing is not a value_test::IOther"},
        {"broken/ValueNotAnObject", "$.components[0]._actions[0]: expected an object, found a string"},
        {"broken/ValueDanglingRef",
         "$.components[0]._actions[0]._actions[0]._target: no object \"Crane/Nope\" in the file"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // Loading alone must find these errors; no template here gets as far as being
        // instantiated.
        try {
            (void)Content::LoadTemplate(path);
            ADD_FAILURE() << "no error";
        } catch (const ContentException& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr(std::string("tests/content/templates/") + path + ".json: " + message));
        }
    }
}

TEST_F(InlineValuesTest, RegistrationIsOncePerNameAndType) {
    // The extra parentheses keep the comma between the template arguments from being taken as one
    // between macro arguments.
    EXPECT_NO_THROW((Content::RegisterValue<Ping, IAction>("TestPing")));
    EXPECT_THROW((Content::RegisterValue<Repeat, IAction>("TestPing")), InvalidOperationException);
    EXPECT_THROW((Content::RegisterValue<Ping, IAction>("OtherPing")), InvalidOperationException);
    // A value type can be found by its content name or, as on the next line, by its C++ type.
    EXPECT_EQ(Content::FindValueType("TestPing")->type, &typeid(Ping));
    EXPECT_EQ(Content::FindValueType(typeid(Repeat))->name, "TestRepeat");
    EXPECT_EQ(Content::FindValueType("TestSequence"), nullptr);  // a component's name is not a value's
}

}  // namespace value_test
