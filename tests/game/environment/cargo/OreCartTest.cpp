// The ore cart: pushes along its track between stops, ore in its spots, the wall it breaks when full, its
// stop kept across scenes and its rolling sounds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/async/Cancellation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/cargo/CargoCart.h"
#include "game/environment/cargo/CargoMovement.h"
#include "game/environment/cargo/CargoSound.h"
#include "game/environment/cargo/CargoStorage.h"
#include "game/game_state/cutscenes/CutScenePlayerContent.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/InteractionContent.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/CharacterInventory.h"
#include "game/items/Item.h"
#include "game/items/ItemsContent.h"
#include "game/items/PositionPreset.h"
#include "game/items/StoragePoint.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace ore_cart_test {

using hush_test::RecordingAnimation;
using MainGame::Interaction::CargoCart;
using MainGame::Interaction::CargoMovement;
using MainGame::Interaction::CargoStorage;
using MainGame::Interaction::DisposableState;
using MainGame::Items::Item;
using MainGame::Items::StoragePoint;
using MainGame::Items::StorageType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Events of the loaded scene and the recording cutscenes append to this one list, so a test can
// check their order against each other. The sink keeps pointing here after a test ends, which is
// why the list is a global and the fixture clears it.
std::vector<std::string> g_trace;

// tests/content/scenes/cargo/OreCart.json beside the walking player with real hands: a track of four stops
// (0, 0.3, 0.6, 1) falling along +Z, a cart with two ore spots, a wall-break and a bump cutscene.
class OreCart : public ::testing::Test {
protected:
    // The content types are registered here because Load reads a scene file that refers to them by
    // name. The player is built by hand, with real hands hung on the camera, since the cart reacts
    // to what is being held.
    OreCart() {
        g_trace.clear();
        engine::Content::RegisterValue<hush_test::TraceEvent, MainGame::Events::IEvent>("TraceEvent");
        hush_test::TraceEvent::sink = &g_trace;
        engine::Content::RegisterComponent<RecordingAnimation>("RecordingAnimation");
        engine::RegisterRenderContent();
        engine::Audio::RegisterContent();
        MainGame::Cutscenes::RegisterCutScenePlayerContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::Interaction::RegisterDoorsContent();
        MainGame::Items::RegisterItemsContent();
        MainGame::Environment::RegisterEnvironmentContent();
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        auto& itemPoint = scene.CreateGameObject("ItemPoint");
        itemPoint.transform().SetParent(rig.camera, false);
        rig.bindings->SetItemPoint(&itemPoint.transform());
        model->Clear();
        hands = std::make_unique<MainGame::Items::CharacterInventory>(
            std::make_shared<MainGame::Items::Backpack>(model), rig.bindings->ItemPoint(),
            rig.bindings->CameraPoint(), playerData);
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, *hands, nullptr, *shake,
                                                               sound, phrases);
        player->Initialize();
    }
    ~OreCart() override {
        // One test freezes time, and the scale is not part of the fixture. Resetting it here keeps
        // the next test running even if that one stops early.
        engine::Time::SetTimeScale(1);
        player->Dispose();
    }

    // Loads the cart scene as a scene of a game whose progress records the cart at `stop` (none: -1).
    void Load(int stop) {
        // The stop has to be in the progress before CargoMovement is constructed with it below.
        // With -1 nothing is stored, and the cart draws a stop of its own.
        if (stop >= 0) {
            auto data = std::make_shared<CargoMovement::PositionData>();
            data->PositionPointIndex = stop;
            progress->SetData(data);
        }
        engine::Content::LoadSceneInto("cargo/OreCart", rig.scenes.ActiveScene());
        // The loaded components get their services by hand. The cart's own Construct comes last,
        // once its spots, storage and movement have theirs.
        for (const char* spot : {"Cart/Spot1", "Cart/Spot2"}) Get<StoragePoint>(spot).Construct(playerData);
        Get<CargoStorage>("Cart").Construct(player);
        Get<CargoMovement>("Cart").Construct(progress);
        Cart().Construct();
        // From here both cutscenes write to the trace under these labels, such as "break:start".
        // They stay in play until a test calls Finish, which lets a test look at the cart in the
        // middle of a cutscene.
        Get<RecordingAnimation>("Break").Record("break", g_trace);
        Get<RecordingAnimation>("Bump").Record("bump", g_trace);
        rig.StepSeconds(0.02);
    }

    template <class T>
    T& Get(const std::string& path) {
        // The path must exist and its object must carry a T. The reference is good only until the
        // scene's objects are destroyed, so tests that load repeatedly fetch it anew.
        return *rig.scenes.ActiveScene().Find(path)->GetComponent<T>();
    }
    CargoCart& Cart() { return Get<CargoCart>("Cart"); }
    CargoMovement& Movement() { return Get<CargoMovement>("Cart"); }
    CargoStorage& Storage() { return Get<CargoStorage>("Cart"); }
    engine::Transform& Model() { return *Movement().CargoModelTransform(); }
    // A child of the cart, found even while hidden.
    bool Shown(const std::string& child) {
        // This reads the child's own switch, so a hidden parent does not change the answer.
        return rig.scenes.ActiveScene().Find("Cart")->transform().Find(child)->gameObject().activeSelf();
    }

    // Builds a complete item without a content file. The preset allows both Hands and Basket and
    // carries a pose for each, because the same ore is picked up by the player and laid into the
    // cart.
    Item& MakeOre(const std::string& name) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition({0, 1, -3});
        auto& body = object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::BoxCollider>();
        auto& item = object.AddComponent<Item>();
        auto preset = std::make_shared<MainGame::Data::Presets::PositionPreset>();
        preset->SetValidTypes(StorageType::Hands | StorageType::Basket);
        for (StorageType type : {StorageType::Hands, StorageType::Basket}) {
            MainGame::Data::Presets::ItemPreset pose;
            pose.StorageType = type;
            preset->SerializePreset(pose);
        }
        item.SetBody(&body);
        item.SetPositionPreset(preset);
        item.SetLayerObjects({&object});
        // Construct comes after the body, the preset and the layer objects are set, so the item
        // starts out with all of them.
        item.Construct();
        return item;
    }
    // Ore laid straight into the first `count` spots.
    void Fill(int count) {
        // The count may be 0 to 2, as there are two spots. A failed ASSERT in the loop ends this
        // helper but not the test that called it.
        const char* spots[] = {"Cart/Spot1", "Cart/Spot2"};
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Get<StoragePoint>(spots[i]).TryReceive(MakeOre("Ore" + std::to_string(i))));
    }
    // The player two metres from the cart model along its forward (front), backward (behind) or right axis.
    void PushFrom(const engine::Vector3& localOffset) {
        // The offset is taken along the model's own axes, so "front" stays the front after the
        // cart has turned with the track. The y part of the argument is not used.
        const engine::Vector3 offset = Model().forward() * localOffset.z + Model().right() * localOffset.x;
        rig.body->SetPosition(Model().position() + offset);
        Cart().Push(*player);
    }
    void PushFromFront() { PushFrom({0, 0, 2}); }
    void PushFromBehind() { PushFrom({0, 0, -2}); }
    // The argument is a place on the track from 0 to 1, not a stop index: stop 1 is 0.3, stop 2 is
    // 0.6 and stop 3 is 1.
    engine::Vector3 StopPosition(float t) { return Get<engine::SmoothPath>("Track").EvaluatePosition(t); }

    // The rig comes first because the fixture's constructor body takes the scene, the camera point
    // and the player's bindings from it.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Items::BackpackModel> model =
        std::make_shared<MainGame::Items::BackpackModel>();
    std::shared_ptr<const MainGame::Data::Characters::PlayerData> playerData =
        std::make_shared<MainGame::Data::Characters::PlayerData>();
    std::unique_ptr<MainGame::Items::CharacterInventory> hands;
    std::shared_ptr<MainGame::Character::Player> player;
    // The store is kept apart from the progress so that a second progress object can be made over
    // the same one, as the test of the saved stop does.
    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store =
        std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    std::shared_ptr<MainGame::Serialization::CrossSceneProgress> progress =
        std::make_shared<MainGame::Serialization::CrossSceneProgress>(store);
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// --- Pushing up ------------------------------------------------------------------------------------------

