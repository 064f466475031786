/*
 * Checks how the player finds an object to use and what a use does. The sensor supplies
 * candidates, the interactor polls a view ray to pick a target among them, and its events collect
 * in `events` as short strings such as "in A". A test adds props, syncs physics so the ray sees
 * them, starts the interactor with Initialize and then polls by advancing time. The last test
 * stands apart from that fixture and follows a one-shot object through use, disposal and restore.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/core/EntityData.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentDisposableSubscribtion.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/Interactor.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"

namespace {

using namespace MainGame::Interaction;
using MainGame::Character::Player;

using NoInventory = MainGame::Character::EmptyHands;
using NoSound = MainGame::Character::SilentPlayer;
class NoPhrases final : public MainGame::Character::IPickupPhrases {
public:
    void PlayPhrase(const std::string&) override {}
};

// Gives the answer that the test sets, yes by default, and ignores the event list. A test can
// therefore refuse a use first and allow the next one on the same object.
class AlwaysDispose final : public IDisposeEventCondition {
public:
    bool TryDispose(const MainGame::Events::EventList&) override { return answer; }
    bool answer = true;
};

// An environment object whose data a test can swap.
class Prop final : public EnvironmentInteraction {
public:
    const MainGame::IEntityData* Data() const override {
        // Without data of its own the prop reports what its base class reports, so only tests that
        // set `data` control it.
        return data ? data.get() : EnvironmentInteraction::Data();
    }
    std::shared_ptr<const MainGame::IEntityData> data;
    int used = 0;

protected:
    void OnInteract(Player&) override { ++used; }
};

// The player rig with a real player facade, a view camera looking along +Z from (20, 1, 0), a sensor
// and an interactor polling every 150 ms (tests/content/assets/Game/PlayerDataInstaller.json: ray 2.5).
class InteractionTest : public ::testing::Test {
protected:
    InteractionTest() {
        // The asset types must be registered before LoadAsset asks for them below, and the
        // installer must run before PlayerData can be resolved.
        RegisterInteractionContent();
        engine::Content::RegisterAsset<MainGame::EntityData, MainGame::IEntityData>("EntityData");
        engine::Content::RegisterAsset<MainGame::Data::Scenes::PlayerDataInstaller>("PlayerDataInstaller");
        container.Install<MainGame::Data::Scenes::PlayerDataInstaller>(
            *engine::Content::LoadAsset<MainGame::Data::Scenes::PlayerDataInstaller>(
                "Game/PlayerDataInstaller"));
        data = container.Resolve<MainGame::Data::Characters::PlayerData>();

        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<Player>(input, *rig.bindings, inventory, nullptr, *shake, sound, phrases);
        auto& view = scene.CreateGameObject("View");
        view.SetTag("MainCamera");
        view.transform().SetPosition({20, 1, 0});
        view.AddComponent<engine::Camera>();
        sensor = &scene.CreateGameObject("Sensor").AddComponent<InteractableSensor>();
        // Only constructed here. Polling starts when a test calls Initialize, so props can be
        // placed before or after that.
        interactor = std::make_unique<Interactor>(*sensor, *data);
        interactor->OnGetInSight.Subscribe([this](IInteractable& i) { events.push_back("in " + Name(i)); });
        interactor->OnGetOutSight.Subscribe([this](IInteractable& i) { events.push_back("out " + Name(i)); });
        interactor->OnInteractableUpdated.Subscribe(
            [this](IInteractable& i) { events.push_back("upd " + Name(i)); });
    }
    ~InteractionTest() override {
        // The interactor and the player are shut down while the scene, the sensor and the services
        // they refer to still exist.
        interactor->Dispose();
        player->Dispose();
        // The time scale is global. Without this, a test that ended at scale 0 would leave the
        // clock stopped for the tests after it.
        engine::Time::SetTimeScale(1);
    }

    // Casting to a reference throws std::bad_cast if the target is not a component, so a wrong
    // type fails loudly instead of giving an empty name.
    static std::string Name(IInteractable& i) { return dynamic_cast<engine::Component&>(i).name(); }

    // A prop with a 1 m box `distance` ahead of the camera, on `layer`, reported by the sensor.
    Prop& AddProp(const std::string& name, float distance, const std::string& layer = "Interaction",
                  bool trigger = false) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition({20, 1, distance});
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(trigger);
        auto& prop = object.AddComponent<Prop>();
        if (layer == "Interaction") {
            prop.Construct();  // moves it to "InteractionView"
            // Construct has changed the layer, so the requested one is put back. Props on other
            // layers skip Construct here and simply keep the layer they were given.
            object.SetLayer(engine::LayerMask::NameToLayer(layer));
        }
        // Reported to the sensor directly, so the prop is a candidate whatever its distance, and
        // only the ray decides if it becomes the target.
        sensor->OnTriggerEnter(box);
        return prop;
    }
    // Slightly longer than the 150 ms interval, so the next poll falls due within the step.
    void Poll() { rig.StepSeconds(0.16); }

    // Declared first and therefore destroyed last, after the interactor and the player that refer
    // to objects in its scene.
    hush_test::PlayerRig rig;
    engine::Container container;
    std::shared_ptr<MainGame::Data::Characters::PlayerData> data;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    NoInventory inventory;
    NoSound sound;
    NoPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<Player> player;
    InteractableSensor* sensor = nullptr;
    // Held by pointer so that a test can replace it with a fresh one.
    std::unique_ptr<Interactor> interactor;
    std::vector<std::string> events;
};

TEST_F(InteractionTest, RayTargetsOnlyInteractionLayersAndSeesThroughExcludedOnes) {
    struct Case {
        std::string blocker;  // the layer of a trigger or solid box in front, "" for none
        bool trigger;
        std::string target;  // the layer of the prop behind
        bool targeted;
    };
    // The prop's box is centred at 2 m with its front face at 1.5 m, inside the 2.5 m ray. The
    // blocker, 0.2 m thick and centred at 1 m, is always met first, so its layer alone decides if
    // the ray goes on.
    const std::vector<Case> cases = {
        {"", false, "Interaction", true},
        {"", false, "InteractionView", true},
        {"", false, "Default", false},
        {"", false, "Ignore Raycast", false},
        {"Default", false, "Interaction", false},  // a wall hides it
        {"Door", true, "Interaction", false},      // a trigger on a blocking layer catches the ray
        {"Player", false, "Interaction", true},    // excluded layers are transparent
        {"KnockTrigger", true, "Interaction", true},
        {"Ignore Raycast", false, "Interaction", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocker + " / " + c.target);
        auto& prop = AddProp("Target", 2, c.target);
        if (c.target == "InteractionView") prop.Construct();
        engine::GameObject* blocker = nullptr;
        if (!c.blocker.empty()) {
            blocker = &rig.scenes.ActiveScene().CreateGameObject("Blocker");
            blocker->transform().SetPosition({20, 1, 1});
            blocker->transform().SetLocalScale({1, 1, 0.2f});
            blocker->SetLayer(engine::LayerMask::NameToLayer(c.blocker));
            blocker->AddComponent<engine::BoxCollider>().SetIsTrigger(c.trigger);
        }
        // Makes physics take over the new positions before the ray is cast; otherwise it could
        // test boxes at their old places.
        engine::Physics::SyncTransforms();
        interactor->Initialize();
        // No time passes after Initialize, so the first look happens within it. Comparing the
        // match with the expected flag checks the untargeted rows too.
        EXPECT_EQ(interactor->AvailableTarget() == &prop, c.targeted);
        interactor->Dispose();
        // The new interactor does not carry the fixture's event subscriptions, so `events` stays
        // out of this test.
        interactor = std::make_unique<Interactor>(*sensor, *data);
        // The prop leaves the sensor and both boxes are switched off, so nothing from this case
        // can be picked or block the ray in the next.
        sensor->OnTriggerExit(*prop.GetComponent<engine::Collider>());
        prop.gameObject().SetActive(false);
        if (blocker) blocker->SetActive(false);
    }
}

TEST_F(InteractionTest, KeepsTargetWhileVisibleReportsChangesAndInteractsOnlyWhenAvailable) {
    auto& a = AddProp("A", 2);
    auto door = engine::Content::LoadAsset<MainGame::IEntityData>("Entities/Door");
    a.data = door;
    engine::Physics::SyncTransforms();
    std::string seenId;
    // Reads the data inside the callback, which shows that the target's data can already be used
    // when the event is raised. Missing data becomes an empty id.
    interactor->OnGetInSight.Subscribe([&](IInteractable& i) { seenId = i.Data() ? i.Data()->Id() : ""; });
    interactor->Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"in A"}));
    EXPECT_EQ(seenId, "farm-door");

    EXPECT_TRUE(interactor->TryInteract(*player));
    EXPECT_EQ(a.used, 1);

    // Unavailable but still visible: kept, reported as updated, not usable.
    a.SetIsAvailable(false);
    a.TrySetVisible(true);  // refused: visibility follows availability
    EXPECT_FALSE(a.IsVisible());
    // Put back by hand so that the ray can still hit A. The loss of the target then comes from its
    // flags and not from its layer.
    a.gameObject().SetLayer(engine::LayerMask::NameToLayer("Interaction"));
    Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"in A", "out A"})) << "neither available nor visible";
    EXPECT_FALSE(interactor->TryInteract(*player));

    a.SetIsAvailable(true);
    a.gameObject().SetLayer(engine::LayerMask::NameToLayer("Interaction"));
    Poll();
    // The same object with other data gives "upd A" and not an out and in pair, so listeners can
    // refresh what they show without losing the target.
    a.data = engine::Content::LoadAsset<MainGame::IEntityData>("Entities/Lamp");
    Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"in A", "out A", "in A", "upd A"}));

    // Looking from A to B raises OnGetInSight(B) only; leaving the sensor drops B at once.
    auto& b = AddProp("B", 1.5f);
    engine::Physics::SyncTransforms();
    Poll();
    EXPECT_EQ(events.back(), "in B");
    // Four events came before, so a total of five means that "in B" was the only one added and no
    // "out A" was raised.
    EXPECT_EQ(events.size(), 5u);
    sensor->OnTriggerExit(*b.GetComponent<engine::Collider>());
    EXPECT_EQ(events.size(), 5u) << "A is still inside";
    // With A gone the sensor is empty, and B is dropped inside this call without waiting for a
    // poll. While A was inside, the exit of B alone had not ended its targeting.
    sensor->OnTriggerExit(*a.GetComponent<engine::Collider>());
    EXPECT_EQ(events.back(), "out B");
    EXPECT_EQ(interactor->AvailableTarget(), nullptr);
    EXPECT_FALSE(interactor->TryInteract(*player));
}

TEST_F(InteractionTest, PollingStandsStillAtTimeScaleZero) {
    interactor->Initialize();
    auto& a = AddProp("A", 2);
    engine::Physics::SyncTransforms();
    engine::Time::SetTimeScale(0);
    // Several polling intervals' worth of steps, yet nothing is found: the interval follows scaled
    // time, which stands still at 0.
    rig.StepSeconds(1);
    EXPECT_TRUE(events.empty());
    engine::Time::SetTimeScale(1);
    Poll();
    EXPECT_EQ(interactor->AvailableTarget(), &a);
    interactor->SetIsActive(true);  // drops the target even without a change
    // The "out A" comes from SetIsActive itself, as no step follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"in A", "out A"}));
}

TEST(DisposeInteractionTest, OneShotUseMovesToDisposedAndRaisesOnDisposedOnce) {
    hush_test::PlayerRig rig;  // a scene and a player to act
    auto& object = rig.scenes.ActiveScene().CreateGameObject("Chest");
    auto condition = std::make_shared<AlwaysDispose>();
    auto& chest = object.AddComponent<DisposeFakeInteraction>(MainGame::Events::EventList{}, condition);
    chest.Construct();
    EXPECT_EQ(object.layer(), engine::LayerMask::NameToLayer("InteractionView"));
    int disposed = 0;
    std::vector<DisposableState> changes;
    Extensions::Event::EnvironmentDisposableSubscribtion subscription(chest, [&] { ++disposed; });
    // Change events and the disposal callback are recorded apart, because the two ways of reaching
    // Disposed raise different ones.
    chest.OnChangeState().Subscribe([&](DisposableState s) { changes.push_back(s); });

    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    NoInventory inventory;
    NoSound sound;
    NoPhrases phrases;
    auto& shake =
        rig.scenes.ActiveScene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
    Player player(input, *rig.bindings, inventory, nullptr, shake, sound, phrases);

    condition->answer = false;
    // Three uses in a row: the first is refused by the condition, the second disposes the chest,
    // and the third finds it used up. That is why the callback count is exactly 1.
    chest.Interact(player);
    EXPECT_FALSE(chest.IsDisposed()) << "a condition that says no leaves it usable";
    condition->answer = true;
    chest.Interact(player);
    chest.Interact(player);
    EXPECT_EQ(chest.StateTitle(), DisposableState::Disposed);
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(changes.empty()) << "Dispose does not raise OnChangeState";
    EXPECT_FALSE(chest.IsAvailable());
    EXPECT_EQ(object.layer(), engine::LayerMask::NameToLayer("Ignore Raycast"));

    subscription.Unsubscribe();
    // Neither the earlier disposal nor this repeated call adds to the count once the subscription
    // is gone.
    chest.Dispose();
    EXPECT_EQ(disposed, 1);

    // A restore: the state first, availability only once Initialize runs.
    chest.MoveToState(DisposableState::Available);
    chest.Initialize();
    chest.MoveToState(DisposableState::Disposed);
    // The state is already Disposed here but availability has not followed yet, so code that
    // restores a saved state must call Initialize after MoveToState.
    EXPECT_TRUE(chest.IsAvailable());
    chest.Initialize();
    EXPECT_FALSE(chest.IsAvailable());
    // Only the two MoveToState calls appear. The disposal by use left no entry, and neither did
    // the calls to Initialize.
    EXPECT_EQ(changes, (std::vector<DisposableState>{DisposableState::Available, DisposableState::Disposed}));
    player.Dispose();
}

}  // namespace
