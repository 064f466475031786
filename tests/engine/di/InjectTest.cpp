// Factories with runtime parameters, injection into existing objects, constructor auto-wiring.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace inject_test {

using engine::Container;
using engine::ResolveException;
using engine::Resolver;

// Exercises the ways a container supplies services at run time: factories that mix caller
// parameters with resolved services, injection into objects that already exist, and constructors
// wired from a list of types. BindRecords sets up the shared services for most of the tests, and
// small structs act as receivers that keep what they were handed. The tests then compare the kept
// pointers with what the same container resolves, so identity, not equal content, shows that one
// shared instance was delivered.
struct Store {
    int saves = 0;
};
struct IRecord {
    virtual ~IRecord() = default;
    virtual std::string Id() const = 0;
};
struct Record : IRecord {
    explicit Record(std::string id) : id(std::move(id)) {}
    std::string Id() const override { return id; }
    std::string id;
};
struct Music {
    std::string name;
};

// The order of the two record bindings matters: collections list them in binding order, so the
// Door test expects Satables at index 0 and Items at index 1.
void BindRecords(Container& c) {
    c.Bind<Store>().AsSingle();
    c.BindInterfacesTo<Record, IRecord>().AsCached().FromFactory(
        [](Resolver&) { return std::make_shared<Record>("Satables"); });
    c.BindInterfacesTo<Record, IRecord>().AsCached().FromFactory(
        [](Resolver&) { return std::make_shared<Record>("Items"); });
    c.Bind<Music>().WithId("MenuMusic").FromInstance(std::make_shared<Music>(Music{"menu"}));
}

// Pages made at run time; only the page selector may have their factory.
struct Page {
    // The index comes from the caller of Create and the store from the container. The factory type
    // below names only the int, so the factory method has to resolve the store itself.
    Page(int index, std::shared_ptr<Store> store) : index(index), store(std::move(store)) {}
    int index;
    std::shared_ptr<Store> store;
    using Factory = engine::Factory<Page, int>;
};
struct SelectPage {
    explicit SelectPage(std::shared_ptr<Page::Factory> factory) : factory(std::move(factory)) {}
    std::shared_ptr<Page::Factory> factory;
};
struct Other {};

TEST(Factory, CreateMakesANewObjectPerCallFromParametersAndServices) {
    Container c;
    BindRecords(c);
    // The condition looks at the class being built when the factory is requested. SelectPage asks
    // during its own construction and gets it; Other asks in the same way and is refused.
    c.BindFactory<Page, int>()
        .FromMethod([](Resolver& r, int index) { return std::make_shared<Page>(index, r.Resolve<Store>()); })
        .WhenInjectedInto<SelectPage>();
    c.Bind<SelectPage>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<SelectPage>(r.Resolve<Page::Factory>()); });
    c.Bind<Other>().FromFactory([](Resolver& r) {
        r.Resolve<Page::Factory>();
        return std::make_shared<Other>();
    });

    // The shared_ptr returned by Resolve ends with this statement. The reference stays usable
    // because SelectPage is a single, which the container keeps together with its factory.
    auto& factory = *c.Resolve<SelectPage>()->factory;
    auto first = factory.Create(1);
    auto second = factory.Create(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->index, 1);
    EXPECT_EQ(second->index, 2);
    EXPECT_EQ(first->store, c.Resolve<Store>());
    EXPECT_THROW(c.Resolve<Other>(), ResolveException);
}

// Without a method the factory constructs from the parameters and calls the injection method.
struct Egg {
    explicit Egg(std::string colour) : colour(std::move(colour)) {}
    // Stores a plain address without ownership, so the pointer is good only while the container
    // keeps its Store.
    void Construct(Store& s) { store = &s; }
    std::string colour;
    Store* store = nullptr;
};
struct EggOnlyDependency {};

TEST(Factory, DefaultMethodConstructsAndInjectsAndDiesWithItsContainer) {
    auto c = std::make_unique<Container>();
    c->Bind<Store>().AsSingle();
    c->BindFactory<Egg, std::string>();
    auto factory = c->Resolve<engine::Factory<Egg, std::string>>();
    auto egg = factory->Create("white");
    EXPECT_EQ(egg->colour, "white");
    EXPECT_EQ(egg->store, c->Resolve<Store>().get());

    // The factory survives through the shared_ptr held here, so Create must notice that its
    // container is gone and throw.
    c.reset();
    EXPECT_THROW(factory->Create("brown"), engine::ObjectDisposedException);
}