TEST_F(OreCart, AnEmptyCartPushedFromTheFrontClimbsOneStopUntilTheTop) {
    // Index 0 is the top and 3 the bottom, so climbing lowers the index: this cart goes from 2 to
    // 1 to 0.
    Load(2);
    ExpectNear(Model().position(), StopPosition(0.6f));
    EXPECT_TRUE(Shown("Down") && Shown("Up"));

    PushFromFront();
    EXPECT_EQ(Movement().CurrentPointIndex(), 1) << "the next stop is taken at once";
    EXPECT_TRUE(Movement().IsMove());
    // Cart and storage are both closed for the length of the move, so nothing can be pushed or
    // loaded halfway. The same checks after one second show them open again.
    EXPECT_FALSE(Cart().IsAvailable());
    EXPECT_FALSE(Storage().Available());
    rig.StepSeconds(1);
    EXPECT_FALSE(Movement().IsMove());
    EXPECT_TRUE(Cart().IsAvailable());
    EXPECT_TRUE(Storage().Available());
    ExpectNear(Model().position(), StopPosition(0.3f));
    // For unit vectors a dot product above 0.9999 means that the two directions lie less than
    // about 0.8 degrees apart.
    EXPECT_GT(engine::Vector::Dot(Model().forward(), Get<engine::SmoothPath>("Track").EvaluateTangent(0.3f)),
              0.9999f)
        << "the model has turned along the track";

    PushFromFront();
    rig.StepSeconds(1);
    EXPECT_EQ(Movement().CurrentPointIndex(), 0);
    EXPECT_TRUE(Shown("Down"));
    EXPECT_FALSE(Shown("Up")) << "no way further up from the top";

    // At index 0 there is no stop left to climb to, so the push raises the "invalid" event and
    // starts no move.
    PushFromFront();
    EXPECT_THAT(g_trace, ElementsAre("invalid"));
    EXPECT_FALSE(Movement().IsMove());
}

