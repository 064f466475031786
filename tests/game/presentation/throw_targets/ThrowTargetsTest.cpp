// Targets that thrown objects use up, built in code: the hive dropped and its bees' run restarted by later
// hits, the weak fence broken once and stood up again, the vent knocked out, the collectable knocked loose;
// each restored from its saved state without replaying the hit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/death/DeathZone.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/environment/BoxExpansion.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/contact/ItemTrigger.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/game_state/data/PhraseData.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Item.h"
#include "game/items/collectables/CollectableItem.h"
#include "game/items/collectables/CollectablesContent.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/audio/PhraseBehaviour.h"
#include "game/presentation/audio/PlayPhrase.h"
#include "game/presentation/throw_targets/Hive.h"
#include "game/presentation/throw_targets/HiveContact.h"
#include "game/presentation/throw_targets/PushCollectable.h"
#include "game/presentation/throw_targets/ThrowContact.h"
#include "game/presentation/throw_targets/VentDrop.h"
#include "game/presentation/throw_targets/WeakFence.h"
#include "support/RecordEvent.h"
#include "support/World.h"

namespace throw_targets_test {

using MainGame::Interaction::DisposableState;
using ::testing::ElementsAre;

// A thrown object: what the triggers and the fence look for.
class Stone final : public engine::Behaviour, public MainGame::Interaction::IThrowable {
public:
    HUSH_CLONABLE(Stone)
    Stone() = default;
    Stone(const Stone& other) : ILanding(other), engine::Behaviour(other), IThrowable(other) {}
    [[nodiscard]] float Force() const override { return 1; }
    void Throw(const engine::Vector3&) override {}
    void ChangeForce(float) override {}
};

// Stands in for the phrase player: instead of playing sound it notes each request as
// message@priority and reports success. A phrase "bees" asked for with priority 3 becomes
// "bees@3", so one expectation checks what was asked for, how urgently and how many times.
class CountingPhrases final : public MainGame::UI::IPhrasePlayer {
public:
    bool TryPlay(const MainGame::Data::Phrases::PhraseData& phrase, int priority) override {
        played.push_back(phrase.Message() + "@" + std::to_string(priority));
        return true;
    }
    void StopPhrase() override {}
    std::vector<std::string> played;
};

// Wraps one recording event in a list, the form in which the targets take their events. Running
// the list leaves the name in the trace, which lets a test check both that a target fired and in
// what order.
MainGame::Events::EventList RecordList(std::vector<std::string>& trace, const std::string& name) {
    return {std::make_shared<hush_test::RecordEvent>(trace, name)};
}

// Layers are compared by name, so the expectations don't depend on how the names are mapped to
// numbers.
std::string LayerOf(const engine::GameObject& object) {
    return engine::LayerMask::LayerToName(object.layer());
}

// Gives each test its own world, traces and stone. The targets under test are built by the tests
// themselves, mostly by raising trigger events directly instead of simulating a flight.
class MoversAndTargets : public ::testing::Test {
protected:
    // Physics settings are global to the process, so they are put back to their defaults both here
    // and in the destructor; otherwise one test's settings would reach the next. The content root
    // must be set before a test names a clip or loads a template.
    MoversAndTargets() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Audio::RegisterContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        stone = &Object("Stone").AddComponent<Stone>();
    }
    ~MoversAndTargets() override { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& object = world.Scene().CreateGameObject(name);
        if (parent) object.transform().SetParent(&parent->transform(), false);
        return object;
    }
    MainGame::AntagonistBrain::Stun::ProjectileTrigger& ProjectileTrigger(engine::GameObject& object) {
        return object.AddComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>();
    }
    // Adds a small box and a body without gravity. With gravity off, any speed a test measures
    // comes from the push of the target, and a velocity set to zero can later be compared exactly.
    engine::Rigidbody& Body(engine::GameObject& object, bool kinematic) {
        object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetIsKinematic(kinematic);
        return body;
    }
    MainGame::Events::EventList Record(const std::string& name) {
        return throw_targets_test::RecordList(trace, name);
    }