// A scene component receiving its services through its injection method.
struct Door {
    void Construct(Store& s, std::shared_ptr<Store> shared, std::vector<std::shared_ptr<IRecord>> all,
                   engine::Named<Music, "MenuMusic"> music, Container& owner) {
        store = &s;
        sharedStore = std::move(shared);
        records = std::move(all);
        menuMusic = music.Get();
        container = &owner;
    }
    Store* store = nullptr;
    std::shared_ptr<Store> sharedStore;
    std::vector<std::shared_ptr<IRecord>> records;
    std::shared_ptr<Music> menuMusic;
    Container* container = nullptr;
};
struct Lever {
    // The injection method may be called Inject as well as Construct, and may take its service by
    // const reference.
    void Inject(const Store& s) { store = &s; }
    const Store* store = nullptr;
};
struct Decoration {};
struct Broken {
    void Construct(Other&) {}
};

TEST(Inject, ConstructReceivesEachParameterKind) {
    Container c;
    BindRecords(c);
    Door door;
    c.Inject(door);
    EXPECT_EQ(door.store, c.Resolve<Store>().get());
    EXPECT_EQ(door.sharedStore.get(), door.store);
    ASSERT_EQ(door.records.size(), 2u);
    EXPECT_EQ(door.records[0]->Id(), "Satables");
    EXPECT_EQ(door.records[1]->Id(), "Items");
    EXPECT_EQ(door.menuMusic->name, "menu");
    EXPECT_EQ(door.container, &c);
}

TEST(Inject, TypeErasedInjectorsServeAComponentRegistry) {
    Container c;
    BindRecords(c);
    const engine::Injector doorInjector = engine::InjectorFor<Door>();
    const engine::Injector leverInjector = engine::InjectorFor<Lever>();
    // Decoration has neither injection method, so its injector is empty and tests false; a
    // registry can use that to skip such components.
    EXPECT_FALSE(engine::InjectorFor<Decoration>());

    Door door;
    Lever lever;
    c.Inject(doorInjector, &door);
    c.Inject(leverInjector, &lever);
    EXPECT_EQ(door.store, c.Resolve<Store>().get());
    EXPECT_EQ(lever.store, door.store);
}

TEST(Inject, TheInjectedClassIsTheReceivingClass) {
    Container c;
    // With no factory or constructor running, the class of the object passed to Inject counts as
    // the receiver, so this restricted binding matches Lever.
    c.Bind<Store>().AsSingle().WhenInjectedInto<Lever>();
    Lever lever;
    c.Inject(lever);
    EXPECT_NE(lever.store, nullptr);

    Broken broken;
    EXPECT_THAT([&] { c.Inject(broken); },
                ::testing::ThrowsMessage<ResolveException>(
                    "Unable to resolve 'inject_test::Other' while building 'inject_test::Broken'"));
}

// Constructor auto-wiring: each argument resolved in order, then the injection method.
struct Progress {
    Progress(Store& s, std::vector<std::shared_ptr<IRecord>> all) : store(&s), records(std::move(all)) {}
    void Construct(engine::Named<Music, "MenuMusic"> music) { menuMusic = music.Get(); }
    Store* store;
    std::vector<std::shared_ptr<IRecord>> records;
    std::shared_ptr<Music> menuMusic;
};

TEST(Inject, FromNewResolvesConstructorArguments) {
    Container c;
    BindRecords(c);
    // The types must follow the constructor's parameter order. Store is listed by its bare type
    // although the constructor takes a reference.
    c.Bind<Progress>().AsSingle().FromNew<Store, std::vector<std::shared_ptr<IRecord>>>();
    auto progress = c.Resolve<Progress>();
    EXPECT_EQ(progress->store, c.Resolve<Store>().get());
    EXPECT_EQ(progress->records.size(), 2u);
    // The constructor leaves menuMusic null, so a name here shows that Construct ran after it.
    EXPECT_EQ(progress->menuMusic->name, "menu");
}

}  // namespace inject_test
