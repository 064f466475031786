// The cells' code lock: a dial follows a drag along the press camera's ray onto a wall 5 m ahead, one step
// per 50 pixels of pointer travel; the lock reads its dials as decimal digits.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiPointer.h"
#include "game/presentation/puzzles/CodeLock.h"
#include "support/World.h"

namespace {

using MainGame::Puzzles::CodeLock;
using MainGame::Puzzles::CodeLockSegment;

class CodeLockDrag : public ::testing::Test {
protected:
    CodeLockDrag() {
        auto& cameraObject = world.Scene().CreateGameObject("Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto& wall = world.Scene().CreateGameObject("Wall");
        wall.transform().SetPosition({0, 0, 5});
        wall.AddComponent<engine::BoxCollider>().SetSize({100, 100, 0.1f});
        auto& dial = world.Scene().CreateGameObject("Dial");
        wheel = &world.Scene().CreateGameObject("Wheel", &dial.transform()).transform();
        segment = &dial.AddComponent<CodeLockSegment>();
        world.Step();
        // The world travel of 100 pixels at the wall's depth sets the step.
        const float low = Hit({500, 200}).y, high = Hit({500, 300}).y;
        segment->SetDial(wheel, 10, (high - low) / 2);
        changes = segment->OnCodeChanged.Connect([this] { ++events; });
    }

    engine::Vector3 Hit(engine::Vector2 position) {
        const auto hit = CodeLockSegment::PointerHit(Data(position));
        EXPECT_TRUE(hit.has_value());
        return hit.value_or(engine::Vector3(0, 0, 0));
    }
    engine::PointerEventData Data(engine::Vector2 position) const {
        engine::PointerEventData data;
        data.position = position;
        data.pressEventCamera = camera;
        return data;
    }
    // A drag from the screen's centre through pointer heights given as offsets in pixels.
    void Drag(const std::vector<float>& offsets, bool end = true) {
        segment->OnBeginDrag(Data(start));
        for (float dy : offsets) segment->OnDrag(Data({start.x, start.y + dy}));
        if (end) segment->OnEndDrag(Data({start.x, start.y + offsets.back()}));
    }

    hush_test::World world;
    engine::Camera* camera = nullptr;
    engine::Transform* wheel = nullptr;
    CodeLockSegment* segment = nullptr;
    engine::Vector2 start{500, 250};
    int events = 0;
    engine::Subscription changes;
};

TEST_F(CodeLockDrag, StepsFollowTheDragAndWrap) {
    struct Case {
        const char* name;
        std::vector<float> offsets;  // pixels up from the press
        int code;
        int events;
    };
    // Up on the screen is back along the dial's normal: the digit rises.
    const std::vector<Case> cases = {
        {"within one threshold", {20, 40, -40}, 0, 0},
        {"one step up", {60}, 1, 1},
        {"two steps up", {60, 110}, 2, 2},
        {"one step down wraps to the top", {-60}, 9, 1},
        {"over a threshold and back", {60, 10}, 0, 2},
        {"back past the start", {60, -60}, 9, 2},
        {"a jump of three steps is one event", {160}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        segment->Drop();
        events = 0;
        Drag(c.offsets);
        EXPECT_EQ(segment->Code(), c.code);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(segment->Dragging());
    }
}

TEST_F(CodeLockDrag, TheWheelTurnsWithTheStepsAndDropResetsIt) {
    Drag({110});
    const engine::Vector3 up = wheel->localRotation() * engine::Vector3(0, 1, 0);
    // Two of ten positions back: -72 degrees about the wheel's z.
    EXPECT_NEAR(up.x, std::sin(72.0f * 3.14159265f / 180.0f), 1e-3f);
    segment->Drop();
    EXPECT_EQ(segment->Code(), 0);
    EXPECT_NEAR((wheel->localRotation() * engine::Vector3(0, 1, 0)).y, 1, 1e-4f);
    EXPECT_EQ(events, 1);
}

TEST_F(CodeLockDrag, IgnoredWhileLockedOutsideADragAndOffTheWall) {
    segment->Locked = true;
    Drag({110});
    EXPECT_EQ(segment->Code(), 0);
    segment->Locked = false;
    segment->OnDrag(Data({start.x, start.y + 110}));  // no drag began
    EXPECT_EQ(segment->Code(), 0);
    // A move whose ray misses everything leaves the dial as it was; the drag goes on.
    segment->OnBeginDrag(Data(start));
    segment->OnDrag(Data({start.x, start.y + 60}));
    camera->transform().SetRotation(engine::Rotation::Euler(0, 180, 0));
    segment->OnDrag(Data({start.x, start.y + 160}));
    EXPECT_EQ(segment->Code(), 1);
    EXPECT_TRUE(segment->Dragging());
    EXPECT_EQ(events, 1);
}

// The pointer's own path: a press on the dial's collider (just before the wall), a drag past the
// pointer's threshold, which is where the dial's drag starts, and a release.
TEST_F(CodeLockDrag, ThePointerDragsADialOnItsCollider) {
    segment->gameObject().transform().SetPosition({0, 0, 4.9f});
    segment->gameObject().AddComponent<engine::BoxCollider>().SetSize({100, 100, 0.1f});
    world.Step();
    engine::UiPointer pointer(world.scenes);
    pointer.Down(start);
    pointer.Move({start.x, start.y + 12});  // the drag begins here
    pointer.Move({start.x, start.y + 40});
    EXPECT_EQ(events, 0);
    pointer.Move({start.x, start.y + 12 + 60});
    EXPECT_TRUE(segment->Dragging());
    pointer.Up({start.x, start.y + 12 + 60});
    EXPECT_FALSE(segment->Dragging());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(segment->Code(), 1);
}

TEST(CodeLock, ReadsItsDialsAsDecimalDigits) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Lock");
    std::vector<engine::Ref<CodeLockSegment>> segments;
    for (int i = 0; i < 3; ++i) segments.emplace_back(&object.AddComponent<CodeLockSegment>());
    auto& codeLock = object.AddComponent<CodeLock>();
    codeLock.SetSegments(segments);
    struct Case {
        int digits[3];
        int code;
    };
    for (const Case& c :
         std::vector<Case>{{{4, 0, 7}, 407}, {{0, 0, 7}, 7}, {{9, 9, 9}, 999}, {{0, 0, 0}, 0}}) {
        for (int i = 0; i < 3; ++i) segments[static_cast<std::size_t>(i)]->SetCode(c.digits[i]);
        EXPECT_EQ(codeLock.GetCode(), c.code);
        EXPECT_EQ(codeLock.Code(), c.code);
    }
    codeLock.SetLocked(true);
    for (auto& s : segments) EXPECT_TRUE(s->Locked);
    codeLock.DropDial();
    EXPECT_EQ(codeLock.GetCode(), 0);
}

TEST(CodeLock, ForwardsItsDialsStepsWhileEnabled) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Lock");
    object.SetActive(false);
    auto& segment = object.AddComponent<CodeLockSegment>();
    auto& codeLock = object.AddComponent<CodeLock>();
    codeLock.SetSegments({engine::Ref<CodeLockSegment>(&segment)});
    object.SetActive(true);
    int heard = 0;
    engine::Subscription listening = codeLock.OnCodeChanged.Connect([&] { ++heard; });
    segment.OnCodeChanged.Invoke();
    EXPECT_EQ(heard, 1);
    codeLock.SetEnabled(false);
    segment.OnCodeChanged.Invoke();
    EXPECT_EQ(heard, 1);
}

}  // namespace