    // Members are destroyed in reverse order, so both traces are gone before the world is. An
    // object that may still write to a trace while it is torn down has to be destroyed inside the
    // test, as HiveRig and the cutscene test do.
    hush_test::World world;
    std::vector<std::string> trace;
    hush_test::RecordingAnimation::Trace animations;
    // Not owned: the component belongs to its object in the scene. It starts without a collider,
    // so tests that pass it to OnTriggerEnter add one first.
    Stone* stone = nullptr;
};

// A hanging hive: its contact waits a 2 s phrase, then the zone swells over 1 s, holds 1 s, shrinks over 1 s.
class HiveRig {
public:
    // Builds the hive and everything its contact refers to, from the inside out: the parts first,
    // then the hive, and the contact last because it takes pointers to all of them. The aura goes
    // to both the hive and the contact.
    HiveRig(hush_test::World& world, std::vector<std::string>& trace,
            hush_test::RecordingAnimation::Trace& animations)
        : _world(world) {
        auto make = [&](const std::string& name) -> engine::GameObject& {
            return world.Scene().CreateGameObject(name);
        };
        auto& hiveObject = make("Hive");
        aura = &make("Aura");
        particles = &make("Particles");
        obstacle = &make("Obstacle");
        dangerZone = &make("DangerZone").AddComponent<MainGame::DeathZone>();
        zone = &make("Zone").AddComponent<engine::BoxCollider>();
        zone->SetIsTrigger(true);
        auto& swollen = make("Swollen").AddComponent<engine::BoxCollider>();
        swollen.SetCenter({0, 1, 0});
        swollen.SetSize({4, 4, 4});
        // This box only supplies the centre and size the zone grows to, here (0, 1, 0) and 4 on
        // each side. Disabled, it takes no part in collisions itself.
        swollen.SetEnabled(false);
        expansion = &make("Swell").AddComponent<MainGame::Environment::BoxExpansion>(
            MainGame::Environment::BoxExpansion::Settings{zone, &swollen, 1, 1, 1});
        hive = &hiveObject.AddComponent<MainGame::Interaction::Hive>(MainGame::Interaction::Hive::Parts{
            aura, particles, obstacle, dangerZone, RecordList(trace, "kill start"),
            RecordList(trace, "kill end")});
        hive->Construct();
        body = &hiveObject.AddComponent<engine::Rigidbody>();
        // Kinematic means the hive hangs still. A drop shows as this flag being cleared, which the
        // tests check instead of following the fall.
        body->SetIsKinematic(true);
        trigger = &hiveObject.AddComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>();
        // The 3 is the priority that comes out in the recorded phrase as "bees@3".
        auto& speaker = make("Hero").AddComponent<MainGame::Audio::PhraseBehaviour>(3);
        speaker.Construct(phrases);
        startAnimation = &make("BeesStart").AddComponent<hush_test::RecordingAnimation>();
        // The tag prefixes what this animation records, giving entries such as "bees:start" and
        // "bees:play". The second animation uses "calm", so the shared trace shows which of the
        // two ran and when.
        startAnimation->Record("bees", animations);
        endAnimation = &make("BeesEnd").AddComponent<hush_test::RecordingAnimation>();
        endAnimation->Record("calm", animations);
        contact = &hiveObject.AddComponent<MainGame::Interaction::HiveContact>(
            MainGame::Interaction::HiveContact::Parts{
                hive, trigger, body, expansion,
                std::make_shared<MainGame::Events::PlayPhrase>(
                    &speaker,
                    std::make_shared<MainGame::Data::Phrases::PhraseData>("Sounds/Clips/BeesPhrase", "bees")),
                startAnimation, endAnimation, aura, RecordList(trace, "contact")});
        // The handler captures this, so the rig has to stay where it was built while the contact
        // can still raise the event. The count separates a real hit, which announces the disposal,
        // from a restore, which doesn't.
        contact->OnDisposed().Subscribe([this] { ++disposed; });
    }
    ~HiveRig() {
        // The animations write to the test's trace: gone before it is.
        engine::Destroy(startAnimation->gameObject());
        engine::Destroy(endAnimation->gameObject());
        // Steps once so that the destruction requested above is carried out now. The rig is local
        // to the test body, so the fixture's traces still exist at this point.
        _world.Step();
    }

