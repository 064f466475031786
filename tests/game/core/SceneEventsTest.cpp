#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/EnableWaypoint.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/SensesRig.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/core/CoreContent.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/events/InvokeEvents.h"
#include "game/core/events/StartEvents.h"
#include "game/game_state/GameStateContent.h"
#include "game/presentation/NotificationEvents.h"
#include "game/presentation/PresentationContent.h"
#include "support/World.h"

using namespace MainGame::Events;
using engine::GameObject;
using engine::Vector3;
using MainGame::AntagonistBrain::AntagonistEarsSensor;
using MainGame::AntagonistBrain::HearableSound;
using MainGame::AntagonistBrain::WayPoint;
using MainGame::Presentation::PhraseNotification;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes its name into a shared trace and answers as told.
class Note final : public IEvent {
public:
    Note(std::vector<std::string>& trace, std::string name, bool answer = true)
        : _trace(trace), _name(std::move(name)), _answer(answer) {}
    bool TryInvoke() override {
        _trace.push_back(_name);
        return _answer;
    }

private:
    std::vector<std::string>& _trace;
    std::string _name;
    bool _answer;
};

// An action that empties the list it runs from.
class Clear final : public IEvent {
public:
    explicit Clear(EventList& list) : _list(list) {}
    bool TryInvoke() override {
        _list.clear();
        return true;
    }

private:
    EventList& _list;
};

TEST(SceneEvents, InvokeRunsEveryActionInOrderWhateverTheyAnswer) {
    std::vector<std::string> trace;
    EventList list{std::make_shared<Note>(trace, "a", false), nullptr, std::make_shared<Note>(trace, "b")};
    list.insert(list.begin() + 1, std::make_shared<Clear>(list));
    list.push_back(std::make_shared<Note>(trace, "c"));

    Extensions::ExtensionUtilities::Invoke(EventList{});
    Extensions::ExtensionUtilities::Invoke(list);
    // The list as it stood is run to its end even though an action emptied it.
    EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
    EXPECT_THAT(list, IsEmpty());
}

TEST(SceneEvents, InvokeEventsOnDemandAndStartEventsOnceAtStart) {
    hush_test::World world;
    std::vector<std::string> trace;
    auto& object = world.Scene().CreateGameObject("Events");
    auto& onDemand = object.AddComponent<InvokeEvents>(EventList{std::make_shared<Note>(trace, "invoke")});
    object.AddComponent<StartEvents>(
        EventList{std::make_shared<Note>(trace, "start 1"), std::make_shared<Note>(trace, "start 2")});
    EXPECT_THAT(trace, IsEmpty());

    world.Step(3);
    EXPECT_THAT(trace, ElementsAre("start 1", "start 2"));
    onDemand.Invoke();
    onDemand.Invoke();
    EXPECT_THAT(trace, ElementsAre("start 1", "start 2", "invoke", "invoke"));
}

TEST(SceneEvents, EnableWaypointSetsTheFlagAndAlwaysAnswersTrue) {
    hush_test::World world;
    auto& wayPoint = world.Scene().CreateGameObject("Patrol").AddComponent<WayPoint>();
    EXPECT_TRUE(wayPoint.Active());  // active at creation
    for (const bool from : {false, true}) {
        for (const bool to : {false, true}) {
            wayPoint.SetActive(from);
            EXPECT_TRUE(EnableWaypoint(wayPoint, to).TryInvoke());
            EXPECT_EQ(wayPoint.Active(), to) << from << " -> " << to;
        }
    }
}

