/*
 * Checks what the analytics manager and its two providers log and send for parameters and for
 * events named by parts. The fixture puts a recording sink behind the engine's analytics, so each
 * call can be compared on two sides: the text line in the log and the typed value at the sink. The
 * manager is a singleton that outlives a test, which is why the sink is swapped around it in SetUp
 * and TearDown. The last test removes the sink to reach the service that writes to a file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Enums.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Files.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/LoggerAnalyticsProvider.h"
#include "game/services/analytics/OrreryAnalyticsProvider.h"
#include "support/TempFolder.h"

using Analytics::AnalyticsManager;
using engine::AnalyticsEnum;
using engine::AnalyticsParameters;
using engine::AnalyticsValue;
using ::testing::ElementsAre;

namespace {

// The gap before Barn tells its value from its position: a sink that gets 2 was sent the enum's
// number, not the index 1.
enum class FarmState { Start = 0, Barn = 2 };
// Supplies the names, so that FarmState::Barn is logged as "Barn" and not as a number.
HUSH_ENUM_NAMES(FarmState, Start, Barn)

struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
};

// Stores what arrives so that a test can inspect it after the call.
class RecordingSink final : public engine::IAnalyticsSink {
public:
    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // The name comes as a string_view, which owns nothing, so it is copied into a string
        // before the call returns.
        events.push_back({std::string(name), parameters});
    }
    std::vector<SentEvent> events;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStandardErrorEnabled(false);
        engine::Analytics::SetSink(sink);
    }
    void TearDown() override {
        // Null takes the recorder out again, so later tests do not send into this fixture's list.
        engine::Analytics::SetSink(nullptr);
        engine::Log::SetStandardErrorEnabled(true);
    }

    // The file service writes analytics.jsonl into this folder, which keeps the test's output
    // apart from real data.
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

}  // namespace

TEST_F(AnalyticsManagerTest, AParameterIsLoggedAndSentAsItemValue) {
    struct Case {
        const char* name;
        Analytics::Value value;
        const char* line;
        AnalyticsValue sent;
    };
    // One row per value type. A null pointer and an empty optional both log nothing after the "="
    // and send monostate, so the parameter is still sent, without a value. An int arrives as int64
    // and a float as double; 0.5 is exact in both, so comparing with == holds.
    const Case cases[] = {
        {"rate_us", "Menu", "Analytics: rate_us=Menu", std::string("Menu")},
        {"Farm_state", FarmState::Barn, "Analytics: Farm_state=Barn", AnalyticsEnum{"Barn", 2}},
        {"share_achievements_menu_Shared", nullptr,
         "Analytics: share_achievements_menu_Shared=", std::monostate{}},
        {"share_achievements_end_game_Unknown", std::optional<std::string>(),
         "Analytics: share_achievements_end_game_Unknown=", std::monostate{}},
        {"flag", true, "Analytics: flag=True", true},
        {"count", 3, "Analytics: count=3", std::int64_t{3}},
        {"ratio", 0.5f, "Analytics: ratio=0.5", 0.5},
    };
    for (const auto& c : cases) {
        // Log and sink are emptied for each row, so the single line and single event found below
        // belong to this row.
        log.Clear();
        sink->events.clear();
        AnalyticsManager::Instance().LogParameter(c.name, c.value);
        EXPECT_THAT(log.Messages(engine::LogType::Log), ElementsAre(c.line));
        // ASSERT rather than EXPECT, because the next lines index element 0.
        ASSERT_EQ(sink->events.size(), 1u) << c.name;
        EXPECT_EQ(sink->events[0].name, c.name);
        ASSERT_EQ(sink->events[0].parameters.size(), 1u);
        EXPECT_EQ(sink->events[0].parameters[0].first, "item_value");
        EXPECT_EQ(sink->events[0].parameters[0].second, c.sent) << c.name;
    }
}

TEST_F(AnalyticsManagerTest, AnEventIsNamedByItsPartsWithoutTheNoneOnes) {
    auto& analytics = AnalyticsManager::Instance();
    // Parts are joined with underscores and empty ones leave no gap: "level", 3, null, "end"
    // becomes level_3_end.
    analytics.LogEvent("level", 3, nullptr, "end");
    analytics.LogEvent("start");
    // FarmState::Start has the value 0 but still counts as a part; the null and the empty optional
    // around it are dropped, which leaves "Start".
    analytics.LogEvent(nullptr, FarmState::Start, std::optional<int>());

    EXPECT_THAT(log.Messages(engine::LogType::Log),
                ElementsAre("Analytics: level_3_end: ", "Analytics: start: ", "Analytics: Start: "));
    ASSERT_EQ(sink->events.size(), 3u);
    const char* names[] = {"level_3_end", "start", "Start"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sink->events[i].name, names[i]);
        EXPECT_TRUE(sink->events[i].parameters.empty());
    }
}

TEST_F(AnalyticsManagerTest, ProvidersPassAnEventsParametersOn) {
    // The same three parameters go to both providers. The logger writes text and sends nothing,
    // the other sends typed values and logs nothing, hence one line and one event after two calls.
    const Analytics::Parameter parameters[] = {{"a", 1}, {"b", nullptr}, {"c", FarmState::Barn}};
    Analytics::LoggerAnalyticsProvider().LogEvent("e", parameters);
    Analytics::OrreryAnalyticsProvider().LogEvent("e", parameters);

    EXPECT_THAT(log.Messages(engine::LogType::Log), ElementsAre("Analytics: e: a=1 b= c=Barn"));
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].parameters,
              (AnalyticsParameters{
                  {"a", std::int64_t{1}}, {"b", std::monostate{}}, {"c", AnalyticsEnum{"Barn", 2}}}));
}

TEST_F(AnalyticsManagerTest, TheLocalServiceWritesTheFileAndAFailureNeverReachesTheCaller) {
    // With no sink set, events go to the local service, which writes one JSON object per line.
    engine::Analytics::SetSink(nullptr);
    const auto file = folder.Path() / "analytics.jsonl";
    AnalyticsManager::Instance().LogParameter("rate_us", "InGame");
    EXPECT_EQ(engine::Files::ReadAllText(file),
              "{\"event\":\"rate_us\",\"parameters\":{\"item_value\":\"InGame\"}}\n");

    std::filesystem::remove(file);
    // A directory with the file's name makes the write fail on any platform, without touching
    // permissions.
    std::filesystem::create_directory(file);
    // The failure ends up as one error in the log. The normal line is still written, because
    // logging does not depend on the sending.
    EXPECT_NO_THROW(AnalyticsManager::Instance().LogParameter("rate_us", "Menu"));
    EXPECT_TRUE(log.Contains("Analytics: rate_us=Menu"));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_NE(log.Messages(engine::LogType::Error)[0].find("Analytics event \"rate_us\" was not sent"),
              std::string::npos);
}
