// Transportable objects keep the poses they were left in when their scene is entered again: recorded when
// a gameplay scene is left for another, put back when the scene is built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "engine/content/SceneContext.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/UniqueId.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/SceneTransportables.h"
#include "game/game_state/save/TransportableEntity.h"
#include "game/game_state/save/TransportableTracking.h"
#include "support/World.h"

namespace transportables_test {

using MainGame::Serialization::EntityPosition;
using MainGame::Serialization::SceneTransportables;
using MainGame::Serialization::TransportableEntity;
using MainGame::Serialization::TransportableTracking;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Plays the part of the scene container: for each scene built it makes a SceneTransportables and
// starts it. The tracking object stays the same for the whole life of the rig, and that is how a
// pose recorded in one scene is still there when the scene returns.
class TransportRig {
public:
    // Settings, content root and registrations all come before Start, which loads the first scene
    // from content.
    TransportRig() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Physics::RegisterContent();
        engine::RegisterSceneContent();
        MainGame::RegisterGameStateContent();
        engine::SceneContext::InstallSceneSource(world.scenes);
    }
    // The scene object is null if Start was never called. Emptying the content cache keeps loaded
    // assets from carrying over into the next rig, as when a test builds a new one for each case.
    ~TransportRig() {
        if (scene) scene->Dispose();
        engine::Content::ClearCache();
    }

    // The game starts in `path`; from then on every scene built gets its SceneTransportables, started at
    // once and replaced by the next scene's, as the scene container does.
    void Start(const char* path) {
        world.scenes.LoadScene(path);
        transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        (void)transfer->OnSceneLoaded.Subscribe([this] { Enter(); });
        // The first scene was loaded before the transfer existed, so no event announces it and
        // Enter is called by hand. Later scenes arrive through the subscription, which captures
        // this and so needs the rig to stay in place.
        Enter();
    }
    void Enter() {
        // The old object is disposed first; otherwise it would stay connected to the transfer and
        // go on recording entities of a scene that has been left.
        if (scene) scene->Dispose();
        scene = std::make_shared<SceneTransportables>(tracking, transfer,
                                                      SceneTransportables::FindEntities(world.Scene()));
        scene->Initialize();
    }
    // Loading takes several steps to finish, so the world is stepped before the path is checked. A
    // failed ASSERT ends only this method, and the calling test goes on.
    void Travel(const char* path) {
        transfer->Load(path);
        world.Step(10);
        ASSERT_EQ(world.Scene().path(), path);
    }
    // The object has to exist in the current scene, since the result of Find is used unchecked.
    // Fetch it again after a journey, because the scene is then built anew.
    engine::Transform& Object(const char* name) { return world.Scene().Find(name)->transform(); }

    hush_test::World world;
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> scenesData =
        std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"flow/Menu"}, engine::SceneReference{"transport/Yard"},
            engine::SceneReference{}, engine::SceneReference{});
    std::shared_ptr<TransportableTracking> tracking = std::make_shared<TransportableTracking>();
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<SceneTransportables> scene;
};

// Matches the rotation in the log lines: x, y, z, w with five decimals. No rotation reads
// (0.00000, 0.00000, 0.00000, 1.00000), as in the line expected for the board.
std::string RotationText(const engine::Quaternion& q) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

TEST(ScenesAndMockups, ACratePushedInASceneStandsThereWhenTheSceneIsEnteredAgain) {
    TransportRig rig;
    rig.Start("transport/Yard");
    EXPECT_THAT(rig.world.Log(), Not(Contains(HasSubstr("SetPosition"))))
        << "a first visit keeps the editor pose";
    auto* crate = rig.world.Scene().Find("Crate")->GetComponent<engine::Rigidbody>();
    crate->AddForce({30, 0, 0}, engine::ForceMode::Impulse);
    rig.world.StepSeconds(2.0);
    // Both values are copied now because the body they come from belongs to a scene that is about
    // to be left.
    const engine::Vector3 pushed = crate->position();
    const engine::Quaternion turned = crate->rotation();
    ASSERT_GT(pushed.x, 1.0f) << "the push moved the crate";
    // The crate was moved by physics; the board is placed through its transform, so the test
    // covers both ways of moving an object.
    rig.Object("Board").SetPosition({3, 0.1f, 2});

    rig.Travel("transport/Shed");
    // Only what is logged on the way back to the yard should count for the checks below.
    rig.world.log.Clear();
    rig.Travel("transport/Yard");

    auto* again = rig.world.Scene().Find("Crate")->GetComponent<engine::Rigidbody>();
    EXPECT_LT(engine::Vector::Distance(again->position(), pushed), 1e-3f);
    EXPECT_LT(engine::Vector::Distance(rig.Object("Crate").position(), pushed), 1e-3f) << "through the body";
    EXPECT_LT(engine::Vector::Distance(rig.Object("Board").position(), {3, 0.1f, 2}), 1e-5f);
    EXPECT_THAT(rig.world.Log(), Contains("SetPosition Crate Position " + engine::Vector::ToString(pushed) +
                                          ", Rotation " + RotationText(turned) + ", Id yard-crate"));
    EXPECT_THAT(rig.world.Log(), Contains("SetPosition Board Position (3.00, 0.10, 2.00), Rotation (0.00000, "
                                          "0.00000, 0.00000, 1.00000), Id yard-board"));
    // Ids in the order first recorded; the shed's barrel stays in the record while the yard is current.
    const std::string record = rig.tracking->GetSerializedData();
    EXPECT_LT(record.find("yard-crate"), record.find("yard-board"));
    EXPECT_LT(record.find("yard-board"), record.find("shed-barrel"));
    // find returns npos, the largest value, for a missing id, so the comparison above would hold
    // even without the barrel. This check rules that out.
    EXPECT_NE(record.find("shed-barrel"), std::string::npos);
}