TEST_F(OreCart, TheCartRefusesALoadedClimbAPushFromTheSideAndAMoveWithoutRate) {
    Load(2);
    // The player stands exactly to the side, neither in front nor behind, and the cart answers
    // with its "default" event.
    PushFrom({2, 0, 0});
    EXPECT_THAT(g_trace, ElementsAre("default"));

    // A single ore is enough to block the climb; the cart need not be full.
    Fill(1);
    PushFromFront();
    EXPECT_THAT(g_trace, ElementsAre("default", "can't move up"));
    EXPECT_THAT(rig.log.Messages(), Contains("Cart no empty"));
    EXPECT_EQ(Movement().CurrentPointIndex(), 2);

    // The ore must go first, or the push would be refused for the load again and the rate would
    // not be reached.
    Get<StoragePoint>("Cart/Spot1").Destroyitem();
    Movement().SetSpeeds(1, 0);
    PushFromFront();
    EXPECT_THAT(rig.log.Messages(), Contains(HasSubstr("has no rate above 0")));
    EXPECT_EQ(Movement().CurrentPointIndex(), 2);
    EXPECT_FALSE(Movement().IsMove());
    EXPECT_TRUE(Cart().IsAvailable()) << "a refused push leaves the cart usable";
}

// --- Rolling down ----------------------------------------------------------------------------------------

