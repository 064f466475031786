// Bindings: contracts, lifetimes, ids, restricted receivers, lists in binding order, lookup errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace di_test {

using engine::Container;
using engine::ResolveException;
using engine::Resolver;
using ::testing::HasSubstr;

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
struct IClearable {
    virtual ~IClearable() = default;
};

// With two bases, the IClearable part generally has another address than the Service itself. Tests
// therefore cast to the interface before comparing pointers.
struct Service : IService, IClearable {
    // The default argument makes the class default-constructible, so it can be bound without a
    // factory.
    explicit Service(std::string name = "service") : name(std::move(name)) {}
    std::string Name() const override { return name; }
    std::string name;
};

// Returns a factory that builds a T from a fixed name. The name is captured by value because the
// container calls the factory later, when the binding is resolved.
template <class T>
auto Make(std::string name) {
    return [name](Resolver&) { return std::make_shared<T>(name); };
}

TEST(Container, SingleIsSharedByItsContractsAndByOtherSingleBindingsOfTheClass) {
    Container c;
    c.Bind<Service>().WithInterfaces<IService, IClearable>().AsSingle();
    c.BindInterfacesTo<Service, IService>().AsSingle();  // same class, same container: the same object

    auto self = c.Resolve<Service>();
    EXPECT_EQ(c.Resolve<IClearable>().get(), static_cast<IClearable*>(self.get()));
    auto all = c.ResolveAll<IService>();
    // Two bindings offer IService, so the list has two entries even though both are the same
    // object: entries are counted per binding and not per object.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get(), static_cast<IService*>(self.get()));
    EXPECT_EQ(all[1].get(), all[0].get());
}

TEST(Container, CachedIsOneObjectPerBindingAndTransientIsNewEveryTime) {
    Container c;
    c.Bind<IService>().To<Service>().AsCached().FromFactory(Make<Service>("steam"));
    c.Bind<IService>().To<Service>().AsCached().FromFactory(Make<Service>("fan"));
    // No lifetime is given, so each Resolve builds a new object. Bound as Service alone, it does
    // not appear in the IService list, which stays at two.
    c.Bind<Service>();  // transient

    auto first = c.ResolveAll<IService>();
    auto second = c.ResolveAll<IService>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0]->Name(), "steam");
    EXPECT_EQ(first[1]->Name(), "fan");
    // Comparing the vectors compares the pointers, so each binding must have returned the very
    // object it returned the first time.
    EXPECT_EQ(first, second);
    EXPECT_NE(c.Resolve<Service>(), c.Resolve<Service>());
}

TEST(Container, GivenInstanceIsHandedOutAsItIs) {
    Container c;
    auto given = std::make_shared<Service>("asset");
    Service scene("scene object");
    c.Bind<IService>().To<Service>().FromInstance(given).AsSingle();
    // Passed by reference from the stack, so the container hands out the object's address and must
    // not delete it.
    c.Bind<Service>().FromInstance(scene);
    c.Bind<IClearable>().FromInstance(nullptr);  // a missing editor field: bound as null

    EXPECT_EQ(c.Resolve<IService>(), given);
    EXPECT_EQ(c.Resolve<Service>().get(), &scene);
    // A binding to null differs from no binding: Resolve returns the null pointer here, where an
    // unbound type makes it throw.
    EXPECT_EQ(c.Resolve<IClearable>(), nullptr);
}

TEST(Container, NamedBindingsAreFoundOnlyByTheirId) {
    Container c;
    c.Bind<Service>().AsCached().WithId("GameplayMusic").FromFactory(Make<Service>("gameplay"));
    c.Bind<Service>().AsCached().WithId("MenuMusic").FromFactory(Make<Service>("menu"));

    EXPECT_EQ(c.Resolve<Service>("GameplayMusic")->name, "gameplay");
    EXPECT_EQ(c.Resolve<Service>("MenuMusic")->name, "menu");
    EXPECT_NE(c.Resolve<Service>("GameplayMusic"), c.Resolve<Service>("MenuMusic"));
    // An id hides a binding from requests made without one. Such a request then finds nothing:
    // TryResolve gives null, ResolveAll an empty list and Resolve throws.
    EXPECT_EQ(c.TryResolve<Service>(), nullptr);
    EXPECT_EQ(c.TryResolve<Service>("PauseMusic"), nullptr);
    EXPECT_TRUE(c.ResolveAll<Service>().empty());
    EXPECT_THROW(c.Resolve<Service>(), ResolveException);
    EXPECT_THAT([&] { c.Resolve<Service>("PauseMusic"); },
                ::testing::ThrowsMessage<ResolveException>(
                    "Unable to resolve 'di_test::Service' with id 'PauseMusic'"));
}

