// The symbol photo puzzle, in-process on a copy of the demo location with three glowing signs, a counter on
// a HUD canvas and a photo item of its own (the signs' config in the project's SymbolsConfig, the scene's
// Context with its InteractionsInstaller): each photo walks the player up, counts ("1/3") and dims its sign;
// the last one puts the photo into the player's hands and drops what they held; a photo interrupted on the
// way still counts; a reload shows the photographed sign dim and used up, from the "SymbolsState" record,
// and the interact button photographs the next one in sight.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/core/ISpawner.h"
#include "game/game_state/ContinuousControl.h"
#include "game/interaction/Interactor.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/puzzles/SymbolsModel.h"
#include "game/ui/puzzles/SymbolInteraction.h"

namespace {

using MainGame::Interaction::SymbolInteraction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops. The searched
    // text must not be empty, because an empty one is found at every position and the loop would
    // not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A sign on the wall at x, its approach spot 1.5 m in front of it and the photo camera hidden under it.
std::string Sign(const std::string& name, float x) {
    // In this template "@" stands for the sign's name and a capital X for its position. Names are
    // put in first, so a name with a capital X in it would be broken by the second replacement.
    // Stand lies 1.5 below and 1.5 in front of the sign, which puts it at height 0 and z 4.5 in
    // the scene, and its Eye is back at the sign's height.
    const std::string sign = R"({"name": "@", "layer": "Interaction", "transform": {"position": [X, 1.5, 6]},
  "components": [
    {"type": "BoxCollider", "size": [0.5, 0.5, 0.1]},
    {"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Symbols/Glow"], "size": [0.5, 0.5, 0.05]},
    {"type": "SymbolInteraction", "_data": "Entities/@", "_comeInteraction": "@/Approach:ComeToInteraction",
     "_changeCameraView": "@/View:ChangeCameraView", "_cameraMeshAnimator": "@/PhotoCamera:Animator",
     "_renderer": "@:MeshRenderer", "_photoItemMockup": "@/PhotoSpot", "_counterText": "SymbolsHud/Counter:Text",
     "_materialPropertyName": "_Glow", "_endPropertyValue": 0.5, "_signAnimationDuration": 0.5,
     "_cameraAnimationDuration": 0.5},
    {"type": "UniqueId", "_id": "@-state"},
    {"type": "SerializeDisposableState", "_uniqueId": "@:UniqueId", "_switcher": "@"}],
  "children": [
    {"name": "Approach", "components": [{"type": "ComeToInteraction", "_interactionPoint": "@/Stand",
                                          "_cameraPoint": "@/Stand/Eye", "_duration": 0.3}]},
    {"name": "Stand", "transform": {"position": [0, -1.5, -1.5]},
     "children": [{"name": "Eye", "transform": {"position": [0, 1.5, 0]}}]},
    {"name": "Anchor", "transform": {"position": [0, 0, -0.8]}},
    {"name": "View", "components": [{"type": "ChangeCameraView", "_defaultCameraParent": "@/Anchor",
                                      "_defaultRotationTarget": "@/Anchor", "_duration": 0.2}]},
    {"name": "PhotoCamera", "active": false,
     "components": [{"type": "Animator", "controller": "Animators/PhotoCamera"}]},
    {"name": "PhotoSpot", "transform": {"position": [0, -0.5, -1]}}]})";
    return ReplaceAll(ReplaceAll(sign, "@", name), "X", std::to_string(x));
}

// The photo the last sign gives: a light item of its own.
constexpr const char* kPhoto = R"({"name": "SymbolsPhoto", "layer": "Interaction", "components": [
  {"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Demo/Table"], "size": [0.15, 0.01, 0.1]},
  {"type": "BoxCollider", "size": [0.15, 0.01, 0.1]},
  {"type": "Rigidbody", "mass": 0.05},
  {"type": "Rope", "_data": "Entities/SymbolsPhoto", "Body": "SymbolsPhoto:Rigidbody",
   "_positionPreset": "Presets/CarriedItem", "_itemLayerObjects": ["SymbolsPhoto"],
   "_resourcesPath": "Items/SymbolsPhoto"}]})";

// The names matter: each sign finds its counter by the path "SymbolsHud/Counter:Text", and
// Counter() looks up the same object.
constexpr const char* kCounterHud = R"({"name": "SymbolsHud",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Canvas", "sortingOrder": 5}],
  "children": [{"name": "Counter", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                                                  {"type": "Text", "raycastTarget": false}]}]})";

// These names serve as object names, as names of the config files and, through Id, as the ids in
// the saved record. Their order gives the signs' places from left to right along x.
const std::vector<std::string> kSigns{"SignA", "SignB", "SignC"};