// The board is moved first so that there is a changed pose to record. Travelling to the shed would
// store it, but the way to the menu leaves the record empty.
TEST(ScenesAndMockups, LeavingForTheMenuRecordsNothing) {
    TransportRig rig;
    rig.Start("transport/Yard");
    rig.Object("Board").SetPosition({5, 0, 5});
    rig.Travel("flow/Menu");
    EXPECT_EQ(rig.tracking->GetSerializedData(), R"({"Data":[]})");
}

TEST(ScenesAndMockups, ARecordedPoseIsAppliedDownToTheFloorOfTheWorld) {
    struct Case {
        const char* name;
        bool body;
        float height;
        bool applied;
    };
    const Case cases[] = {
        {"transform, at the floor", false, -1000.0f, true}, {"transform, below it", false, -1000.5f, false},
        {"body, at the floor", true, -1000.0f, true},       {"body, below it", true, -1001.0f, false},
        {"body, in the world", true, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransportRig rig;
        rig.Start("flow/Menu");  // no transportables there: the plank is made in code
        auto& object = rig.world.Scene().CreateGameObject("Plank");
        // The starting pose differs from the recorded one on each axis, so a refused pose is
        // recognised by the plank still being at (1, 1, 1).
        object.transform().SetPosition({1, 1, 1});
        auto& id = object.AddComponent<engine::UniqueId>("plank");
        engine::Rigidbody* body = nullptr;
        if (c.body) {
            body = &object.AddComponent<engine::Rigidbody>();
            // Gravity does not move a kinematic body, so only the recorded pose can change its
            // height.
            body->SetIsKinematic(true);
        }
        // The body is optional: null stands for an object that is moved through its transform
        // alone.
        object.AddComponent<TransportableEntity>().SetFields(&id, body);
        const engine::Quaternion rotation = engine::Rotation::Euler(0, 90, 0);
        // The pose is put into the record by hand, as if an earlier visit had left it. It must be
        // there before Initialize, which is what applies it.
        rig.tracking->SetPosition(EntityPosition({4, c.height, 4}, rotation, "plank"));
        SceneTransportables scene(rig.tracking, rig.transfer, {object.GetComponent<TransportableEntity>()});
        scene.Initialize();

        const engine::Vector3 expected =
            c.applied ? engine::Vector3{4, c.height, 4} : engine::Vector3{1, 1, 1};
        // The transform has to agree with the body too, so the same position is expected from
        // both.
        EXPECT_LT(engine::Vector::Distance(object.transform().position(), expected), 1e-3f);
        if (body) {
            EXPECT_LT(engine::Vector::Distance(body->position(), expected), 1e-3f);
        }
        const std::string pose = "Position " + engine::Vector::ToString({4, c.height, 4}) + ", Rotation " +
                                 RotationText(rotation) + ", Id plank";
        EXPECT_THAT(rig.world.Log(), Contains(c.applied ? "SetPosition Plank " + pose
                                                        : "Ignore Plank, position is invalid, " + pose));
        scene.Dispose();
    }
}

// Neither object gets an id, so both are recorded under the empty one and the later overwrites the
// earlier: x = 1 is stored first, then x = 2, and one entry with 2.0 remains.
TEST(ScenesAndMockups, ObjectsWithoutIdShareTheEmptyId) {
    TransportRig rig;
    rig.Start("flow/Menu");
    std::vector<TransportableEntity*> entities;
    for (float x : {1.0f, 2.0f}) {
        auto& object = rig.world.Scene().CreateGameObject("Loose");
        object.transform().SetPosition({x, 0, 0});
        entities.push_back(&object.AddComponent<TransportableEntity>());
    }
    SceneTransportables scene(rig.tracking, rig.transfer, entities);

    // The event is raised directly instead of travelling, so recording runs while the scene and
    // its entities stay in place.
    rig.transfer->OnGameSceneLoading.Invoke();

    // A missing id is logged as an error for each object, but it does not stop the pose from being
    // recorded.
    EXPECT_THAT(rig.world.log.Messages(engine::LogType::Error),
                ElementsAre("Object named Loose has no id", "Object named Loose has no id"));
    EXPECT_EQ(rig.tracking->GetSerializedData(),
              R"({"Data":[{"Position":{"Position":{"x":2.0,"y":0.0,"z":0.0},)"
              R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}},"Id":""}]})");
    scene.Dispose();
    rig.transfer->OnGameSceneLoading.Invoke();  // disposed: records nothing more
    // The count stays at two; an object still connected would have added two more errors.
    EXPECT_EQ(rig.world.log.Messages(engine::LogType::Error).size(), 2u);
}

}  // namespace transportables_test
