// The boombox and its tapes, in-process on a copy of the demo location with a boombox on a shelf, two tapes
// of the game's set (A and B, a tape item each) and one of no set, and a subtitles canvas: inserted tapes
// play in turn (A, B, A again from the boombox alone) and the run keeps them as "Boombox"; the interact
// button puts the held tape in; a tape put in twice is one tape; the subtitles and the "Boombox" mix follow
// the camera's distance; a dialogue hides the subtitles while it lasts; with no tape the boombox plays
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/core/ISpawner.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/game_state/data/SoundsData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/interaction/Interactor.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/presentation/audio/ChangeSnapshot.h"
#include "game/puzzles/BoomboxModel.h"
#include "game/ui/Messenger.h"
#include "game/ui/puzzles/BoomboxInteraction.h"

namespace {

using MainGame::Interaction::BoomboxInteraction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kSubsDistance = 4;

constexpr const char* kBoombox =
    R"({"name": "Boombox", "layer": "Interaction", "transform": {"position": [3, 1.5, 6]},
  "components": [
    {"type": "BoxCollider", "size": [0.5, 0.3, 0.2]},
    {"type": "BoomboxInteraction", "_data": "Entities/Boombox", "_boomboxMesh": "Boombox/Mesh",
     "_canvasFader": "BoomboxSubs:CanvasFader", "_timeline": "Boombox/Insert:TimelineAnimation",
     "_mockup": "Boombox/Mockup", "_startAnimationPoint": "Boombox/Slot",
     "_soundsTimelines": [{"tape": "BoomboxTapes/A", "timeline": "Boombox/TapeA:TimelineAnimation"},
                          {"tape": "BoomboxTapes/B", "timeline": "Boombox/TapeB:TimelineAnimation"}],
     "_subsDistance": 4}],
  "children": [
    {"name": "Mesh", "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Demo/Metal"],
                                     "size": [0.5, 0.3, 0.2]}]},
    {"name": "Mockup", "active": false},
    {"name": "Slot", "transform": {"position": [0, 0.1, -0.1]}},
    {"name": "Insert", "components": [
      {"type": "PlayableDirector", "playableAsset": "Timelines/BoomboxInsert", "extrapolationMode": "None"},
      {"type": "TimelineAnimation", "_playableDirector": "Boombox/Insert:PlayableDirector"}]},
    {"name": "TapeA", "components": [
      {"type": "PlayableDirector", "playableAsset": "Timelines/BoomboxTape", "extrapolationMode": "None"},
      {"type": "TimelineAnimation", "_playableDirector": "Boombox/TapeA:PlayableDirector"}]},
    {"name": "TapeB", "components": [
      {"type": "PlayableDirector", "playableAsset": "Timelines/BoomboxTape", "extrapolationMode": "None"},
      {"type": "TimelineAnimation", "_playableDirector": "Boombox/TapeB:PlayableDirector"}]}]})";

constexpr const char* kSubtitles = R"({"name": "BoomboxSubs", "components": [
  {"type": "CanvasGroup", "alpha": 0},
  {"type": "CanvasFader", "_canvas": "BoomboxSubs:CanvasGroup", "TargetAlpha": 1, "_duration": 0.2}]})";

// A tape item playing `tape` (a tape asset path).
std::string TapeTemplate(const std::string& name, const std::string& tape) {
    return R"({"name": ")" + name + R"(", "layer": "Interaction", "components": [
  {"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Demo/Table"], "size": [0.1, 0.02, 0.07]},
  {"type": "BoxCollider", "size": [0.1, 0.02, 0.07]},
  {"type": "Rigidbody", "mass": 0.1},
  {"type": "TapeItem", "_data": "Entities/Tape", "Body": ")" +
           name + R"(:Rigidbody", "_positionPreset": "Presets/CarriedItem", "_itemLayerObjects": [")" + name +
           R"("], "_resourcesPath": "Items/)" + name + R"(", "_tapeData": ")" + tape + R"("}]})";
}