    // Raises the trigger's event by hand. No collider, layer or flight is involved, so the moment
    // of the hit is exact and the timings in the tests can be worked out from it.
    void Hit(Stone& stone) { trigger->OnProjectileEnter.Invoke(stone); }
    // Counts the log lines that are exactly "EXPANDED", adding each comparison as 0 or 1. It reads
    // the log of the whole world, not of one rig.
    [[nodiscard]] int Expanded() const {
        int count = 0;
        for (const auto& line : _world.Log()) count += line == "EXPANDED";
        return count;
    }

    std::shared_ptr<CountingPhrases> phrases = std::make_shared<CountingPhrases>();
    engine::GameObject* aura = nullptr;
    engine::GameObject* particles = nullptr;
    engine::GameObject* obstacle = nullptr;
    MainGame::DeathZone* dangerZone = nullptr;
    engine::BoxCollider* zone = nullptr;
    MainGame::Environment::BoxExpansion* expansion = nullptr;
    MainGame::Interaction::Hive* hive = nullptr;
    engine::Rigidbody* body = nullptr;
    MainGame::AntagonistBrain::Stun::ProjectileTrigger* trigger = nullptr;
    hush_test::RecordingAnimation* startAnimation = nullptr;
    hush_test::RecordingAnimation* endAnimation = nullptr;
    MainGame::Interaction::HiveContact* contact = nullptr;
    int disposed = 0;

private:
    hush_test::World& _world;
};

// Separates what happens once from what happens on each hit. The contact event, the fall and the
// disposal belong to the first hit alone, while the phrase and the swell start over with each one.
TEST_F(MoversAndTargets, AHitDropsTheHiveOnceAndEachHitWhileTheHiveStandsRestartsThePhraseAndTheSwell) {
    HiveRig rig(world, trace, animations);
    rig.Hit(*stone);
    EXPECT_THAT(trace, ElementsAre("contact"));
    EXPECT_FALSE(rig.body->isKinematic()) << "the hive falls";
    EXPECT_TRUE(rig.hive->IsDropped());
    EXPECT_FALSE(rig.aura->activeSelf());
    EXPECT_TRUE(rig.contact->IsDisposed());
    EXPECT_EQ(rig.disposed, 1);
    EXPECT_THAT(rig.phrases->played, ElementsAre("bees@3"));

    // The first hit comes at 0 s, so its wait would end at 2 s. At 1.5 s nothing may have moved
    // yet.
    world.StepSeconds(1.5);
    EXPECT_TRUE(animations.empty()) << "waiting out the 2 s phrase";
    rig.Hit(*stone);  // a second stone while the bees stir: the run starts over
    EXPECT_THAT(trace, ElementsAre("contact")) << "dropped once";
    EXPECT_EQ(rig.disposed, 1);
    EXPECT_THAT(rig.phrases->played, ElementsAre("bees@3", "bees@3"));
    // Now at 2.5 s. The first wait would have ended at 2 s, while the second, started at 1.5 s,
    // lasts until 3.5 s. An empty trace here therefore proves that the first run was cancelled and
    // didn't carry on beside the second.
    world.StepSeconds(1.0);
    EXPECT_TRUE(animations.empty()) << "the first run's wait was cancelled";
    // Now at 4 s, half a second into the swell that began at 3.5 s. The zone is on its way from 1
    // to 4, so a size above 1.5 shows growth without fixing the exact curve.
    world.StepSeconds(1.5);
    EXPECT_THAT(animations, ElementsAre("bees:start", "bees:play"));
    EXPECT_GT(rig.zone->size().x, 1.5f) << "swelling";

    // Now at 7 s. Growing, holding and shrinking take 3 s from 3.5 s, so the run ended at 6.5 s. A
    // single "EXPANDED" confirms that only the restarted run got that far.
    world.StepSeconds(3);
    EXPECT_EQ(rig.Expanded(), 1);
    EXPECT_THAT(animations, ElementsAre("bees:start", "bees:play", "calm:start", "calm:play"));
    // Compared exactly: the shrink has to end on the starting values themselves, or repeated
    // swells would slowly change the zone.
    EXPECT_EQ(rig.zone->size(), (engine::Vector3{1, 1, 1})) << "back to its size at the start";
    EXPECT_EQ(rig.zone->center(), (engine::Vector3{0, 0, 0}));
}