class SymbolPhotos : public hush_test::DemoLocation {
protected:
    // The shared pointers and subscriptions taken from the run's scene are given up before the run
    // itself ends, and the content root is set back last, when nothing of this run reads from the
    // copy any more.
    ~SymbolPhotos() override {
        Release();
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The demo's content with the signs, their config, the photo item and the counter.
    void MakeContent() {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        auto scene = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        // The demo's own signs make way for these.
        for (auto it = scene.begin(); it != scene.end();) {
            // The default covers an object without a name, which then simply stays in the scene.
            const std::string name = it->value("name", std::string());
            const bool own = name == "SignWall" || name == "SymbolsHud" ||
                             std::find(kSigns.begin(), kSigns.end(), name) != kSigns.end();
            // erase returns the element after the removed one, so the iterator moves on only when
            // nothing was erased. Stepping in the loop header as well would skip the object behind
            // each removed sign.
            it = own ? scene.erase(it) : it + 1;
        }
        for (auto& object : scene) {
            if (object["name"] != "Context") continue;
            // The installer is added only if the Context lacks it, so the scene does not end up
            // with two when the demo brings its own.
            bool installed = false;
            for (auto& component : object["components"])
                installed = installed || component["type"] == "InteractionsInstaller";
            if (!installed)
                object["components"].push_back(engine::json::Parse(R"({"type": "InteractionsInstaller"})"));
        }
        for (std::size_t i = 0; i < kSigns.size(); ++i) {
            // Places the signs at x = -3, -1.5 and 0, which leaves a gap of one unit between
            // neighbours that are half a unit wide.
            scene.push_back(engine::json::Parse(Sign(kSigns[i], -3.0f + 1.5f * static_cast<float>(i))));
            hush_test::WriteAll(
                root / ("assets/Entities/" + kSigns[i] + ".json"),
                R"({"type": "EntityData", "_name": "Props/Sign", "_interactionIcon": "Icons/Hand",
                                    "_iconColor": [1, 1, 1, 1], "_id": ")" +
                    Id(kSigns[i]) + "\"}");
        }
        scene.push_back(engine::json::Parse(kCounterHud));
        hush_test::WriteAll(root / "scenes/demo.json", scene.dump());
        // The glow starts at 1 and each sign's _endPropertyValue is 0.5; the tests tell an unused
        // sign from a photographed one by these two values.
        hush_test::WriteAll(root / "assets/Materials/Symbols/Glow.json",
                            R"({"type": "Material", "shader": "Shaders/Lit", "color": [0.2, 0.9, 0.6],
                                "floats": {"_Glow": 1}})");
        hush_test::WriteAll(root / "assets/Animators/PhotoCamera.json",
                            R"({"type": "AnimatorController", "parameters": [],
                                "layers": [{"name": "Base", "defaultState": "Idle",
                                            "states": [{"name": "Idle", "length": 1}, {"name": "Photo", "length": 0.5}]}]})");
        // Three entries here are what make the counter read "1/3" and the third photo the last.
        // PhotoPrefab names the template written just below.
        hush_test::WriteAll(root / "assets/Data/SymbolsConfig.json",
                            R"({"type": "SymbolsConfig", "_symbolsData": ["Entities/SignA", "Entities/SignB",
                                "Entities/SignC"], "PhotoPrefab": "Items/SymbolsPhoto"})");
        hush_test::WriteAll(root / "templates/Items/SymbolsPhoto.json", kPhoto);
        hush_test::WriteAll(
            root / "assets/Entities/SymbolsPhoto.json",
            R"({"type": "EntityData", "_name": "Items/SymbolsPhoto", "_interactionIcon": "Icons/Hand",
                                "_iconColor": [1, 1, 1, 1], "_id": "symbols-photo"})");
    }
    // Cuts the first four letters and lowers the rest, so "SignB" becomes "sign-b". The name must
    // have at least four letters, or substr throws. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    static std::string Id(const std::string& sign) {
        std::string id = "sign-" + sign.substr(4);
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return id;
    }

    // A new game (or the saved one) there, the antagonist held still.
    void Start(bool continueSaved = false) {
        // The old run goes completely before the next one is built, and what was taken from its
        // scene goes before the run. On the first call both steps find nothing to do.
        Release();
        run.reset();
        // The content is made once for each test, so a reload continues in the very scene and with
        // the same sign ids that the saved game knows.
        if (root.empty()) MakeContent();
        engine::Content::SetRoot(root);
        StartRun(continueSaved);
        engine::Container& level = *run->SceneContainer();
        player = level.Resolve<MainGame::Character::Player>();
        continuous = level.Resolve<MainGame::ContinuousControl>();
        model = level.Resolve<MainGame::Puzzles::SymbolsModel>();
        spawner = level.Resolve<MainGame::ISpawner<MainGame::Items::Item>>();
        level.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>()
            ->MoveToState<MainGame::AntagonistBrain::States::DisabledState>();
        for (const auto& name : kSigns) {
            // The handlers only write down what happened and the tests check the lists later.
            // Neither list is cleared on a second Start, so after a reload they still hold the
            // entries of the first run.
            SymbolInteraction& sign = SignOf(name);
            subscriptions.push_back(sign.OnExit.Connect([this, name] { events.push_back(name + " exit"); }));
            subscriptions.push_back(
                sign.OnInterrupted.Connect([this, name] { events.push_back(name + " interrupted"); }));
            subscriptions.push_back(sign.OnCounterChanged.Connect([this](int photographed, int all) {
                counts.push_back(engine::Format("{0}/{1}", photographed, all));
            }));
        }
    }
    // Also called by Start, so it has to work on an empty fixture. The subscriptions go first, so
    // no handler is called while the rest is let go.
    void Release() {
        subscriptions.clear();
        player.reset();
        continuous.reset();
        model.reset();
        spawner.reset();
    }

    // Throws when the object or its component is missing, so the tests can use the result without
    // a check. The reference belongs to the current scene and must be fetched again after a second
    // Start.
    SymbolInteraction& SignOf(const std::string& name) {
        engine::GameObject* object = scenes.ActiveScene().Find(name);
        SymbolInteraction* sign = object ? object->GetComponent<SymbolInteraction>() : nullptr;
        if (!sign) throw std::runtime_error("no sign " + name);
        return *sign;
    }
    float Glow(const std::string& name) {
        return scenes.ActiveScene().Find(name)->GetComponent<engine::Renderer>()->GetFloat("_Glow");
    }
    std::string Counter() {
        return scenes.ActiveScene().Find("SymbolsHud/Counter")->GetComponent<engine::Text>()->text();
    }

    // In front of the sign, using it, to the end of its routine (the fade included).
    void Photograph(const std::string& name) {
        // For SignA at (-3, 1.5, 6) the player is put at (-3, 0, 3.5), one unit short of the
        // stand, so there is a real approach to walk. The exit event ends the wait, or a failure
        // after 6 seconds; the further 0.7 seconds outlast the sign's fade of 0.5, so the glow can
        // be compared with its end value.
        SymbolInteraction& sign = SignOf(name);
        player->SetPosition(sign.transform().position() + engine::Vector3(0, -1.5f, -2.5f));
        sign.Interact(*player);
        ASSERT_TRUE(StepUntil([&] { return Has(name + " exit"); }, 6)) << name << " never ended";
        StepSeconds(0.7);
    }

    // Finds an event from any time in the test, so waiting for the same sign's exit twice would
    // succeed at once the second time.
    bool Has(const std::string& what) const {
        return std::find(events.begin(), events.end(), what) != events.end();
    }

    std::filesystem::path root;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::ContinuousControl> continuous;
    std::shared_ptr<MainGame::Puzzles::SymbolsModel> model;
    std::shared_ptr<MainGame::ISpawner<MainGame::Items::Item>> spawner;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<std::string> counts;
};

