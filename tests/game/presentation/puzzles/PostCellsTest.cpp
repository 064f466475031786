// The post-office cells on tests/content/scenes/cells/PostCells.json: two cells (1 with code 3, 2 with code
// 7), a pool of one-dial doors (cells/CellDoor) that open for 0.2 s, and the three event lists traced. The
// dial is turned by setting its digit and raising its step, as a drag does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/items/Item.h"
#include "game/presentation/puzzles/CellsContent.h"
#include "game/presentation/puzzles/CellsNumbers.h"
#include "game/presentation/puzzles/PostCells.h"
#include "game/presentation/puzzles/PostCellsSettings.h"
#include "game/save/GeneralSerializationData.h"
#include "support/World.h"

namespace {

using MainGame::Puzzles::CellContinuous;
using MainGame::Puzzles::CellsNumbers;
using MainGame::Puzzles::PostCellDoor;
using MainGame::Puzzles::PostCellsInteraction;
using MainGame::Puzzles::PostCellsSettings;
using MainGame::Puzzles::SelectCell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays the post-office wall through the callbacks a player would raise and checks the order of
// what comes out. Using a cell makes SelectCell place a door on it; turning the dial to the cell's
// code opens that door, and CellContinuous records the number and runs the events for a right,
// wrong or blocked cell. Events from the scene and signals connected in C++ write to one shared
// trace, so a single list shows how they interleave. A test calls Construct before it uses a cell,
// and world time must pass before an open door closes.
struct CellsTraceEvent final : MainGame::Events::IEvent {
    static void Describe(engine::Fields<CellsTraceEvent>& f) { f.Field("_name", &CellsTraceEvent::_name); }
    // Static because the events are built from scene content and can't be handed a list. The
    // fixture points it at its own trace and sets it back to null before that trace goes.
    static inline std::vector<std::string>* sink = nullptr;
    bool TryInvoke() override {
        if (sink) sink->push_back(_name);
        return true;
    }
    std::string _name;
};

// Counts the items asked for; makes none.
struct CountingSpawner final : MainGame::ISpawner<MainGame::Items::Item> {
    MainGame::Items::Item* Spawn(const engine::ObjectTemplate*, const engine::Vector3&,
                                 const engine::Quaternion&) override {
        ++spawns;
        return nullptr;
    }
    int spawns = 0;
};

class PostCells : public ::testing::Test {
protected:
    // Types are registered and the trace's sink is set before the scene loads, so the events can
    // be built and none is missed. The wall is not constructed here, because the tests choose the
    // block count and may store a record first.
    PostCells() {
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        engine::SceneContext::RegisterContent();
        MainGame::Puzzles::RegisterCellsContent();
        engine::Content::RegisterValue<CellsTraceEvent, MainGame::Events::IEvent>("CellsTrace");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        CellsTraceEvent::sink = &trace;
        engine::SceneContext::InstallSceneSource(world.scenes);
        world.scenes.LoadScene("cells/PostCells");
        world.Step();
        progress = std::make_shared<MainGame::Serialization::CrossSceneProgress>(
            std::make_shared<MainGame::Serialization::GeneralSerializationData>());
        cells = &Get<CellContinuous>("Wall");
        select = &Get<SelectCell>("Wall");
        subscriptions.push_back(cells->OnEnter.Connect([this] { trace.push_back("enter"); }));
        subscriptions.push_back(cells->OnExit.Connect([this] { trace.push_back("exit"); }));
        subscriptions.push_back(cells->OnInterrupted.Connect([this] { trace.push_back("interrupted"); }));
        subscriptions.push_back(cells->OnCellsBlocked.Connect([this] { trace.push_back("cells blocked"); }));
        subscriptions.push_back(
            cells->OnCellOpened.Connect([this](int n) { trace.push_back("opened " + std::to_string(n)); }));
    }
    ~PostCells() override {
        // The callbacks write to the trace through this fixture, so they are disconnected before
        // anything they use is destroyed.
        subscriptions.clear();
        CellsTraceEvent::sink = nullptr;
        engine::Content::ClearCache();
    }

