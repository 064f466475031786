/*
 * Checks how analytics events become lines of JSON in a file, and that a failed send never reaches
 * the caller. Analytics::CustomEvent passes an event to the current sink; with a null sink set,
 * events go to analytics.jsonl in the data folder. FileAnalyticsSink formats and writes, and
 * throws when it cannot, while Analytics catches that and logs an error. The sink is shared by the
 * whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

using engine::Analytics;
using engine::AnalyticsEnum;
using engine::AnalyticsParameters;
using engine::FileAnalyticsSink;

namespace {

// The temporary data folder is a member, so it exists before SetUp runs and events sent by a test
// land inside it.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStandardErrorEnabled(false);
        Analytics::SetSink(nullptr);
    }
    void TearDown() override {
        Analytics::SetSink(nullptr);
        engine::Log::SetStandardErrorEnabled(true);
    }
    [[nodiscard]] std::filesystem::path File() const { return folder.Path() / "analytics.jsonl"; }

    hush_test::TempDataFolder folder;
    engine::LogCapture log;
};

// Stands for a sink that fails with a known message, which must turn up in the log.
class ThrowingSink final : public engine::IAnalyticsSink {
public:
    void CustomEvent(std::string_view, const AnalyticsParameters&) override {
        throw engine::InvalidOperationException("service down");
    }
};

}  // namespace

TEST(AnalyticsLine, OneJsonObjectPerEvent) {
    struct Case {
        AnalyticsParameters parameters;
        const char* line;
    };
    // Infinity is written as a string because JSON has no number for it. Quotes and line breaks
    // are escaped, so an event stays on one line whatever its text holds.
    const Case cases[] = {
        {{}, R"({"event":"e","parameters":{}})"},
        {{{"item_value", std::string("Menu")}}, R"({"event":"e","parameters":{"item_value":"Menu"}})"},
        {{{"item_value", std::monostate{}}}, R"({"event":"e","parameters":{"item_value":null}})"},
        {{{"a", true}, {"b", std::int64_t{-3}}, {"c", 0.1}},
         R"({"event":"e","parameters":{"a":true,"b":-3,"c":0.1}})"},
        {{{"item_value", AnalyticsEnum{"Barn", 2}}},
         R"({"event":"e","parameters":{"item_value":{"name":"Barn","value":2}}})"},
        {{{"c", std::numeric_limits<double>::infinity()}}, R"({"event":"e","parameters":{"c":"Infinity"}})"},
        // a dictionary: a repeated name keeps its last value, in its first place
        {{{"a", std::int64_t{1}}, {"b", std::int64_t{2}}, {"a", std::int64_t{3}}},
         R"({"event":"e","parameters":{"a":3,"b":2}})"},
        {{{"quote\"d", std::string("line\nbreak")}},
         R"({"event":"e","parameters":{"quote\"d":"line\nbreak"}})"},
    };
    // The formatted line has no line break at its end; the break is added when the line goes to
    // the file.
    for (const auto& c : cases) EXPECT_EQ(FileAnalyticsSink::FormatLine("e", c.parameters), c.line);
}

TEST_F(AnalyticsTest, EventsAppendLinesToTheDataFolder) {
    Analytics::CustomEvent("rate_us", {{"item_value", std::string("Menu")}});
    Analytics::CustomEvent("share", {});
    EXPECT_EQ(engine::Files::ReadAllText(File()),
              "{\"event\":\"rate_us\",\"parameters\":{\"item_value\":\"Menu\"}}\n"
              "{\"event\":\"share\",\"parameters\":{}}\n");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(AnalyticsTest, AFailedSendIsLoggedAndNotThrown) {
    std::filesystem::create_directory(File());  // the file cannot be opened for writing, even by root
    // Called directly, the sink throws and logs nothing, which is why only two errors are counted
    // below.
    EXPECT_THROW(FileAnalyticsSink().CustomEvent("rate_us", {}), engine::IOException);

    EXPECT_NO_THROW(Analytics::CustomEvent("rate_us", {}));
    Analytics::SetSink(std::make_shared<ThrowingSink>());
    EXPECT_NO_THROW(Analytics::CustomEvent("share", {}));

    const auto errors = log.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Only the start is compared, as the rest of the message depends on the path and the system.
    EXPECT_NE(errors[0].find("Analytics event \"rate_us\" was not sent: Cannot open"), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[1], "Analytics event \"share\" was not sent: service down");
}