// The contact and the hive keep separate saved states. A used contact means the hive has fallen
// but its bees may still be there; a used hive means the bees are gone too. The test restores the
// first and then the second on the same rig.
TEST_F(MoversAndTargets, AHiveLoadedAsDroppedHangsLooseWithoutPhraseOrSwellAndAUsedHiveStaysQuiet) {
    HiveRig rig(world, trace, animations);
    // A load is imitated in two calls: MoveToState sets the saved state and Initialize then brings
    // the scene in line with it. The other restore tests use the same pair in the same order.
    rig.contact->MoveToState(DisposableState::Disposed);
    rig.contact->Initialize();
    EXPECT_FALSE(rig.body->isKinematic());
    EXPECT_TRUE(rig.hive->IsDropped());
    EXPECT_FALSE(rig.aura->activeSelf());
    // Five seconds cover the 2 s phrase and the 3 s of swelling, holding and shrinking, so a run
    // started by mistake would have shown itself by now.
    world.StepSeconds(5);
    EXPECT_TRUE(rig.phrases->played.empty());
    EXPECT_EQ(rig.Expanded(), 0);
    // A restore must not announce the disposal, or listeners would react to a hit that happened in
    // an earlier session.
    EXPECT_EQ(rig.disposed, 0);

    rig.hive->MoveToState(DisposableState::Disposed);
    rig.hive->Initialize();
    EXPECT_FALSE(rig.hive->IsAvailable());
    EXPECT_FALSE(rig.particles->activeSelf());
    EXPECT_FALSE(rig.obstacle->activeSelf());
    EXPECT_FALSE(rig.dangerZone->gameObject().activeSelf());
    // The event still reaches the contact, so the silence that follows comes from the hive's state
    // and not from a missing trigger. The trace is also empty, which means that neither restore
    // ran the contact or kill events.
    rig.Hit(*stone);
    world.StepSeconds(5);
    EXPECT_TRUE(rig.phrases->played.empty()) << "the bees of a used-up hive are gone";
    EXPECT_TRUE(trace.empty());
}

// KillBees works in two halves around the cutscene. The danger zone and the obstacle go before it,
// and the aura and the particles only after it, so the swarm stays visible while the scene plays.
TEST_F(MoversAndTargets, KillingTheBeesClearsTheWayBeforeTheCutsceneAndTheSwarmAfterIt) {
    HiveRig rig(world, trace, animations);
    auto& smokeObject = Object("Smoke");
    auto& smoke = smokeObject.AddComponent<hush_test::RecordingAnimation>();
    smoke.Record("smoke", animations);
    auto& cutscene = smokeObject.AddComponent<MainGame::Cutscenes::CutScenePlayer>();
    cutscene.Animation = &smoke;
    cutscene.Construct(std::make_shared<MainGame::HidePlayer>(),
                       std::make_shared<MainGame::ContinuousControl>());

    // Forget lets the task run on without being awaited. The checks below come before any step of
    // the world, so the first half has to be done by the time the call returns.
    rig.hive->KillBees(cutscene).Forget();
    EXPECT_THAT(trace, ElementsAre("kill start"));
    EXPECT_FALSE(rig.dangerZone->gameObject().activeSelf());
    EXPECT_FALSE(rig.obstacle->activeSelf());
    EXPECT_TRUE(rig.aura->activeSelf()) << "the bees stay for the cutscene";
    world.StepSeconds(1);
    // The cutscene waits for this animation, and ending it by hand chooses the moment. The steps
    // after it give the waiting task time to resume and run its second half.
    smoke.Finish();
    world.Step(2);
    EXPECT_FALSE(rig.aura->activeSelf());
    EXPECT_FALSE(rig.particles->activeSelf());
    EXPECT_THAT(trace, ElementsAre("kill start", "kill end"));
    // The smoke animation records into the fixture's trace, which dies before the world. It is
    // destroyed here, and one step carries that out while the trace still exists.
    engine::Destroy(smokeObject);
    world.Step();
}