    // Cell numbers run from 1 to 2. A record already held by the progress is taken over with its
    // own block count, and the count given here then has no effect.
    void Construct(int numbersToBlock) {
        cells->Construct(spawner, progress, std::make_shared<const PostCellsSettings>(1, 2, numbersToBlock),
                         nullptr, nullptr);
    }
    template <class T>
    T& Get(const char* path) {
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        return *object->GetComponent<T>();
    }
    PostCellsInteraction& Cell(int index) {
        return Get<PostCellsInteraction>(index == 1 ? "Cell1" : "Cell2");
    }
    void Use(int index) { Cell(index).OnInteract.Invoke(Cell(index)); }
    // Turns the current door's dial to `digit`.
    void Dial(int digit) {
        // Works on the door placed last, so a cell must have been used before.
        auto& segment = *select->LastDoor()->Lock()->Segments().front();
        segment.SetCode(digit);
        // Raised by hand, because this is the signal on which the code is compared.
        segment.OnCodeChanged.Invoke();
    }
    // Uses the cell, dials its code and lets the door open and close.
    void Open(int index) {
        Use(index);
        Dial(Cell(index).Code());
        // One second is well over the 0.2 s a door stays open, so it is closed and back in the
        // pool afterwards.
        world.StepSeconds(1);
    }
    // The cell's front is its first child. It is hidden by switching off its renderer, not the
    // object, while a door stands in its place.
    static bool FrontShown(PostCellsInteraction& cell) {
        return cell.gameObject()
            .transform()
            .GetChild(0)
            .gameObject()
            .GetComponent<engine::Renderer>()
            ->enabled();
    }

    // Declared first and so destroyed last: the world and the subscriptions, which can still write
    // to it, go before it.
    std::vector<std::string> trace;
    hush_test::World world;
    std::shared_ptr<CountingSpawner> spawner = std::make_shared<CountingSpawner>();
    std::shared_ptr<MainGame::Serialization::CrossSceneProgress> progress;
    CellContinuous* cells = nullptr;
    SelectCell* select = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(PostCells, TheSameCellTwiceKeepsItsDoorAndDials) {
    Construct(2);
    Use(1);
    PostCellDoor* door = select->LastDoor();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(FrontShown(Cell(1)));
    EXPECT_EQ(door->Label()->text(), "1");
    EXPECT_TRUE(cells->Permessions()->CanReturn());
    EXPECT_TRUE(cells->Permessions()->ShowCursor());
    // Not cell 1's code, which is 3, so the door stays shut and the choice stays open.
    Dial(5);
    Use(1);
    EXPECT_EQ(select->LastDoor(), door);
    EXPECT_EQ(door->Code(), 5);
    // The second use runs the enter event again although the door is kept.
    EXPECT_THAT(trace, ElementsAre("enter", "enter"));
    EXPECT_EQ(select->Doors().size(), 1u);
}

TEST_F(PostCells, ANewCellWhileADoorIsOpenTakesAnotherDoor) {
    Construct(2);
    Use(1);
    PostCellDoor* first = select->LastDoor();
    // The right code locks the dial and takes the cursor away at once, before any time has passed.
    Dial(3);
    EXPECT_TRUE(first->Locked());
    EXPECT_FALSE(cells->Permessions()->ShowCursor());
    // No time has passed since the code matched, so the first door is still open on cell 1 and
    // can't be moved here.
    Use(2);
    PostCellDoor* second = select->LastDoor();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->Locked());
    EXPECT_EQ(first->CurrentCell(), &Cell(1));
    EXPECT_FALSE(FrontShown(Cell(2)));
    world.StepSeconds(1);
    // The first door closed and went back to the pool; the second stays on cell 2.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(FrontShown(Cell(1)));
    EXPECT_EQ(select->LastDoor(), second);
    // "opened 1" stands before the second "enter", so the number is reported when the code matches
    // and not when the door closes.
    EXPECT_THAT(trace, ElementsAre("enter", "exit", "opened 1", "incorrect", "enter"));
}

TEST_F(PostCells, TheWallBlocksAfterTheBlockCount) {
    Construct(2);
    Open(1);
    Open(1);  // a recorded number again: not counted, incorrect again
    EXPECT_EQ(cells->Numbers()->OpenedCount(), 1);
    // The second different number reaches the block count of 2.
    Open(2);
    EXPECT_TRUE(cells->CellsDisabled());
    trace.clear();
    Use(1);
    // A blocked wall answers with this event alone: no "enter", so no choice begins.
    EXPECT_THAT(trace, ElementsAre("blocked"));
    EXPECT_THAT(cells->Numbers()->OpenNumbers(), ElementsAre(1, 2));
}

TEST_F(PostCells, BlockCountZeroBlocksAtTheFirstCellAndAtConstruction) {
    Construct(0);
    // A new record with block count 0 is still open; it blocks only once a first number has been
    // recorded.
    EXPECT_FALSE(cells->CellsDisabled());
    Open(2);
    EXPECT_THAT(trace, ElementsAre("enter", "exit", "opened 2", "blocked", "cells blocked"));
    // A stored record with nothing opened and block count 0 is blocked as it is taken.
    progress->SetData(std::make_shared<CellsNumbers>(1, 2, 0));
    // The 5 is ignored in favour of the stored record's 0, and 0 opened numbers already reach that
    // count.
    Construct(5);
    EXPECT_TRUE(cells->CellsDisabled());
}

TEST_F(PostCells, TheTargetCellHandsOutOneItem) {
    auto numbers = std::make_shared<CellsNumbers>(1, 2, 0);
    // The draw may give 1 or 2, so the test has to hold for both; 3 - target below is the other
    // cell: 2 for 1, and 1 for 2.
    const int target = numbers->SetTargetNumber();
    // Stored before Construct so that the wall takes this very object, which is why its changes
    // can be read through `numbers`.
    progress->SetData(numbers);
    Construct(0);
    Open(target);
    // The target's cell can be opened again but must not ask for a second item.
    Open(target);
    EXPECT_EQ(spawner->spawns, 1);
    EXPECT_TRUE(numbers->TargetOpened());
    // With a block count of 0 one opened cell would block the wall, but opening the target keeps
    // it usable.
    EXPECT_FALSE(cells->CellsDisabled());
    Open(3 - target);  // after the target, other cells run no events
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "correct"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "incorrect"), 0);
    // The other cell runs no event but its number is still recorded.
    EXPECT_EQ(numbers->OpenedCount(), 2);
}