// The antagonist's ears hear a noise where its movement's object stands.
TEST(SceneEvents, HearableSoundIsHeardOnlyStrictlyInsideItsRadius) {
    hush_test::SensesRig world;
    AntagonistEarsSensor& ears = world.MakeEars();
    std::vector<HearableSound> heard;
    ears.OnHearSound.Subscribe([&](HearableSound sound) { heard.push_back(sound); });

    // The source sits under a moved parent, so its world position differs from its local one.
    auto& parent = world.Scene().CreateGameObject("Room");
    parent.transform().SetPosition({0, 0, 4});
    auto& sourceObject = world.Scene().CreateGameObject("Crate", &parent.transform());
    auto& source = sourceObject.AddComponent<HearableSoundBehaviour>(5.0f, 2);
    EXPECT_THROW((void)source.TryInvoke(), engine::InvalidOperationException);  // no ears yet
    source.Construct(ears);

    struct Case {
        Vector3 antagonistAt;
        bool heard;
    };
    const Case cases[] = {
        {{3, 0, 0}, false},     // exactly 5 away
        {{3, 0, 0.01f}, true},  // just inside
        {{0, 6, 4}, false},     // beyond
    };
    for (const auto& c : cases) {
        world.parts.PlaceAgent(c.antagonistAt);
        world.log.Clear();
        heard.clear();
        EXPECT_TRUE(source.TryInvoke());
        SCOPED_TRACE(engine::Vector::ToString(c.antagonistAt));
        if (!c.heard) {
            EXPECT_THAT(heard, IsEmpty());
            EXPECT_THAT(world.log.Messages(), IsEmpty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Priority, 2);
        EXPECT_EQ(heard[0].Position, Vector3(0, 0, 4));
        EXPECT_THAT(world.log.Messages(),
                    ElementsAre("soundRadius = 5, priority = 2, soundPos = (0.00, 0.00, 4.00)"));
    }

    auto& defaults = world.Scene().CreateGameObject("Default").AddComponent<HearableSoundBehaviour>();
    defaults.Construct(ears);
    world.parts.PlaceAgent({0, 0, 4.9f});
    world.log.Clear();
    EXPECT_TRUE(defaults.TryInvoke());
    EXPECT_THAT(world.log.Messages(),
                ElementsAre("soundRadius = 5, priority = 0, soundPos = (0.00, 0.00, 0.00)"));
}

TEST(SceneEvents, ActionListsComeFromTheSceneAndStartEventsSwitchesWayPointsAtStart) {
    hush_test::SensesRig world;  // with the antagonist's ears
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    MainGame::RegisterGameStateContent();  // the phrases' "PhraseData"
    RegisterEventsContent();
    MainGame::AntagonistBrain::RegisterAntagonistContent();
    MainGame::Presentation::RegisterPresentationContent();

    const auto roots = engine::Content::LoadSceneInto("events/Patrol", world.Scene());
    ASSERT_EQ(roots.size(), 5u);
    auto& hall = *roots[0]->GetComponent<WayPoint>();
    auto& stairs = *roots[1]->GetComponentInChildren<WayPoint>(true);
    GameObject& events = *roots[3];
    EXPECT_TRUE(hall.Active());
    EXPECT_FALSE(stairs.Active());  // as the file says

    world.Step();
    EXPECT_FALSE(hall.Active());
    EXPECT_TRUE(stairs.Active());
    // The notification actions reach the caller through their refs (an empty one would throw).
    events.GetComponent<InvokeEvents>()->Invoke();
    EXPECT_TRUE(hall.Active());

    // A copy runs actions of its own, still pointing at the way points outside it.
    GameObject& copy = engine::Instantiate(events);
    EXPECT_TRUE(hall.Active());
    world.Step();
    EXPECT_FALSE(hall.Active());
    copy.GetComponent<InvokeEvents>()->Invoke();
    EXPECT_TRUE(hall.Active());

    // The noise's radius and priority are the file's; its ears come from a scene installer, here by hand.
    world.parts.PlaceAgent({0, 0, 2.9f});
    auto& crate = *roots[4]->GetComponent<HearableSoundBehaviour>();
    crate.Construct(world.MakeEars());
    world.log.Clear();
    EXPECT_TRUE(crate.TryInvoke());
    EXPECT_THAT(world.log.Messages(),
                ElementsAre("soundRadius = 3, priority = 4, soundPos = (0.00, 0.00, 0.00)"));
}

// Phrases are only handed on here, never read: distinct addresses stand in for them.
PhraseNotification::Phrase FakePhrase(int index) {
    static char storage[4];
    return {std::shared_ptr<void>(),
            reinterpret_cast<const MainGame::Data::Phrases::PhraseData*>(&storage[index])};
}

class RecordingNotification final : public PhraseNotification {
public:
    explicit RecordingNotification(float phraseGap) : PhraseNotification(phraseGap) {}
    std::vector<Phrase> played;

protected:
    void OnPhrasePlay(const Phrase& phrase) override { played.push_back(phrase); }
};

TEST(SceneEvents, NotificationActionsFeedStartAndStopANotification) {
    hush_test::World world;
    auto& notification = world.Scene().CreateGameObject("Caller").AddComponent<RecordingNotification>(1.0f);
    const auto phrase = FakePhrase(0);

    EXPECT_TRUE(StartNotification(notification).TryInvoke());
    world.StepSeconds(1.5);  // no phrases: the notification ends at its first turn
    EXPECT_THAT(notification.played, IsEmpty());

    EXPECT_TRUE(AddNotificationPhrase(notification, phrase).TryInvoke());
    EXPECT_TRUE(AddNotificationPhrase(notification, nullptr).TryInvoke());  // a missing phrase is ignored
    world.StepSeconds(2);
    EXPECT_THAT(notification.played, IsEmpty());  // not restarted by adding

    EXPECT_TRUE(StartNotification(notification).TryInvoke());
    world.StepSeconds(0.9);
    EXPECT_THAT(notification.played, IsEmpty());  // the first phrase comes one gap after the start
    world.StepSeconds(0.2);
    EXPECT_THAT(notification.played, ElementsAre(phrase));
    world.StepSeconds(1);
    EXPECT_THAT(notification.played, ElementsAre(phrase, phrase));

    EXPECT_TRUE(StopNotification(notification).TryInvoke());
    EXPECT_TRUE(StopNotification(notification).TryInvoke());  // already stopped
    world.StepSeconds(3);
    EXPECT_EQ(notification.played.size(), 2u);

    notification.Dispose();
    EXPECT_TRUE(StartNotification(notification).TryInvoke());
    world.StepSeconds(3);
    EXPECT_EQ(notification.played.size(), 2u);
}

}  // namespace