class Boombox : public hush_test::DemoLocation {
protected:
    ~Boombox() override {
        Release();
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    void MakeContent() {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        auto demo = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        // The demo's own boombox gives way to this one.
        auto scene = engine::json::Parse("[]");
        for (const auto& object : demo) {
            const std::string name = object.contains("name") ? object["name"].get<std::string>() : "";
            if (name != "Boombox" && name != "BoomboxSubs") scene.push_back(object);
        }
        scene.push_back(engine::json::Parse(kBoombox));
        scene.push_back(engine::json::Parse(kSubtitles));
        hush_test::WriteAll(root / "scenes/demo.json", scene.dump());
        hush_test::WriteAll(root / "assets/BoomboxTapes/A.json", R"({"type": "TapeConfig", "Id": "tape-a"})");
        hush_test::WriteAll(root / "assets/BoomboxTapes/B.json", R"({"type": "TapeConfig", "Id": "tape-b"})");
        // Not in the game's set: no load finds it through the folder.
        hush_test::WriteAll(root / "assets/Stray/Tape.json", R"({"type": "TapeConfig", "Id": "tape-stray"})");
        hush_test::WriteAll(root / "assets/Timelines/BoomboxInsert.json",
                            R"({"type": "TimelineAsset", "duration": 0.3, "tracks": []})");
        hush_test::WriteAll(root / "assets/Timelines/BoomboxTape.json",
                            R"({"type": "TimelineAsset", "duration": 2, "tracks": []})");
        hush_test::WriteAll(
            root / "assets/Entities/Boombox.json",
            R"({"type": "EntityData", "_name": "Props/Boombox", "_interactionIcon": "Icons/Hand",
                                "_iconColor": [1, 1, 1, 1], "_id": "boombox"})");
        hush_test::WriteAll(root / "assets/Entities/Tape.json",
                            R"({"type": "EntityData", "_name": "Items/Tape", "_interactionIcon": "Icons/Hand",
                                "_iconColor": [1, 1, 1, 1], "_id": "tape"})");
        hush_test::WriteAll(root / "templates/Items/TapeA.json", TapeTemplate("TapeA", "BoomboxTapes/A"));
        hush_test::WriteAll(root / "templates/Items/TapeB.json", TapeTemplate("TapeB", "BoomboxTapes/B"));
        hush_test::WriteAll(root / "templates/Items/TapeStray.json", TapeTemplate("TapeStray", "Stray/Tape"));
    }

    void Start() {
        Release();
        run.reset();
        if (root.empty()) MakeContent();
        engine::Content::SetRoot(root);
        StartRun(false);
        engine::Container& level = *run->SceneContainer();
        player = level.Resolve<MainGame::Character::Player>();
        spawner = level.Resolve<MainGame::ISpawner<MainGame::Items::Item>>();
        snapshot = level.Resolve<MainGame::Audio::ChangeSnapshot>();
        messenger = level.Resolve<MainGame::UI::Messenger>();
        model = run->ProjectContainer().Resolve<MainGame::Puzzles::BoomboxModel>();
        sounds = run->ProjectContainer().TryResolve<MainGame::Data::Sounds::SoundsData>();
        level.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>()
            ->MoveToState<MainGame::AntagonistBrain::States::DisabledState>();
        boombox = scenes.ActiveScene().Find("Boombox")->GetComponent<BoomboxInteraction>();
        ASSERT_NE(boombox, nullptr);
        for (const char* tape : {"TapeA", "TapeB"}) {
            auto* timeline = scenes.ActiveScene()
                                 .Find(std::string("Boombox/") + tape)
                                 ->GetComponent<MainGame::Animations::TimelineAnimation>();
            ASSERT_NE(timeline, nullptr);
            subscriptions.push_back(timeline->OnStart.Connect([this, tape] { played.emplace_back(tape); }));
        }
        Near();
    }
    void Release() {
        subscriptions.clear();
        player.reset();
        spawner.reset();
        snapshot.reset();
        messenger.reset();
        model.reset();
        sounds.reset();
        boombox = nullptr;
    }

    // The player (and the camera with it) by the boombox, or well out of the subtitles' range.
    void Near() { Place(engine::Vector3(3, 0, 4.5f)); }
    void Far() { Place(engine::Vector3(3, 0, 4.5f - 3 * kSubsDistance)); }
    void Place(const engine::Vector3& at) {
        player->SetPosition(at);
        app.StepFrames(3);
    }

    // The tape item in the player's hands, then used on the boombox; to the start of its play.
    void Insert(const std::string& tapeTemplate) {
        const auto original = engine::Content::LoadTemplate("Items/" + tapeTemplate);
        ASSERT_NE(original, nullptr);
        MainGame::Items::Item* tape = spawner->Spawn(
            original.get(), player->Position() + engine::Vector3(0, 1, 0.5f), engine::Quaternion(1, 0, 0, 0));
        ASSERT_NE(tape, nullptr);
        ASSERT_TRUE(player->TryReceive(*tape));
        boombox->Interact(*player);
        EXPECT_EQ(player->HeldItem(), nullptr) << "the tape goes into the boombox";
        StepSeconds(1.2);  // the flight to the slot and the insert animation
    }
    void ToTheEnd() {
        ASSERT_TRUE(StepUntil([&] { return !boombox->IsPlaying(); }, 4)) << "the tape never ended";
        StepSeconds(0.3);
    }

    float SubtitlesAlpha() {
        return scenes.ActiveScene().Find("BoomboxSubs")->GetComponent<engine::CanvasGroup>()->alpha();
    }
    std::string Snapshot() const {
        const auto* current = sounds ? sounds->CurrentSnapshot() : nullptr;
        return current ? current->name() : "";
    }
    std::string SavedBoombox() {
        run->ProjectContainer().Resolve<MainGame::Serialization::GameProgress>()->Save();
        const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder.Path() / "state.nq3"));
        return file.contains("Boombox") ? file["Boombox"].get<std::string>() : "";
    }

    std::filesystem::path root;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::ISpawner<MainGame::Items::Item>> spawner;
    std::shared_ptr<MainGame::Audio::ChangeSnapshot> snapshot;
    std::shared_ptr<MainGame::UI::Messenger> messenger;
    std::shared_ptr<MainGame::Puzzles::BoomboxModel> model;
    std::shared_ptr<MainGame::Data::Sounds::SoundsData> sounds;
    BoomboxInteraction* boombox = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> played;
};