TEST_F(PostCells, AnInterruptEndsTheChoiceWithoutAnExit) {
    Construct(2);
    Use(1);
    cells->Interrupt();
    // Longer than a door stays open, so a late exit or opening would show up in the trace.
    world.StepSeconds(0.5);
    EXPECT_THAT(trace, ElementsAre("enter", "interrupted"));
    // The wall still works afterwards.
    Open(1);
    EXPECT_THAT(trace, ElementsAre("enter", "interrupted", "enter", "exit", "opened 1", "incorrect"));
}

TEST_F(PostCells, TheRecordComesBackWithAllItsFields) {
    Construct(2);
    Open(2);
    const std::string saved = progress->GetSerializedData();
    // All seven members, in declaration order.
    EXPECT_EQ(engine::json::Parse(saved)["MainGame.Puzzles.CellsNumbers"].dump(),
              R"({"_openNumbers":[2],"_minNumber":1,"_maxNumber":2,"_numbersToBlock":2,"_target":0,)"
              R"("_hasTarget":false,"_targetOpened":false})")
        << saved;
    // A separate progress with its own data, so what is read back can come only from the saved
    // text.
    MainGame::Serialization::CrossSceneProgress loaded(
        std::make_shared<MainGame::Serialization::GeneralSerializationData>());
    ASSERT_TRUE(loaded.TryDeserialize(saved));
    std::shared_ptr<CellsNumbers> numbers;
    ASSERT_TRUE(loaded.TryGetData(numbers));
    EXPECT_THAT(numbers->OpenNumbers(), ElementsAre(2));
    EXPECT_EQ(numbers->NumbersToBlock(), 2);
}

TEST(CellsNumbers, RecordsValidNumbersSortedOnceAndDrawsTargetsInclusively) {
    engine::LogCapture log;
    CellsNumbers numbers(1, 3, 2);
    // 0 and 4 lie outside 1 to 3 and are logged; the second 3 is dropped without a message. Two
    // numbers remain, which reaches the block count of 2.
    for (int n : {3, 1, 3, 0, 4}) numbers.AddOpenNumber(n);
    EXPECT_THAT(numbers.OpenNumbers(), ElementsAre(1, 3));
    EXPECT_THAT(log.Messages(), ElementsAre("Number 0 invalid", "Number 4 invalid"));
    EXPECT_FALSE(numbers.CanOpenCells());
    // Only 2 is left: both ends of the range are candidates, so the draw must reach it.
    EXPECT_EQ(numbers.SetTargetNumber(), 2);
    // Having a target opens the cells again although the block count is still reached.
    EXPECT_TRUE(numbers.CanOpenCells());
    CellsNumbers top(1, 3, 2);
    top.AddOpenNumber(1);
    top.AddOpenNumber(2);
    // 1 and 2 are taken, so the upper end of the range must be drawn.
    EXPECT_EQ(top.SetTargetNumber(), 3);
    CellsNumbers full(1, 2, 2);
    full.AddOpenNumber(1);
    full.AddOpenNumber(2);
    // With no number left the draw gives -1 and stores no target, as the last check shows.
    EXPECT_EQ(full.SetTargetNumber(), -1);
    int target = 0;
    EXPECT_FALSE(full.TryGetTarget(target));
}

}  // namespace