// Receivers: classes whose factories run while the restricted binding is asked for.
struct StateSerializer : IService {
    std::string Name() const override { return "Satables"; }
};
// The number exists to make distinct classes out of one body, since restrictions and error
// messages go by the class being built.
template <int N>
struct Consumer {
    explicit Consumer(std::shared_ptr<StateSerializer> s) : serializer(std::move(s)) {}
    std::shared_ptr<StateSerializer> serializer;
};
using GameProgress = Consumer<1>;
using GameEnder = Consumer<2>;
using Stranger = Consumer<3>;

// The serializer is resolved inside T's factory, which is what makes T the receiving class for
// that request. Resolving it outside and passing it in would leave the request without a receiver.
template <class T>
void BindConsumer(Container& c) {
    c.Bind<T>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<T>(r.Resolve<StateSerializer>()); });
}

TEST(Container, RestrictedBindingIsGivenOnlyToItsReceivers) {
    Container c;
    c.Bind<StateSerializer>()
        .WithInterfaces<IService>()
        .AsSingle()
        .WhenInjectedInto<GameProgress, GameEnder>();
    BindConsumer<GameProgress>(c);
    BindConsumer<GameEnder>(c);
    BindConsumer<Stranger>(c);

    auto shared = c.Resolve<GameProgress>()->serializer;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(c.Resolve<GameEnder>()->serializer, shared);
    EXPECT_THAT(
        [&] { c.Resolve<Stranger>(); },
        ::testing::ThrowsMessage<ResolveException>(
            "Unable to resolve 'di_test::StateSerializer' while building 'di_test::Consumer<3>': it is "
            "restricted to 'di_test::Consumer<1>', 'di_test::Consumer<2>'"));
    // From outside there is no receiving class at all.
    EXPECT_THROW(c.Resolve<StateSerializer>(), ResolveException);
    // A list leaves out a restricted binding silently, where Resolve for a single object throws.
    EXPECT_TRUE(c.ResolveAll<IService>().empty());
}

// The receiver matches both bindings, which would be ambiguous if they ranked equally. The
// restricted one is preferred, and requests from other classes or from outside get the common one.
TEST(Container, RestrictedBindingWinsOverAnUnrestrictedOneForItsReceiver) {
    Container c;
    c.Bind<StateSerializer>().AsCached();
    c.Bind<StateSerializer>().AsCached().WhenInjectedInto<GameProgress>();
    BindConsumer<GameProgress>(c);
    BindConsumer<Stranger>(c);

    auto special = c.Resolve<GameProgress>()->serializer;
    auto common = c.Resolve<Stranger>()->serializer;
    EXPECT_NE(special, common);
    EXPECT_EQ(c.Resolve<StateSerializer>(), common);
}

// Binding order decides list order, sub-installers included.
struct Record : IService {
    explicit Record(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }
    std::string name;
};

// Takes its name through the constructor; Install passes its arguments on, as in
// Install<TimersInstaller>("GameTime").
class TimersInstaller : public engine::Installer {
public:
    explicit TimersInstaller(std::string name) : _name(std::move(name)) {}
    void InstallBindings() override {
        BindInterfacesTo<Record, IService>().AsCached().FromFactory(Make<Record>(_name));
    }

private:
    std::string _name;
};

class ProjectInstaller : public engine::Installer {
public:
    void InstallBindings() override {
        BindInterfacesTo<Record, IService>().AsCached().FromFactory(Make<Record>("Satables"));
        BindInterfacesTo<Record, IService>().AsCached().FromFactory(Make<Record>("Items"));
        // The sub-installer's bindings are made during this call, so GameTime lands between Items
        // and MiniGame.
        Install<TimersInstaller>("GameTime");
        Bind<Record>().WithInterfaces<IService>().AsCached().FromFactory(Make<Record>("MiniGame"));
        // Bound under an id, so ResolveAll without an id skips it: five bindings, four names in
        // the list.
        Bind<Record>().WithInterfaces<IService>().AsCached().WithId("x").FromFactory(Make<Record>("named"));
    }
};

TEST(Container, ResolveAllFollowsBindingOrder) {
    Container c;
    c.Install<ProjectInstaller>();
    std::vector<std::string> names;
    for (auto& s : c.ResolveAll<IService>()) names.push_back(s->Name());
    EXPECT_THAT(names, ::testing::ElementsAre("Satables", "Items", "GameTime", "MiniGame"));
}

TEST(Container, InstallerHasAContainerOnlyWhileInstalling) {
    struct Early : engine::Installer {
        void InstallBindings() override {}
        // Calls Bind outside InstallBindings, when the installer has no container to bind into,
        // and so must throw.
        void Misuse() { Bind<Service>(); }
    } installer;
    EXPECT_THROW(installer.Misuse(), engine::InvalidOperationException);
}

// Errors name the chain of classes being built.
struct IFoo {
    virtual ~IFoo() = default;
};
struct Foo : IFoo {};
struct Bar {};
struct Baz {};
struct CycleA {};
struct CycleB {};
// Declaring a constructor that takes an int removes the implicit default one, so the container
// cannot build this class without a factory.
struct NoDefault {
    explicit NoDefault(int) {}
};