TEST_F(SymbolPhotos, EachPhotoCountsAndTheLastGivesThePhotoDroppingTheHeldItem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(model->AllSymbolsNumber(), 3);
    EXPECT_FLOAT_EQ(Glow("SignA"), 1.0f) << "the material's own glow";

    ASSERT_NO_FATAL_FAILURE(Photograph("SignA"));
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_FLOAT_EQ(Glow("SignA"), 0.5f);
    EXPECT_FLOAT_EQ(Glow("SignB"), 1.0f);
    EXPECT_FALSE(SignOf("SignA").IsAvailable());
    // The control must be free again after the routine, or the player would stay tied to the sign.
    EXPECT_FALSE(continuous->IsContinuous());
    EXPECT_FALSE(
        scenes.ActiveScene().Find("SignA")->transform().Find("PhotoCamera")->gameObject().activeSelf())
        << "the photo camera is put away";
    EXPECT_EQ(player->HeldItem(), nullptr) << "no photo before the last sign";

    ASSERT_NO_FATAL_FAILURE(Photograph("SignB"));
    EXPECT_EQ(Counter(), "2/3");

    const auto rope = engine::Content::LoadTemplate("Items/Rope");
    // Something has to be in the hands before the last photo, since the point is what becomes of
    // it: the photo takes its place and the rope must stay in the scene.
    MainGame::Items::Item* held = spawner->Spawn(rope.get(), player->Position() + engine::Vector3(0, 1, 0.5f),
                                                 engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(player->TryReceive(*held));
    ASSERT_EQ(player->HeldItem(), held);

    ASSERT_NO_FATAL_FAILURE(Photograph("SignC"));
    EXPECT_EQ(Counter(), "3/3");
    // ElementsAre wants exactly these entries in this order, so a count announced twice or an
    // interruption in between fails as well.
    EXPECT_THAT(counts, ElementsAre("1/3", "2/3", "3/3"));
    EXPECT_THAT(events, ElementsAre("SignA exit", "SignB exit", "SignC exit"));
    EXPECT_FALSE(model->HasActiveSymbols());
    MainGame::Items::Item* photo = player->HeldItem();
    ASSERT_NE(photo, nullptr) << "the last sign gives the photo";
    ASSERT_NE(photo->Data(), nullptr);
    EXPECT_EQ(photo->Data()->Id(), "symbols-photo");
    EXPECT_FALSE(held->gameObject().IsDestroyRequested()) << "the held rope is dropped, not lost";
    EXPECT_NE(photo, held);
}

TEST_F(SymbolPhotos, AnInterruptedPhotoStillCounts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SymbolInteraction& sign = SignOf("SignA");
    player->SetPosition(sign.transform().position() + engine::Vector3(0, -1.5f, -2.5f));
    sign.Interact(*player);
    StepSeconds(0.1);  // still walking up
    // After 0.1 of the 0.3 seconds of the approach the sign's routine must be the current one.
    // Otherwise Interrupt would have nothing of this sign to stop and the test would pass for the
    // wrong reason.
    ASSERT_EQ(continuous->CurrentContinuous(), &sign);
    continuous->Interrupt();
    StepSeconds(2);
    // Two seconds are more than the durations set in the sign add up to, so a routine that had
    // gone on in spite of the interruption would have added its exit event by now.
    EXPECT_THAT(events, ElementsAre("SignA interrupted"));
    EXPECT_FALSE(continuous->IsContinuous());
    // The model counts signs that are used up, so the interrupted one is in it although its
    // routine never came to the end.
    EXPECT_EQ(model->DeactivatedSymbolsNumber(), 1);
    EXPECT_FALSE(sign.IsAvailable());
    EXPECT_FLOAT_EQ(Glow("SignA"), 0.5f) << "dimmed at once";
    EXPECT_FALSE(
        scenes.ActiveScene().Find("SignA")->transform().Find("PhotoCamera")->gameObject().activeSelf());

    ASSERT_NO_FATAL_FAILURE(Photograph("SignB"));
    EXPECT_EQ(Counter(), "2/3") << "the interrupted photo is one of them";
}

TEST_F(SymbolPhotos, APhotographedSignIsDimAfterAReload) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Photograph("SignB"));
    run->Checkpoint();
    // The record is a text inside the state file, so it is taken out as a string and searched as
    // it stands. True means that the sign can still be photographed: after SignB's photo only
    // "sign-b" is false.
    const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder.Path() / "state.nq3"));
    ASSERT_TRUE(file.contains("CrossSceneSave"));
    EXPECT_THAT(
        file["CrossSceneSave"].get<std::string>(),
        HasSubstr(
            R"("MainGame.Puzzles.SymbolsModel.SerializedData":{"SymbolsState":{"sign-a":true,"sign-b":false,"sign-c":true}})"));

    ASSERT_NO_FATAL_FAILURE(Start(true));
    // The model is the new run's own, resolved in Start, so the 1 comes from the file and not from
    // the photo taken above.
    EXPECT_EQ(model->DeactivatedSymbolsNumber(), 1);
    EXPECT_FALSE(SignOf("SignB").IsAvailable());
    EXPECT_FLOAT_EQ(Glow("SignB"), 0.5f) << "the glow written back on load";
    EXPECT_TRUE(SignOf("SignA").IsAvailable());
    EXPECT_FLOAT_EQ(Glow("SignA"), 1.0f);

    // This time through the interact button, the sign in sight.
    player->SetPosition(SignOf("SignA").transform().position() + engine::Vector3(0, -1.5f, -1.2f));
    const auto interactor = run->SceneContainer()->Resolve<MainGame::Interaction::Interactor>();
    // The button acts on whatever the interactor has in sight, so the press has to wait until that
    // is SignA. The player stands 1.2 in front of it this time, nearer than the 2.5 that
    // Photograph uses.
    ASSERT_TRUE(StepUntil([&] { return interactor->AvailableTarget() == &SignOf("SignA"); }, 1));
    input.Play(engine::InputScript().Press(0, "Interaction").Release(1, "Interaction"));
    ASSERT_TRUE(StepUntil([&] { return Has("SignA exit"); }, 6));
    // One photo from the saved game and one from this run: the count goes on from the record and
    // does not start again at "1/3".
    EXPECT_EQ(Counter(), "2/3");
}

}  // namespace