TEST_F(OreCart, AFullCartRollingFromTheTopBreaksTheWallAndIsUsedUp) {
    // Both conditions for breaking the wall are met here: the top stop gives the full run-up and
    // two ores fill the cart.
    Load(0);
    Fill(2);
    int disposed = 0;
    (void)Cart().OnDisposed().Subscribe([&] { ++disposed; });

    PushFromBehind();
    EXPECT_EQ(Movement().CurrentPointIndex(), 0) << "a roll to the end changes the index when it arrives";
    rig.StepSeconds(1.2);
    EXPECT_EQ(Movement().CurrentPointIndex(), 3);
    // The cart already counts as used up while the cutscene is still playing, because Finish has
    // not been called yet. The handler has run exactly once.
    EXPECT_TRUE(Cart().IsDisposed());
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(Cart().IsAvailable());
    EXPECT_THAT(g_trace, ElementsAre("break:start", "break:play"));

    // Ending the cutscene lets the rest of the sequence run: the model is set at the Through
    // point, and "end" follows "break:end" in the trace.
    Get<RecordingAnimation>("Break").Finish();
    rig.StepSeconds(0.1);
    ExpectNear(Model().position(), rig.scenes.ActiveScene().Find("Through")->transform().position());
    EXPECT_THAT(g_trace, ElementsAre("break:start", "break:play", "break:end", "end"));
    EXPECT_FALSE(Cart().IsAvailable());
    EXPECT_FALSE(Storage().Available());
}

TEST_F(OreCart, AFailedRollBumpsTheWallAndNamesWhatWasMissingWeightFirst) {
    struct Case {
        int stop;
        int ore;
        const char* failed;
    };
    // The first case has the load but starts one stop too low; the second has the run-up but only
    // half the load. The third lacks both and must name the weight, which fixes the order of the
    // two checks.
    for (const Case& c : {Case{1, 2, "low speed"}, Case{0, 1, "low weight"}, Case{1, 0, "low weight"}}) {
        SCOPED_TRACE(std::to_string(c.stop) + " with " + std::to_string(c.ore) + " ore");
        // The previous pass's cart has to go before the next is loaded, or a lookup by path could
        // find the old one. The player's objects are kept, as the fixture builds them only once.
        for (auto* root : rig.scenes.ActiveScene().GetRootGameObjects())
            if (root->name() != "Player" && root->name() != "Driver") engine::DestroyImmediate(root);
        g_trace.clear();
        Load(c.stop);
        Fill(c.ore);

        PushFromBehind();
        rig.StepSeconds(1.2);
        EXPECT_THAT(g_trace, ElementsAre("bump:start", "bump:play"));
        // Unlike the successful roll, this closing is temporary: the cart opens again after the
        // bump has ended.
        EXPECT_FALSE(Cart().IsAvailable());
        Get<RecordingAnimation>("Bump").Finish();
        rig.StepSeconds(0.1);
        EXPECT_THAT(g_trace, ElementsAre("bump:start", "bump:play", "bump:end", c.failed));
        EXPECT_FALSE(Cart().IsDisposed());
        EXPECT_TRUE(Cart().IsAvailable());
        EXPECT_TRUE(Storage().Available());
        // A failed roll still ends at the bottom stop, so the index is 3 and the only way left is
        // up.
        EXPECT_EQ(Movement().CurrentPointIndex(), 3);
        EXPECT_FALSE(Shown("Down")) << "no way further down from the bottom";
        EXPECT_TRUE(Shown("Up"));
    }
}

TEST_F(OreCart, ACartRestoredAsUsedUpStandsAtItsFinalPointUnavailable) {
    Load(1);
    // Stands in for loading a save: the state is set first, and Initialize then brings the cart in
    // line with it. The empty trace shows that neither the cutscene nor any event is replayed.
    Cart().MoveToState(DisposableState::Disposed);
    Cart().Initialize();
    ExpectNear(Model().position(), rig.scenes.ActiveScene().Find("Through")->transform().position());
    EXPECT_FALSE(Cart().IsAvailable());
    EXPECT_FALSE(Storage().Available());
    EXPECT_THAT(g_trace, IsEmpty());
}

