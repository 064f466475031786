/*
 * Pins down how groups of subscriptions are released, by filling them with recorders that log
 * their names. UnsubscribeAll walks the entries in the order they were added and then empties the
 * list, unless one of them throws. The keyed variant can also release a single entry early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "game/core/Subscriptions.h"

using namespace MainGame::Events;
using ::testing::ElementsAre;

namespace {

// Logs its name before it may throw, so a failing release still shows in the trace. The log is
// held by reference and must outlive the recorder.
class Recorder final : public ISubscription {
public:
    Recorder(std::vector<std::string>& log, std::string name, bool fail = false)
        : _log(log), _name(std::move(name)), _fail(fail) {}
    void Unsubscribe() override {
        _log.push_back(_name);
        if (_fail) throw engine::InvalidOperationException(_name);
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _fail;
};

TEST(Subscriptions, ReleasesInOrderNestedAndAgain) {
    std::vector<std::string> log;
    Subscriptions empty;
    empty.UnsubscribeAll();

    // A group is itself a subscription, so it can sit inside another one and is released at its
    // own place in the order.
    auto inner = std::make_shared<Subscriptions>(std::vector<SubscriptionPtr>{
        std::make_shared<Recorder>(log, "inner a"), std::make_shared<Recorder>(log, "inner b")});
    Subscriptions outer(
        {{std::make_shared<Recorder>(log, "a")}, {inner, std::make_shared<Recorder>(log, "c")}});
    outer.UnsubscribeAll();
    EXPECT_THAT(log, ElementsAre("a", "inner a", "inner b", "c"));
    EXPECT_EQ(outer.Count(), 0u);

    log.clear();
    // A released group can be filled and used again.
    outer.Add(std::make_shared<Recorder>(log, "d")).Add(std::make_shared<Recorder>(log, "e"));
    outer.UnsubscribeAll();
    EXPECT_THAT(log, ElementsAre("d", "e"));
}

TEST(Subscriptions, AFailureStopsTheWalkAndKeepsTheList) {
    std::vector<std::string> log;
    Subscriptions subs;
    subs.Add(std::make_shared<Recorder>(log, "a"))
        .Add(std::make_shared<Recorder>(log, "b", true))
        .Add(std::make_shared<Recorder>(log, "c"));
    EXPECT_THROW(subs.UnsubscribeAll(), engine::InvalidOperationException);
    EXPECT_THAT(log, ElementsAre("a", "b"));
    // The list is kept whole, including "a", which has already been released.
    EXPECT_EQ(subs.Count(), 3u);
}

TEST(ChangeableSubscriptions, KeysReleaseEarlyAndTwiceOnTheWholeRelease) {
    std::vector<std::string> log;
    ChangeableSubscriptions subs;
    subs.Add("1", std::make_shared<Recorder>(log, "one")).Add("2", std::make_shared<Recorder>(log, "two"));
    EXPECT_THROW(subs.Add("1", std::make_shared<Recorder>(log, "again")), engine::ArgumentException);
    EXPECT_THROW(subs.Unsubscribe("3"), engine::KeyNotFoundException);
    subs.Unsubscribe("2");
    subs.UnsubscribeAll();
    // "two" appears twice because releasing by key leaves the entry in the list for the whole
    // release. Subscriptions added here must therefore tolerate a second Unsubscribe.
    EXPECT_THAT(log, ElementsAre("two", "one", "two"));
    EXPECT_EQ(subs.Count(), 0u);
}

}  // namespace
