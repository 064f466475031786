/*
 * Checks a two-faced workbench board: what its icons show for a slot, how content passes between
 * the faces, and how the board turns. Slot data goes from a fake slot through the visualization to
 * the current face. A flip copies that content to the hidden face and makes it current, while the
 * animation plays a state and a sound and turns the board half round. The rig builds all of this
 * in a scene, and the animation tests step the world to move the turn on. The animation object
 * keeps the running turn between calls, so a second start continues from the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "game/items/WorkbenchBoard.h"
#include "game/items/WorkbenchSlotModel.h"
#include "support/World.h"

namespace {

using MainGame::Interaction::BoardSide;
using MainGame::Interaction::WorkbenchBoardAnimation;
using MainGame::Interaction::WorkbenchBoardParts;
using MainGame::Interaction::WorkbenchBoardSide;
using MainGame::Interaction::WorkbenchIcon;
using MainGame::Interaction::WorkbenchSound;
using MainGame::Interaction::WorkbenchVisualization;

// A slot with fixed answers, so a test can set flags in combinations without building a workbench
// model behind them.
class FakeSlot final : public MainGame::Items::IWorkbenchSlotModel {
public:
    // The last three flags are all bool and easy to swap: correct, stored, then offered for an ad.
    FakeSlot(std::string sprite, std::string nameTerm, bool correct, bool stored, bool canGetByAds)
        : _sprite(std::move(sprite)),
          _nameTerm(std::move(nameTerm)),
          _correct(correct),
          _stored(stored),
          _canGetByAds(canGetByAds) {}
    [[nodiscard]] const std::string& Sprite() const override { return _sprite; }
    [[nodiscard]] bool CanGetByAds() const override { return _canGetByAds; }
    [[nodiscard]] bool HasStoredItem() const override { return _stored; }
    [[nodiscard]] bool IsItemCorrect() const override { return _correct; }
    [[nodiscard]] const std::string& NameTerm() const override { return _nameTerm; }

private:
    std::string _sprite, _nameTerm;
    bool _correct, _stored, _canGetByAds;
};

// A workbench's board: two faces of two icons each, an animator with the four states and a flip sound.
struct BoardRig {
    // Builds the objects in dependency order: the board must exist before MakeFace, which takes
    // its scene and parent from it, and both faces before the visualization that holds them.
    explicit BoardRig(hush_test::World& world) {
        engine::Scene& scene = world.Scene();
        engine::GameObject& root = scene.CreateGameObject("Workbench");
        animator = &root.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        // Idle comes first and is the state the animator is expected to rest in; the plain flip
        // leaves it there. The other four are the names the animation's start methods play.
        for (const char* name : {"Idle", "Close", "Craft", "Open", "ExitCraft"}) {
            engine::AnimatorState state;
            state.name = name;
            // At a length of 2 seconds, a normalized offset of 0.5 starts one second into the
            // state.
            state.length = 2;
            layer.states.push_back(state);
        }
        controller->layers.push_back(layer);
        animator->SetController(controller);
        source = &root.AddComponent<engine::AudioSource>();
        sound =
            &root.AddComponent<WorkbenchSound>(*source, std::make_shared<engine::AudioClip>("Flip", 1.0f));

        // The board is a child of the animated root, so its turn is a local rotation of its own,
        // apart from the states that play on the root.
        board = &scene.CreateGameObject("Board", &root.transform()).transform();
        front = &MakeFace("Front");
        back = &MakeFace("Back");
        // The first face given is the current one at the start, so updates go to the front until
        // the first flip.
        visualization = &board->gameObject().AddComponent<WorkbenchVisualization>(*front, *back);
    }

    // The face's title and both its icons get their own Localizer, because the tests read names
    // back as terms and not as translated text. Needs `board` to be set.
    WorkbenchBoardSide& MakeFace(const std::string& name) {
        engine::Scene& scene = board->gameObject().scene();
        engine::GameObject& face = scene.CreateGameObject(name, board);
        auto& title = scene.CreateGameObject(name + "Title", &face.transform());
        title.AddComponent<engine::Text>();
        auto& titleTerm = title.AddComponent<engine::Localizer>();
        std::vector<engine::Ref<WorkbenchIcon>> icons;
        for (int i = 0; i < 2; ++i) {
            auto& iconObject = scene.CreateGameObject(name + "Icon" + std::to_string(i), &face.transform());
            auto& picture = iconObject.AddComponent<engine::Image>();
            auto& check =
                scene.CreateGameObject("Check", &iconObject.transform()).AddComponent<engine::Image>();
            auto& label = scene.CreateGameObject("Label", &iconObject.transform());
            label.AddComponent<engine::Text>();
            auto& term = label.AddComponent<engine::Localizer>();
            icons.emplace_back(iconObject.AddComponent<WorkbenchIcon>(
                term, picture, check, engine::Sprite{"Marks/Ok"}, engine::Sprite{"Marks/Wrong"},
                engine::Sprite{"Marks/Ad"}));
        }
        return face.AddComponent<WorkbenchBoardSide>(titleTerm, std::move(icons));
    }

    // Gathered anew from the rig's pointers at each call; the rig owns none of these objects, the
    // scene does.
    [[nodiscard]] WorkbenchBoardParts Parts() const { return {animator, board, sound, visualization}; }
    // The board's turn about its own X axis, read from its forward vector (0..360).
    [[nodiscard]] float TurnAngle() const {
        // Turned by an angle a about X, forward (0, 0, 1) becomes (0, -sin a, cos a), so atan2(-y,
        // z) gives a back. A quarter turn gives (0, -1, 0) and reads 90.
        const engine::Vector3 f = engine::Rotation::Rotate(board->localRotation(), engine::Vectors::forward);
        float angle = std::atan2(-f.y, f.z) * engine::Rad2Deg;
        // atan2 gives -180 to 180, so a three-quarter turn comes out as -90 and is shifted to 270.
        // Without this, a turn past 180 would seem to run backwards.
        return angle < 0 ? angle + 360 : angle;
    }

    engine::Animator* animator = nullptr;
    engine::AudioSource* source = nullptr;
    WorkbenchSound* sound = nullptr;
    engine::Transform* board = nullptr;
    WorkbenchBoardSide* front = nullptr;
    WorkbenchBoardSide* back = nullptr;
    WorkbenchVisualization* visualization = nullptr;
    // Kept for the whole test, since a second start has to find the turn the first one left
    // running.
    WorkbenchBoardAnimation animation;
};

// What one icon shows, copied out as plain values so that two icons, or an icon and an expected
// row, can be compared field by field.
struct IconView {
    std::string picture, checkbox, name;
    engine::Color color;
};

IconView Read(const WorkbenchIcon& icon) {
    return {icon.Image().sprite().name, icon.CheckboxImage().sprite().name, icon.Name().term(),
            icon.CheckboxImage().color()};
}

// Compares content, not objects: each face has its own icons. The loop runs over the first face's
// count, and the rig gives both faces two.
void ExpectSameView(const WorkbenchBoardSide& a, const WorkbenchBoardSide& b) {
    EXPECT_EQ(a.BlueprintName(), b.BlueprintName());
    for (int i = 0; i < a.IconCount(); ++i) {
        SCOPED_TRACE(i);
        const IconView x = Read(a.Icon(i));
        const IconView y = Read(b.Icon(i));
        EXPECT_EQ(x.picture, y.picture);
        EXPECT_EQ(x.checkbox, y.checkbox);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.color, y.color);
    }
}

// The order of the checks matters: a correct item gives Ok, then any stored item gives Wrong, and
// only an empty slot looks at the ad flag. An empty slot with no ad is Wrong as well.
TEST(WorkbenchBoard, MarksShowWhetherTheComponentIsInPlaceMissingOrOfferedForAnAd) {
    hush_test::World world;
    BoardRig rig(world);
    const engine::Color green{0, 1, 0, 1};
    const engine::Color red{1, 0, 0, 1};
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    struct Case {
        bool correct, stored, canGetByAds;
        const char* mark;
        engine::Color color;
    };
    const Case cases[] = {
        {true, true, false, "Marks/Ok", green},   {true, true, true, "Marks/Ok", green},
        {false, true, true, "Marks/Wrong", red},  // a wrong item, though an ad could have filled the slot
        {false, true, false, "Marks/Wrong", red}, {false, false, false, "Marks/Wrong", red},
        {false, false, true, "Marks/Ad", yellow},
    };
    // All rows write to the same icon of one rig, so each row also shows that the mark and colour
    // left by the row before are replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + (c.stored ? " stored" : " empty") + (c.canGetByAds ? " ads" : ""));
        // The slot is a temporary that is gone after this statement; the checks below read what
        // the icon kept.
        rig.visualization->UpdateSlotView(
            1, FakeSlot("Icons/Stone", "Items/Stone", c.correct, c.stored, c.canGetByAds));
        const IconView view = Read(rig.front->Icon(1));
        EXPECT_EQ(view.picture, "Icons/Stone");
        EXPECT_EQ(view.name, "Items/Stone");
        EXPECT_EQ(view.checkbox, c.mark);
        EXPECT_EQ(view.color, c.color);
    }
    // The other icon and the other face are untouched.
    EXPECT_EQ(Read(rig.front->Icon(0)).picture, "");
    EXPECT_EQ(Read(rig.back->Icon(1)).picture, "");
}

// Covers both ends of the range: with two icons, 2 is one past the last and -1 is below the first.
TEST(WorkbenchBoard, AnIndexOutsideTheIconsIsInvalidAndChangesNothing) {
    hush_test::World world;
    BoardRig rig(world);
    const FakeSlot stone("Icons/Stone", "Items/Stone", false, false, true);
    // Both icons get known content first, so a stray write to either one would show up at the end.
    rig.visualization->UpdateSlotView(0, stone);
    rig.visualization->UpdateSlotView(1, stone);
    // Cleared here so that the exact list below holds just the warnings from the two bad indexes.
    world.log.Clear();

    for (int index : {2, -1}) {
        SCOPED_TRACE(index);
        rig.visualization->UpdateSlotView(index, FakeSlot("Icons/Rope", "Items/Rope", true, true, false));
    }
    EXPECT_EQ(world.log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Invalid index", "Invalid index"}));
    for (int i = 0; i < 2; ++i) {
        const IconView view = Read(rig.front->Icon(i));
        EXPECT_EQ(view.picture, "Icons/Stone");
        EXPECT_EQ(view.checkbox, "Marks/Ad");
    }
}

TEST(WorkbenchBoard, FlippingMakesTheHiddenFaceCurrentWithACopyOfTheOldContent) {
    hush_test::World world;
    BoardRig rig(world);
    rig.visualization->SetBlueprintName("Blueprints/Lighter");
    rig.visualization->UpdateSlotView(0, FakeSlot("Icons/Stone", "Items/Stone", true, true, false));
    rig.visualization->UpdateSlotView(1, FakeSlot("Icons/Sulfur", "Items/Sulfur", false, false, true));

    // Back always names the face that is not current.
    rig.visualization->SetActiveBoardsSide(BoardSide::Back, false);
    // The front is current, so asking for Back hides the real back face.
    EXPECT_FALSE(rig.back->gameObject().activeSelf());
    EXPECT_TRUE(rig.front->gameObject().activeSelf());

    // A flip does two things at once: the hidden face takes a copy of the title and icons, and it
    // becomes the target of later updates.
    rig.visualization->FlipViewsSide();
    EXPECT_EQ(rig.visualization->CurrentSide(), BoardSide::Back);
    ExpectSameView(*rig.front, *rig.back);
    EXPECT_EQ(rig.back->BlueprintName(), "Blueprints/Lighter");
    // The colour is copied along with the mark: slot 1 was empty and offered for an ad.
    EXPECT_EQ(Read(rig.back->Icon(1)).color, WorkbenchIcon::kAdsColor);

    // Updates now go to the back; the front keeps the old content while it turns away.
    rig.visualization->SetBlueprintName("Blueprints/Torch");
    rig.visualization->UpdateSlotView(0, FakeSlot("Icons/Stick", "Items/Stick", false, false, false));
    EXPECT_EQ(rig.back->BlueprintName(), "Blueprints/Torch");
    EXPECT_EQ(rig.front->BlueprintName(), "Blueprints/Lighter");
    EXPECT_EQ(Read(rig.front->Icon(0)).picture, "Icons/Stone");

    // The same call as at the start now hides the front, since after the flip the front is the
    // face that is not current.
    rig.visualization->SetActiveBoardsSide(BoardSide::Back, false);
    EXPECT_FALSE(rig.front->gameObject().activeSelf());
    // Front likewise means the current face, here the real back. The front stays hidden and the
    // back stays shown.
    rig.visualization->SetActiveBoardsSide(BoardSide::Front, true);
    EXPECT_FALSE(rig.front->gameObject().activeSelf());
    EXPECT_TRUE(rig.back->gameObject().activeSelf());

    // The second flip copies the other way, so the front loses its old Lighter content and takes
    // over Torch from the back.
    rig.visualization->FlipViewsSide();
    EXPECT_EQ(rig.visualization->CurrentSide(), BoardSide::Front);
    ExpectSameView(*rig.front, *rig.back);
}

// Each row uses a new world, so no sound, state or half-finished turn carries over from the row
// before.
TEST(WorkbenchBoard, AnimationMethodsPlayTheirStateSoundAndIncomingFace) {
    // `offset` is the normalized time at which the state starts, and `shown` tells whether the
    // incoming face is visible right after the start.
    struct Case {
        const char* state;
        float offset;
        bool sound;
        bool shown;
    };
    // An offset of 1 starts at the state's end and is silent, while 0 and 0.5 play the sound.
    // Close and Craft hide the incoming face; Open, ExitCraft and the plain flip show it.
    const Case cases[] = {
        {"Close", 0, true, false},    {"Close", 1, false, false},    {"Craft", 0.5f, true, false},
        {"Craft", 1, false, false},   {"Open", 0, true, true},       {"Open", 1, false, true},
        {"ExitCraft", 0, true, true}, {"ExitCraft", 1, false, true}, {"", 1, true, true},  // the plain flip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.offset));
        hush_test::World world;
        BoardRig rig(world);
        world.Step();
        // The recorder is created after the rig and just before the start, so the count below
        // covers this one call.
        engine::AudioEvents audio;
        const std::string state = c.state;
        if (state == "Close") rig.animation.StartClose(rig.Parts(), c.offset);
        if (state == "Craft") rig.animation.StartCraft(rig.Parts(), c.offset);
        if (state == "Open") rig.animation.StartOpen(rig.Parts(), c.offset);
        if (state == "ExitCraft") rig.animation.StartReturn(rig.Parts(), c.offset);
        // The plain flip takes no offset; the 1 in its row is used only in the trace text.
        if (state.empty()) rig.animation.StartFlip(rig.Parts());

        EXPECT_EQ(audio.Of(engine::AudioEvent::Kind::PlayOneShot).size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(audio.Of(engine::AudioEvent::Kind::PlayOneShot)[0].clip, "Flip");
        }
        // The incoming face (the back, now current) is shown or hidden; the outgoing one stays.
        EXPECT_EQ(rig.visualization->CurrentSide(), BoardSide::Back);
        EXPECT_EQ(rig.back->gameObject().activeSelf(), c.shown);
        EXPECT_TRUE(rig.front->gameObject().activeSelf());
        EXPECT_TRUE(rig.animation.IsFlipping());

        // The state is read a frame after the start, once the animator has been updated.
        world.Step();
        const engine::AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, state.empty() ? "Idle" : state);
        if (!state.empty()) {
            // The frame just stepped may already have moved the time on, so the offset is a lower
            // bound and not an exact value.
            EXPECT_GE(info.normalizedTime, c.offset);
        }

        // Whatever the state, the board makes its half turn.
        world.StepSeconds(1.1);
        // The turn takes less than the 1.1 seconds stepped, even for rows whose state started at
        // its end.
        EXPECT_FALSE(rig.animation.IsFlipping());
        EXPECT_NEAR(rig.TurnAngle(), 180, 0.01);
    }
}

TEST(WorkbenchBoard, AFlipDuringAFlipTurnsOnFromWhereTheBoardStandsAndLandsFaceOn) {
    hush_test::World world;
    BoardRig rig(world);
    // The yaw makes a turn that assumes an unrotated board fail: the flip has to be applied on top
    // of this rotation.
    rig.board->SetLocalRotation(engine::Rotation::Euler(0, 30, 0));  // a board set at an angle in the scene
    const engine::Quaternion rest = rig.board->localRotation();
    rig.animation.StartFlip(rig.Parts());
    world.StepSeconds(0.5);
    ASSERT_TRUE(rig.animation.IsFlipping());
    // With the yaw, TurnAngle is exact at quarter turns but a little off between them: a true 60
    // reads about 63.4. So the bounds are loose, and later checks compare one reading with
    // another.
    const float cut = rig.TurnAngle();
    EXPECT_GT(cut, 10);
    EXPECT_LT(cut, 170);

    // The second turn starts where the first stands, without a jump, and goes on the same way round.
    rig.animation.StartFlip(rig.Parts());
    // Read before any frame passes: starting again must not snap the board to 0 or to 180.
    EXPECT_NEAR(rig.TurnAngle(), cut, 0.01);
    world.Step();
    EXPECT_GT(rig.TurnAngle(), cut);
    world.StepSeconds(0.5);
    // The first turn alone would have ended at 180. The second has farther to go, from the cut up
    // to 360, and is still running at this point.
    EXPECT_TRUE(rig.animation.IsFlipping());
    world.StepSeconds(0.6);
    EXPECT_FALSE(rig.animation.IsFlipping());
    // A whole turn from the rest: the first face again, face-on, never edge-on.
    EXPECT_NEAR(engine::Rotation::Angle(rig.board->localRotation(), rest), 0, 0.05);
    // Each start flips the side at once, so two starts bring it back to Front, in step with the
    // whole turn of the board.
    EXPECT_EQ(rig.visualization->CurrentSide(), BoardSide::Front);

    // At rest, the next turn is a plain half turn from there.
    rig.animation.StartFlip(rig.Parts());
    world.StepSeconds(1.1);
    // The half turn is multiplied on the right of the rest rotation, so it goes about the board's
    // own X axis and keeps the yaw.
    EXPECT_NEAR(
        engine::Rotation::Angle(rig.board->localRotation(), rest * engine::Rotation::Euler(180, 0, 0)), 0,
        0.05);
}

TEST(WorkbenchBoard, AKilledOrDestroyedTurnStopsWhereItStands) {
    hush_test::World world;
    BoardRig rig(world);
    rig.animation.StartFlip(rig.Parts());
    world.StepSeconds(0.4);
    // Kill leaves the board part way round; it neither finishes the turn nor goes back to the
    // rest.
    rig.animation.Kill();
    EXPECT_FALSE(rig.animation.IsFlipping());
    const engine::Quaternion stopped = rig.board->localRotation();
    world.StepSeconds(1);
    // Exact equality is meant here: a whole second later, nothing may have written to the
    // rotation.
    EXPECT_EQ(rig.board->localRotation(), stopped);

    // The board going away ends its turn; nothing touches it afterwards.
    rig.animation.StartFlip(rig.Parts());
    world.Step();
    engine::Destroy(rig.board->gameObject());
    world.Step(2);  // destroyed at the end of the first frame, the turn ends in the next
    EXPECT_FALSE(rig.animation.IsFlipping());
    // Runs past the time the turn would have needed, with the board already gone, so a late write
    // to it would happen here.
    world.StepSeconds(1.2);
}

TEST(WorkbenchBoard, PartsLeftOutOfTheSceneAreSkipped) {
    hush_test::World world;
    BoardRig rig(world);
    WorkbenchBoardAnimation animation;
    // All four parts are null. Without a board there is nothing to turn, so no flip is reported as
    // running.
    animation.StartOpen({}, 0);
    EXPECT_FALSE(animation.IsFlipping());
    // Only the board is given: the state, the sound and the faces are skipped, but the turn itself
    // still starts.
    animation.StartClose({nullptr, rig.board, nullptr, nullptr}, 0);
    EXPECT_TRUE(animation.IsFlipping());
}

}  // namespace