TEST_F(OreCart, ACancelledRollLeavesTheCartMovingAndItsIndexUntilTheNextMoveEnds) {
    Load(1);
    engine::CancellationTokenSource roll;
    // The roll is started on the movement itself, past the cart, so that the test holds the token
    // and can cancel it midway.
    Movement().MoveToEndPoint(CargoMovement::MoveDirections::Forward, roll.Token()).Forget();
    rig.StepSeconds(0.2);
    roll.Cancel();
    rig.StepSeconds(1);
    // A cancelled roll does not reach the step that ends a move, so the moving flag stays set and
    // the index keeps its old value of 1 even a second later.
    EXPECT_TRUE(Movement().IsMove());
    EXPECT_EQ(Movement().CurrentPointIndex(), 1);

    engine::CancellationTokenSource next;
    // A later move that runs to its end clears the flag and sets the index: from stop 1 to stop 2,
    // which lies at 0.6 on the track.
    Movement().Move(1, 2, next.Token()).Forget();
    rig.StepSeconds(1);
    EXPECT_FALSE(Movement().IsMove());
    EXPECT_EQ(Movement().CurrentPointIndex(), 2);
    EXPECT_NEAR(Movement().CurrentPathPosition(), 0.6f, 1e-4f);
}

// --- Ore ---------------------------------------------------------------------------------------------------

TEST_F(OreCart, OreGoesIntoTheFirstEmptySpotUntilTheCartIsFull) {
    Load(2);
    // Three ores are offered to a cart with two spots, so the last pass covers the full cart.
    for (int i = 0; i < 3; ++i) {
        Item& ore = MakeOre("Ore" + std::to_string(i));
        ASSERT_TRUE(player->TryReceive(ore));
        rig.StepSeconds(0.5);
        EXPECT_TRUE(Shown("OreHint")) << "the put-ore hint while ore is in hand";
        Cart().PutOre(ore, *player);
        rig.StepSeconds(0.5);
    }
    // The second ore is in its spot (and the more-than-one actions have run) before PutOre runs its own.
    EXPECT_THAT(g_trace, ElementsAre("put", "more than one", "put"));
    int takes = 0;
    // Each comparison adds 1 or 0, so this counts the log lines that are exactly "TakeOre".
    for (const auto& line : rig.log.Messages()) takes += line == "TakeOre";
    EXPECT_EQ(takes, 2) << "a full cart takes nothing";
    EXPECT_EQ(Storage().GetFilledCount(), 2);
    EXPECT_NE(player->HeldItem(), nullptr) << "the third ore stays in hand";
}

TEST_F(OreCart, LoadedOreCanBeTakenBackOnlyWithEmptyHands) {
    Load(2);
    Fill(1);
    auto& first = Get<StoragePoint>("Cart/Spot1");
    auto& second = Get<StoragePoint>("Cart/Spot2");
    // Opens the spots for taking ore back. Whether a spot is then available depends on its holding
    // ore and on the player's hands being empty, and the checks below vary one at a time.
    Storage().ActivateStorages();
    EXPECT_TRUE(first.IsAvailable());
    EXPECT_FALSE(second.IsAvailable()) << "an empty spot has nothing to give";

    Item& ore = MakeOre("Spare");
    ASSERT_TRUE(player->TryReceive(ore));
    rig.StepSeconds(0.5);
    EXPECT_FALSE(first.IsAvailable()) << "hands full after the pick-up";
    player->DropItem();
    rig.StepSeconds(0.1);
    EXPECT_TRUE(first.IsAvailable());

    // The first spot is filled and the hands are empty, so only this switch can be what closes it.
    Storage().SwitchStorageAvailable(false);
    EXPECT_FALSE(first.IsAvailable());
    EXPECT_FALSE(Shown("OreHint"));
}

// --- The stop across scenes
// ----------------------------------------------------------------------------------