TEST_F(Boombox, InsertedTapesPlayInTurnAndTheRunKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Insert("TapeA"));
    EXPECT_THAT(played, ElementsAre("TapeA"));
    EXPECT_TRUE(boombox->IsPlaying());
    EXPECT_TRUE(snapshot->BoomboxPlaying());
    EXPECT_EQ(Snapshot(), "Boombox");
    EXPECT_GT(SubtitlesAlpha(), 0.99f);
    EXPECT_FALSE(scenes.ActiveScene().Find("Boombox")->transform().Find("Mockup")->gameObject().activeSelf())
        << "the mock-up is put away once inserted";
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());
    EXPECT_FALSE(snapshot->BoomboxPlaying());
    EXPECT_EQ(Snapshot(), "Game");
    EXPECT_LT(SubtitlesAlpha(), 0.01f);

    ASSERT_NO_FATAL_FAILURE(Insert("TapeB"));
    EXPECT_THAT(played, ElementsAre("TapeA", "TapeB"));
    boombox->Interact(*player);  // the next one, while B still plays
    app.StepFrames(2);
    EXPECT_THAT(played, ElementsAre("TapeA", "TapeB", "TapeA"));
    EXPECT_TRUE(boombox->IsPlaying());
    EXPECT_EQ(
        boombox->CurrentTimeline(),
        scenes.ActiveScene().Find("Boombox/TapeA")->GetComponent<MainGame::Animations::TimelineAnimation>());
    EXPECT_EQ(SavedBoombox(), R"({"ActiveTapes":["tape-a","tape-b"],"CurrentTapeIndex":0})");
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());
    EXPECT_EQ(Snapshot(), "Game");
}