// The fence faces +x; its planks go along the world's +z all the same.
TEST_F(MoversAndTargets, AFenceBreaksOnceAlongWorldForwardAndStandsAgainAtItsRecordedPoses) {
    auto& fenceObject = Object("Fence");
    fenceObject.transform().SetEulerAngles({0, 90, 0});
    fenceObject.SetLayer(engine::LayerMask::NameToLayer("Interaction"));
    std::vector<MainGame::Interaction::RigidbodyPosition> planks;
    std::vector<engine::Vector3> starts = {{0, 1, 0}, {0, 2, 0}};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        auto& plank = Object("Plank" + std::to_string(i), &fenceObject);
        // Set after parenting, in world space, so the fence's quarter turn doesn't shift the plank
        // and starts can be compared with world positions later.
        plank.transform().SetPosition(starts[i]);
        auto& broken = Object("Broken" + std::to_string(i));
        // The broken pose differs from the standing one in both place and rotation, so a restored
        // plank can't be mistaken for one that was never moved.
        broken.transform().SetPositionAndRotation({float(i), 0, 3}, engine::Rotation::Euler(90, 0, 0));
        planks.push_back({&Body(plank, true), &broken.transform()});
    }
    auto& fence = fenceObject.AddComponent<MainGame::Interaction::WeakFence>(10.0f, planks, Record("break"));
    fence.Construct();
    auto& rock = Object("Rock").AddComponent<engine::SphereCollider>();
    // The trigger message is sent through the base class, so no real overlap has to be arranged
    // between the fence and what hits it.
    engine::Behaviour& messages = fence;

    messages.OnTriggerEnter(rock);
    EXPECT_TRUE(trace.empty()) << "not a thrown object";
    // The collider sits on the same object as Stone, which is how the fence recognises a thrown
    // object. The rock has a collider but nothing throwable beside it, so it is ignored.
    messages.OnTriggerEnter(stone->gameObject().AddComponent<engine::SphereCollider>());
    EXPECT_THAT(trace, ElementsAre("break"));
    EXPECT_TRUE(fence.IsDisposed());
    EXPECT_EQ(LayerOf(fenceObject), "Ignore Raycast");
    // The push only shows as velocity once physics has run. The fence is turned to face +x, so a
    // push along its own forward would appear in x; speed in z with x near zero shows the world's
    // direction.
    world.Step(3);
    for (const auto& plank : planks) {
        EXPECT_FALSE(plank.Body->isKinematic());
        EXPECT_GT(plank.Body->velocity().z, 0.01f);
        EXPECT_NEAR(plank.Body->velocity().x, 0, 1e-4f);
    }
    messages.OnTriggerEnter(*stone->gameObject().GetComponent<engine::SphereCollider>());
    EXPECT_THAT(trace, ElementsAre("break")) << "broken once";

    // Going back to Available undoes the break: the layer is restored, the bodies are kinematic
    // again and the planks, which have moved for three steps, return to their standing poses.
    fence.MoveToState(DisposableState::Available);
    EXPECT_EQ(LayerOf(fenceObject), "Interaction");
    for (std::size_t i = 0; i < planks.size(); ++i) {
        EXPECT_TRUE(planks[i].Body->isKinematic());
        EXPECT_LT(engine::Vector::Distance(planks[i].Body->transform().position(), starts[i]), 1e-4f);
    }

    // Read before the restore because the check is that the value doesn't change, whatever it is.
    const bool available = fence.IsAvailable();
    fence.MoveToState(DisposableState::Disposed);
    fence.Initialize();
    EXPECT_EQ(fence.IsAvailable(), available) << "a restore leaves the availability";
    EXPECT_EQ(LayerOf(fenceObject), "Ignore Raycast");
    // Checked without stepping the world. The planks are loose again after the restore, so letting
    // physics run first could carry them away from the poses they were just given.
    for (const auto& plank : planks) {
        EXPECT_FALSE(plank.Body->isKinematic());
        EXPECT_LT(engine::Vector::Distance(plank.Body->transform().position(), plank.Position->position()),
                  1e-4f);
        EXPECT_LT(engine::Rotation::Angle(plank.Body->transform().rotation(), plank.Position->rotation()),
                  0.1f);
    }
    EXPECT_THAT(trace, ElementsAre("break")) << "a restore replays nothing";
}