TEST_F(OreCart, AFirstVisitDrawsAStopAboveTheBottomAndLeavingRecordsTheCurrentOne) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The progress must be emptied before Load; otherwise the stop recorded in the last pass
        // would be restored and nothing drawn.
        progress->Clear();
        for (auto* root : rig.scenes.ActiveScene().GetRootGameObjects())
            if (root->name() != "Player" && root->name() != "Driver") engine::DestroyImmediate(root);
        engine::Random::InitState(seed);
        Load(-1);
        std::shared_ptr<CargoMovement::PositionData> data;
        // The drawn stop is on record as soon as the cart is set up, not only when the scene is
        // left.
        ASSERT_TRUE(progress->TryGetData(data));
        EXPECT_EQ(data->PositionPointIndex, Movement().CurrentPointIndex());
        EXPECT_GE(data->PositionPointIndex, 0);
        EXPECT_LT(data->PositionPointIndex, 3) << "the bottom stop is never drawn";
    }

    // A draw gives 0 to 2, so finding 3 in the progress proves that a new record was written after
    // loading.
    Movement().SetPositionByPointIndex(3);
    rig.scenes.ActiveScene().Find("Cart")->SetActive(false);  // the scene is left
    std::shared_ptr<CargoMovement::PositionData> data;
    ASSERT_TRUE(progress->TryGetData(data));
    EXPECT_EQ(data->PositionPointIndex, 3);
    // The saved text uses the full dotted type name as its key and the field name inside it.
    // Renaming either would change the saved form.
    EXPECT_THAT(progress->GetSerializedData(),
                HasSubstr(R"("MainGame.Interaction.CargoMovement.PositionData":{"PositionPointIndex":3})"));

    // A second progress object reads the text back, which shows that the type can be restored from
    // its name alone.
    MainGame::Serialization::CrossSceneProgress reloaded(store);
    ASSERT_TRUE(reloaded.TryDeserialize(progress->GetSerializedData()));
    EXPECT_TRUE(reloaded.Contains<CargoMovement::PositionData>());
}

// --- Speed and sound -------------------------------------------------------------------------------------

TEST_F(OreCart, TheRollingSoundFollowsTheSpeedAndAPausedFrameKeepsTheLastSpeed) {
    Load(0);
    auto& wheels = Get<engine::AudioSource>("Cart/Wheels");
    auto& still = Get<engine::AudioSource>("Cart/Still");
    PushFromBehind();
    rig.StepSeconds(0.3);
    const float speed = Movement().CurrentSpeed();
    EXPECT_GT(speed, 1);
    EXPECT_TRUE(wheels.isPlaying());
    // Volume is speed / 40 capped at 1, and pitch is the same ratio on top of 0.5: a speed of 10
    // gives 0.25 and 0.75. The tolerance of 0.05 equals 2 units of speed.
    EXPECT_NEAR(wheels.volume(), std::min(speed / 40, 1.0f), 0.05f);
    EXPECT_NEAR(wheels.pitch(), 0.5f + speed / 40, 0.05f);
    EXPECT_FLOAT_EQ(still.volume(), 0) << "no speed limit to measure against";
    EXPECT_FLOAT_EQ(still.pitch(), 0.5f);

    // At scale 0 a frame covers no scaled time, and dividing a distance by that would give no
    // finite speed. The last speed must be kept instead, and the volume and pitch derived from it
    // must stay finite too.
    engine::Time::SetTimeScale(0);
    rig.StepSeconds(0.1);
    EXPECT_TRUE(std::isfinite(Movement().CurrentSpeed()));
    EXPECT_FLOAT_EQ(Movement().CurrentSpeed(), speed);
    EXPECT_TRUE(std::isfinite(wheels.volume()) && std::isfinite(wheels.pitch()));
    // Time has to run again, or the roll would not finish in the step below.
    engine::Time::SetTimeScale(1);

    rig.StepSeconds(1.5);
    EXPECT_FALSE(Movement().IsMove());
    EXPECT_FALSE(wheels.isPlaying()) << "a cart at rest is silent";
}

}  // namespace ore_cart_test