TEST_F(Boombox, TheInteractButtonPutsTheHeldTapeIn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Place(engine::Vector3(3, 0, 5));
    const auto original = engine::Content::LoadTemplate("Items/TapeB");
    MainGame::Items::Item* tape = spawner->Spawn(
        original.get(), player->Position() + engine::Vector3(0, 1, 0.5f), engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(player->TryReceive(*tape));
    const auto interactor = run->SceneContainer()->Resolve<MainGame::Interaction::Interactor>();
    ASSERT_TRUE(StepUntil([&] { return interactor->AvailableTarget() == boombox; }, 1))
        << "the boombox in sight";
    input.Play(engine::InputScript().Press(0, "Interaction").Release(1, "Interaction"));
    StepSeconds(1.2);
    EXPECT_EQ(player->HeldItem(), nullptr);
    EXPECT_THAT(played, ElementsAre("TapeB"));
    EXPECT_TRUE(boombox->IsPlaying());
}

TEST_F(Boombox, ATapePutInTwiceIsOneTapeAndATapeOfNoSetIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Insert("TapeA"));
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());
    ASSERT_NO_FATAL_FAILURE(Insert("TapeA"));
    EXPECT_THAT(played, ElementsAre("TapeA", "TapeA"));
    ASSERT_EQ(model->ActiveTapes().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());

    ASSERT_NO_FATAL_FAILURE(Insert("TapeStray"));
    EXPECT_TRUE(log.Contains("Tape config tape-stray could not found"));
    EXPECT_THAT(played, ElementsAre("TapeA", "TapeA")) << "nothing inserted, nothing played";
    EXPECT_FALSE(boombox->IsPlaying());
    EXPECT_EQ(SavedBoombox(), R"({"ActiveTapes":["tape-a"],"CurrentTapeIndex":0})");
}

TEST_F(Boombox, SubtitlesAndTheMixFollowTheRange) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Insert("TapeA"));
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());
    Far();
    boombox->Interact(*player);  // plays A again, out of range
    StepSeconds(0.4);
    EXPECT_TRUE(boombox->IsPlaying());
    EXPECT_FALSE(boombox->IsInRange());
    EXPECT_FALSE(snapshot->BoomboxPlaying());
    EXPECT_EQ(Snapshot(), "Game");
    EXPECT_LT(SubtitlesAlpha(), 0.01f);

    Near();
    StepSeconds(0.4);
    EXPECT_TRUE(boombox->IsInRange());
    EXPECT_TRUE(snapshot->BoomboxPlaying());
    EXPECT_EQ(Snapshot(), "Boombox");
    EXPECT_GT(SubtitlesAlpha(), 0.99f);

    Far();
    StepSeconds(0.4);
    EXPECT_FALSE(boombox->IsInRange());
    EXPECT_FALSE(snapshot->BoomboxPlaying());
    EXPECT_EQ(Snapshot(), "Game");
    EXPECT_LT(SubtitlesAlpha(), 0.01f);
    EXPECT_TRUE(boombox->IsPlaying()) << "the tape plays on out of range";
}

TEST_F(Boombox, ADialogueHidesTheSubtitlesWhileItLasts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Insert("TapeA"));
    ASSERT_GT(SubtitlesAlpha(), 0.99f);
    EXPECT_TRUE(boombox->ActiveState());

    messenger->ShowDialogMessage("Demo/LeverCreaks", 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(messenger->IsDialogue());
    EXPECT_FALSE(boombox->ActiveState());
    EXPECT_LT(SubtitlesAlpha(), 0.01f);
    EXPECT_TRUE(boombox->IsPlaying()) << "the tape plays on under the dialogue";

    StepSeconds(0.6);
    EXPECT_FALSE(messenger->IsDialogue());
    EXPECT_TRUE(boombox->ActiveState());
    EXPECT_GT(SubtitlesAlpha(), 0.99f);
    ASSERT_NO_FATAL_FAILURE(ToTheEnd());
    EXPECT_LT(SubtitlesAlpha(), 0.01f);
}

TEST_F(Boombox, WithNoTapeItPlaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    boombox->Interact(*player);
    StepSeconds(1);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(boombox->IsPlaying());
    EXPECT_EQ(boombox->CurrentTimeline(), nullptr);
    EXPECT_FALSE(snapshot->BoomboxPlaying());
    EXPECT_LT(SubtitlesAlpha(), 0.01f);
    EXPECT_FALSE(model->HasActiveTape());
    EXPECT_EQ(SavedBoombox(), R"({"ActiveTapes":[],"CurrentTapeIndex":-1})");
}

}  // namespace