TEST_F(MoversAndTargets, AVentKnockedOutByAnItemDropsOnceAndARestoredVentIsBrokenWithoutItsClip) {
    // Builds a complete vent whose object names and event name start with the given name. Two
    // vents can then share one trace: "Vent dropped" and "Saved dropped" tell them apart. The
    // returned pointers stay valid after the lambda because the scene owns the objects.
    auto build = [this](const std::string& name) {
        auto& vent = Object(name);
        auto& hit = Object(name + "Hit");
        auto& trigger = hit.AddComponent<MainGame::AntagonistBrain::Stun::ItemTrigger>();
        auto& rotator = Object(name + "Rotator").AddComponent<engine::ClipAnimation>();
        // The clip's name has to match the "Break" passed to the vent below, since the vent plays
        // it by name.
        rotator.AddClip({"Break", 1});
        auto& grille = Object(name + "Grille");
        auto& block = Object(name + "Block");
        auto& note = Object(name + "Note");
        auto& drop = vent.AddComponent<
            MainGame::Interaction::VentDrop>(MainGame::Interaction::VentDrop::Parts{
            &trigger, &block, &note, &rotator, "Break", {&Body(grille, true)}, Record(name + " dropped")});
        return std::tuple{&drop, &trigger, &rotator, grille.GetComponent<engine::Rigidbody>(), &block, &note};
    };
    auto [vent, trigger, rotator, grille, block, note] = build("Vent");
    auto& item = Object("Can").AddComponent<MainGame::Items::Item>();

    trigger->OnItemEnter.Invoke(item);
    EXPECT_TRUE(vent->IsDisposed());
    EXPECT_THAT(trace, ElementsAre("Vent dropped"));
    EXPECT_TRUE(rotator->IsPlaying("Break"));
    EXPECT_FALSE(trigger->gameObject().activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FALSE(note->activeSelf());
    EXPECT_FALSE(grille->isKinematic());
    EXPECT_EQ(LayerOf(vent->gameObject()), "Ignore Raycast");
    // The trigger's object is already inactive, but raising the event by hand gets past that. The
    // vent itself therefore has to ignore a second hit.
    trigger->OnItemEnter.Invoke(item);
    EXPECT_THAT(trace, ElementsAre("Vent dropped")) << "a dropped vent does nothing";

    auto [restored, restoredTrigger, restoredRotator, restoredGrille, restoredBlock, restoredNote] =
        build("Saved");
    // The second vent was never hit. It must end up looking like the first, with the trigger,
    // block and note off and the grille loose, but with its clip not playing and no "Saved
    // dropped" in the trace.
    restored->MoveToState(DisposableState::Disposed);
    restored->Initialize();
    EXPECT_FALSE(restoredTrigger->gameObject().activeSelf());
    EXPECT_FALSE(restoredBlock->activeSelf());
    EXPECT_FALSE(restoredNote->activeSelf());
    EXPECT_FALSE(restoredGrille->isKinematic());
    EXPECT_FALSE(restoredRotator->isPlaying());
    EXPECT_THAT(trace, ElementsAre("Vent dropped"));
}

TEST_F(MoversAndTargets, ACollectableIsKnockedLooseByTheFirstThrowOnly) {
    auto& mockup = Object("TrinketMockup");
    auto& trinket = Object("Trinket");
    trinket.transform().SetPosition({0, 1, 0});
    auto& body = Body(trinket, false);
    auto& original = trinket.AddComponent<MainGame::Items::CollectableItem>();
    // At first the mockup is shown and the real trinket is hidden. The first throw swaps the two
    // and pushes the trinket.
    trinket.SetActive(false);
    auto& floor = Object("Floor").transform();
    // At the same height as the trinket and 4 units ahead along z, so the direction between them
    // is purely +z. Any vertical speed would mean that the push was aimed some other way.
    floor.SetPosition({0, 1, 4});
    auto& trigger = ProjectileTrigger(Object("Shelf"));
    auto& push = Object("Push").AddComponent<MainGame::Interaction::PushCollectable>(
        MainGame::Interaction::PushCollectable::Parts{&mockup, &body, &original, &trigger, &floor, 10});

    trigger.OnProjectileEnter.Invoke(*stone);
    EXPECT_TRUE(push.Pushed());
    EXPECT_FALSE(mockup.activeSelf());
    EXPECT_TRUE(trinket.activeSelf());
    world.Step(3);
    EXPECT_GT(body.velocity().z, 0.01f) << "toward the push point";
    EXPECT_NEAR(body.velocity().y, 0, 1e-4f);

    // Puts back what the first throw changed, so a second push would show twice: as speed on the
    // body and as a hidden mockup. With gravity off, the velocity can be expected to stay exactly
    // zero.
    body.SetVelocity({0, 0, 0});
    mockup.SetActive(true);
    trigger.OnProjectileEnter.Invoke(*stone);
    world.Step(3);
    EXPECT_EQ(body.velocity(), (engine::Vector3{0, 0, 0})) << "later throws change nothing";
    EXPECT_TRUE(mockup.activeSelf());
}

// tests/content/templates/throw_targets/Yard.json: every target as a scene writes it.
TEST_F(MoversAndTargets, TargetsReadFromContentAreWiredByTheirFields) {
    // The template refers to components from all these modules, so their kinds have to be
    // registered before it is loaded.
    engine::Physics::RegisterContent();
    engine::RegisterAnimationContent();
    MainGame::RegisterGameStateContent();
    MainGame::Items::RegisterCollectablesContent();
    MainGame::Environment::RegisterEnvironmentContent();
    MainGame::Presentation::RegisterPresentationContent();
    auto& yard = engine::Content::Instantiate(*engine::Content::LoadTemplate("throw_targets/Yard"));
    // Paths are relative to the yard and must exist in the template, since the result is used
    // straight away.
    auto find = [&](const std::string& path) -> engine::GameObject& {
        return yard.transform().Find(path)->gameObject();
    };
    auto phrases = std::make_shared<CountingPhrases>();
    // The phrase player and the fence's setup don't come from the template. They are supplied by
    // hand before the first hit, as the other tests do for objects built in code.
    find("Hero").GetComponent<MainGame::Audio::PhraseBehaviour>()->Construct(phrases);
    find("Fence").GetComponent<MainGame::Interaction::WeakFence>()->Construct();

    find("Hive").GetComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>()->OnProjectileEnter.Invoke(
        *stone);
    EXPECT_TRUE(find("Hive").GetComponent<MainGame::Interaction::Hive>()->IsDropped());
    EXPECT_FALSE(find("Hive/Aura").activeSelf());
    // Priority 2 is the template's own value. HiveRig uses 3, so this entry shows that the field
    // was read from the content.
    EXPECT_THAT(phrases->played, ElementsAre("bees@2"));
    world.StepSeconds(2.5);
    EXPECT_GT(find("Hive/Zone").GetComponent<engine::BoxCollider>()->size().x, 1.5f);

    static_cast<engine::Behaviour&>(*find("Fence").GetComponent<MainGame::Interaction::WeakFence>())
        .OnTriggerEnter(stone->gameObject().AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(find("Fence/Plank").GetComponent<engine::Rigidbody>()->isKinematic());

    auto& item = Object("Can").AddComponent<MainGame::Items::Item>();
    find("Vent/Hit").GetComponent<MainGame::AntagonistBrain::Stun::ItemTrigger>()->OnItemEnter.Invoke(item);
    EXPECT_FALSE(find("Vent/Block").activeSelf());
    // Here the clip animation sits on the vent itself, while the test built in code puts it on a
    // separate object. The vent follows the reference it is given in either layout.
    EXPECT_TRUE(find("Vent").GetComponent<engine::ClipAnimation>()->IsPlaying("Break"));

    find("Shelf")
        .GetComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>()
        ->OnProjectileEnter.Invoke(*stone);
    EXPECT_FALSE(find("Shelf/Mockup").activeSelf());
    EXPECT_TRUE(find("Shelf/Trinket").activeSelf());
}

// The base of the one-shot targets has no kind of its own in the game: a probe shows its order.
class ProbeContact final : public MainGame::Interaction::ThrowContact {
public:
    HUSH_CLONABLE(ProbeContact)
    ProbeContact(engine::Ref<MainGame::AntagonistBrain::Stun::ProjectileTrigger> trigger,
                 std::vector<std::string>& trace)
        : ThrowContact(std::move(trigger)), _trace(&trace) {}
    // A clone writes to the same trace as its source, because only the pointer is copied.
    ProbeContact(const ProbeContact& other) : ThrowContact(other), _trace(other._trace) {}

protected:
    // Records whether the contact already counted as used when the hook ran, which makes the base
    // class's order visible in the trace.
    void OnContact() override { _trace->push_back(IsDisposed() ? "contact after dispose" : "contact"); }
    // Records the layer at the moment of the call, so the test can tell that the layer was changed
    // before this hook and not after it.
    void InitializeDispose() override { _trace->push_back("initialize " + LayerOf(gameObject())); }

private:
    std::vector<std::string>* _trace;
};

// Fixes the order that derived targets rely on: the contact is marked as used, then OnDisposed is
// raised, then OnContact runs. Code in OnContact therefore already sees IsDisposed as true.
TEST_F(MoversAndTargets, AThrowContactIsUsedUpByItsFirstProjectileAndLeavesTheInteractionRay) {
    auto& object = Object("Target");
    object.SetLayer(engine::LayerMask::NameToLayer("Interaction"));
    auto& trigger = ProjectileTrigger(object);
    auto& probe = object.AddComponent<ProbeContact>(&trigger, trace);
    probe.OnDisposed().Subscribe([this] { trace.push_back("disposed"); });

    trigger.OnProjectileEnter.Invoke(*stone);
    // The second projectile must add nothing: the trace holds two entries from the first hit, not
    // four.
    trigger.OnProjectileEnter.Invoke(*stone);
    EXPECT_THAT(trace, ElementsAre("disposed", "contact after dispose"));
    EXPECT_EQ(LayerOf(object), "Ignore Raycast");

    auto& saved = Object("Saved");
    auto& restored = saved.AddComponent<ProbeContact>(&ProjectileTrigger(saved), trace);
    // Drops the entries of the first target, so what follows belongs to the restore alone.
    // InitializeDispose is then the only hook to run, with neither OnContact nor OnDisposed.
    trace.clear();
    restored.MoveToState(DisposableState::Disposed);
    restored.Initialize();
    EXPECT_THAT(trace, ElementsAre("initialize Ignore Raycast"));
}

// Awaits the swell and turns its cancellation into a flag, because a forgotten task can't hand its
// exception to the test. A swell that finishes normally leaves the flag as it was. The swell and
// the flag are held by reference, so both must outlive the coroutine.
engine::Task<> SwellAndNoteCancel(MainGame::Environment::BoxExpansion& swell, engine::CancellationToken token,
                                  bool& cancelled) {
    try {
        co_await swell.Expansion(token);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
}

TEST_F(MoversAndTargets, ACancelledSwellStopsWhereItIsAndEndsItsWaitAsCancelled) {
    auto& zone = Object("Zone").AddComponent<engine::BoxCollider>();
    auto& swollen = Object("Swollen").AddComponent<engine::BoxCollider>();
    swollen.SetSize({3, 3, 3});
    auto& expansion = Object("Swell").AddComponent<MainGame::Environment::BoxExpansion>(
        MainGame::Environment::BoxExpansion::Settings{&zone, &swollen, 1, 1, 1});
    engine::CancellationTokenSource source;
    bool cancelled = false;
    SwellAndNoteCancel(expansion, source.Token(), cancelled).Forget();
    // Half of the 1 s growth from 1 to 3. The bounds of 1.1 and 2.9 below only ask for a size
    // strictly on the way, so they hold whatever the exact curve or step length.
    world.StepSeconds(0.5);
    source.Cancel();
    // Gives the waiting coroutine a step in which to see the cancellation before the flag is read.
    world.Step();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(expansion.IsExpanding());
    const engine::Vector3 stopped = zone.size();
    EXPECT_GT(stopped.x, 1.1f) << "part of the way out";
    EXPECT_LT(stopped.x, 2.9f);
    // Long enough for a whole run of growing, holding and shrinking. An unchanged size means that
    // cancelling neither finishes the swell later nor returns the zone to its start.
    world.StepSeconds(3);
    EXPECT_EQ(zone.size(), stopped);

    expansion.Expansion(source.Token()).Forget();  // already cancelled: nothing
    world.StepSeconds(0.5);
    EXPECT_EQ(zone.size(), stopped);
}

}  // namespace throw_targets_test