TEST(Container, LookupErrorsNameTheChain) {
    // Each case fills a container with bind and triggers the error with act, so a failure while
    // binding is not mistaken for the expected lookup error.
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        std::function<void(Container&)> act;
        const char* message;
    };
    // Builds the chain Baz, then Bar, then IFoo, and leaves IFoo unbound. Cases use it as it is or
    // add their own IFoo bindings to change the reason for the failure.
    const auto barNeedsFoo = [](Container& c) {
        c.Bind<Bar>().FromFactory([](Resolver& r) {
            r.Resolve<IFoo>();
            return std::make_shared<Bar>();
        });
        c.Bind<Baz>().FromFactory([](Resolver& r) {
            r.Resolve<Bar>();
            return std::make_shared<Baz>();
        });
    };
    // The chain in a message reads from the class being built outwards: Bar was asking for IFoo,
    // and Baz was asking for Bar.
    const Case cases[] = {
        {"missing", barNeedsFoo, [](Container& c) { c.Resolve<Baz>(); },
         "Unable to resolve 'di_test::IFoo' while building 'di_test::Bar' <- 'di_test::Baz'"},
        {"missing at top level", [](Container&) {}, [](Container& c) { c.Resolve<IFoo>(); },
         "Unable to resolve 'di_test::IFoo'"},
        {"ambiguous",
         [&](Container& c) {
             barNeedsFoo(c);
             c.Bind<IFoo>().To<Foo>();
             c.Bind<IFoo>().To<Foo>();
         },
         [](Container& c) { c.Resolve<Baz>(); },
         "Unable to resolve 'di_test::IFoo' while building 'di_test::Bar' <- 'di_test::Baz': 2 bindings "
         "match "
         "where one was expected"},
        {"restricted",
         [&](Container& c) {
             barNeedsFoo(c);
             // Baz is in the chain but does not ask for IFoo itself. The restriction looks at the
             // immediate receiver, here Bar, so the lookup fails.
             c.Bind<IFoo>().To<Foo>().WhenInjectedInto<Baz>();
         },
         [](Container& c) { c.Resolve<Baz>(); },
         "Unable to resolve 'di_test::IFoo' while building 'di_test::Bar' <- 'di_test::Baz': it is "
         "restricted "
         "to 'di_test::Baz'"},
        {"cycle",
         [](Container& c) {
             // CycleA is a single and CycleB has no lifetime, so the loop passes through both
             // kinds. The request that closes it is the one for CycleA made while CycleB is being
             // built.
             c.Bind<CycleA>().AsSingle().FromFactory([](Resolver& r) {
                 r.Resolve<CycleB>();
                 return std::make_shared<CycleA>();
             });
             c.Bind<CycleB>().FromFactory([](Resolver& r) {
                 r.Resolve<CycleA>();
                 return std::make_shared<CycleB>();
             });
         },
         [](Container& c) { c.Resolve<CycleA>(); },
         "Circular dependency on 'di_test::CycleA' while building 'di_test::CycleB' <- 'di_test::CycleA'"},
        {"transient cycle",
         [](Container& c) {
             // A transient has no stored object to run into, so the loop must be noticed from the
             // chain of classes under construction; otherwise the factory would recurse without
             // end.
             c.Bind<CycleA>().FromFactory([](Resolver& r) {
                 r.Resolve<CycleA>();
                 return std::make_shared<CycleA>();
             });
         },
         [](Container& c) { c.Resolve<CycleA>(); },
         "Circular dependency on 'di_test::CycleA' while building 'di_test::CycleA'"},
        {"no way to build", [](Container& c) { c.Bind<NoDefault>(); },
         [](Container& c) { c.Resolve<NoDefault>(); },
         "No way to create 'di_test::NoDefault': it is not default-constructible and has no factory"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new container for each case, as left-over bindings would change the number of matches
        // and so the message.
        Container c;
        k.bind(c);
        try {
            k.act(c);
            ADD_FAILURE() << "no error";
        } catch (const ResolveException& e) {
            // Compares the whole text, so an unexpected suffix, such as a restriction note on a
            // plainly missing binding, also fails.
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

TEST(Container, FailedBuildLeavesNoHalfMadeSingle) {
    Container c;
    int attempts = 0;
    // The first call throws halfway through and the second succeeds. The failed build must neither
    // be stored nor leave Foo marked as under construction, or the retry would return a bad object
    // or report a cycle.
    c.Bind<Foo>().AsSingle().FromFactory([&](Resolver& r) {
        ++attempts;
        if (attempts == 1) r.Resolve<Bar>();  // not bound yet: fails
        return std::make_shared<Foo>();
    });
    EXPECT_THROW(c.Resolve<Foo>(), ResolveException);
    auto foo = c.Resolve<Foo>();
    EXPECT_EQ(c.Resolve<Foo>(), foo);
    // One failed and one successful build; the last Resolve returned the stored single without
    // calling the factory.
    EXPECT_EQ(attempts, 2);
}

}  // namespace di_test
