/*
 * Checks how Logger filters by level, builds its lines, formats values and derives tags from class
 * names, and how NetworkChecker follows the platform's reachability. Logger calls end in the
 * engine log, where the fixture's LogCapture collects them for comparison of text, type and
 * context. The reachability test changes global platform state and restores it at its end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "game/core/Logger.h"
#include "game/core/NetworkChecker.h"

using engine::LogType;
using Utils::Logger;
using Utils::LogLevel;

namespace LoggerTestTypes {
// The namespace is named because it is part of the expected text: a value without a formatter is
// written as LoggerTestTypes.Opaque.
struct Opaque {};
struct LoggedPoint {
    int x = 0;
    int y = 0;
};
struct Shape {
    // The virtual destructor makes the class polymorphic, so typeid on a Shape reference finds the
    // run-time class Square.
    virtual ~Shape() = default;
};
struct Square : Shape {};
class ReviewManager {};
}  // namespace LoggerTestTypes

using namespace LoggerTestTypes;

namespace {

// Keeps the deliberate errors off standard error. The setting is global and must be restored after
// each test.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override { engine::Log::SetStandardErrorEnabled(true); }
    engine::LogCapture log;
};

// Stands for an engine object; the logger only passes the pointer on.
const engine::Object* FakeContext() {
    // Static, so every call returns the same address and entries can be compared with it. It is
    // only an int, so the pointer must not be dereferenced as an engine object.
    static int storage;
    return reinterpret_cast<const engine::Object*>(&storage);
}

}  // namespace

TEST_F(LoggerTest, LinesStartWithTheTagAndJoinArgumentsWithBlanks) {
    Logger("RuStoreReviewManagerAsync", LogLevel::Trace).Log("a", 1.5);
    // An empty tag drops the colon and blank too, whereas a tag without arguments keeps both,
    // giving "Tag: ".
    Logger("", LogLevel::Trace).Log("a", 1.5);
    Logger("Tag", LogLevel::Trace).Log();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"RuStoreReviewManagerAsync: a 1.5", "a 1.5", "Tag: "}));
}

TEST_F(LoggerTest, EachLevelWritesItsOwnLogTypeAndNothingBelowTheLoggerLevel) {
    struct Case {
        LogLevel level;
        std::vector<LogType> written;
    };
    // Trace and Log both arrive as LogType::Log, so the Trace level shows that type twice and Info
    // only once.
    const Case cases[] = {
        {LogLevel::Trace, {LogType::Log, LogType::Log, LogType::Warning, LogType::Error, LogType::Assert}},
        {LogLevel::Info, {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert}},
        {LogLevel::Error, {LogType::Error, LogType::Assert}},
        {LogLevel::Assert, {LogType::Assert}},
        {LogLevel::Off, {}},
    };
    for (const auto& [level, written] : cases) {
        SCOPED_TRACE(std::string(EnumName(level)));
        // The levels share one capture, so entries of the previous level must go first.
        log.Clear();
        const Logger logger("T", level, FakeContext());
        logger.Trace("t");
        logger.Log("l");
        logger.Warn("w");
        logger.Error("e");
        // An assertion that holds writes nothing at any level; otherwise the Trace case would list
        // Assert twice.
        logger.Assert(true, "holds");
        logger.Assert(false, "a");
        std::vector<LogType> types;
        for (const auto& entry : log.Entries()) {
            types.push_back(entry.type);
            EXPECT_EQ(entry.context, FakeContext());
        }
        EXPECT_EQ(types, written);
        EXPECT_EQ(logger.Level(), level);
    }
}

TEST_F(LoggerTest, AnExceptionGoesToTheExceptionLogWithoutTheTag) {
    const engine::IOException error("disk full");
    Logger("Ads", LogLevel::Error, FakeContext()).Error(error);
    // Off suppresses exceptions as well, both as objects and as exception pointers, so only the
    // first and last of the four calls write an entry.
    Logger("Ads", LogLevel::Off).Error(error);
    Logger("Ads", LogLevel::Off).Error(std::make_exception_ptr(error));
    Logger("Ads", LogLevel::Trace).Error(std::make_exception_ptr(engine::InvalidOperationException("late")));
    // Stops here on a wrong count, because the checks below index both entries.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].message, "IOException: disk full");
    EXPECT_EQ(log.Entries()[0].context, FakeContext());
    EXPECT_FALSE(log.Entries()[0].stack.empty());
    EXPECT_EQ(log.Entries()[1].message, "InvalidOperationException: late");
}

TEST_F(LoggerTest, FormatsValuesInvariantly) {
    const Opaque opaque;
    const LoggedPoint* noLoggedPoint = nullptr;
    const char* noText = nullptr;
    // Empty pointers, text, optionals and shared pointers all become "null". A float is written in
    // its own precision: 0.1f gives 0.1, not the longer digits it would show as a double.
    const std::pair<std::string, std::string> cases[] = {
        {Logger::Format(nullptr), "null"},
        {Logger::Format(noLoggedPoint), "null"},
        {Logger::Format(noText), "null"},
        {Logger::Format(std::optional<int>()), "null"},
        {Logger::Format(std::optional<int>(3)), "3"},
        {Logger::Format(std::shared_ptr<Opaque>()), "null"},
        {Logger::Format(true), "True"},
        {Logger::Format(false), "False"},
        {Logger::Format(0.1f), "0.1"},
        {Logger::Format(-2.5e-7), "-2.5e-07"},
        {Logger::Format(42), "42"},
        {Logger::Format(LogLevel::Warn), "Warn"},
        {Logger::Format(std::string("text")), "text"},
        {Logger::Format(std::string_view("view")), "view"},
        {Logger::Format(engine::ArgumentException("bad")), "ArgumentException: bad"},
        {Logger::Format(opaque), "LoggerTestTypes.Opaque"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Null arguments keep their place in the line and do not end it.
    Logger("T", LogLevel::Trace).Warn("a", nullptr, noText, noLoggedPoint, "b");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"T: a null null null b"});
}

TEST_F(LoggerTest, RegisteredFormattersApplyToTheExactRunTimeClass) {
    Logger::RegisterFormatter<LoggedPoint>(
        [](const LoggedPoint& p) { return "(" + std::to_string(p.x) + ")"; });
    // A second registration for the same class replaces the first, so the result is (1, 2) and not
    // (1).
    Logger::RegisterFormatter<LoggedPoint>(
        [](const LoggedPoint& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; });
    Logger::RegisterFormatter<Square>([](const Square&) { return "square"; });
    const LoggedPoint point{1, 2};
    const Square square;
    const Shape& shape = square;
    const Shape plain;
    EXPECT_EQ(Logger::Format(point), "(1, 2)");
    // A pointer that is not null is followed and formatted like the object itself.
    EXPECT_EQ(Logger::Format(&point), "(1, 2)");
    // The declared type is Shape, but the formatter is looked up by the run-time class Square. It
    // does not extend to the base, so the plain Shape below falls back to its class name.
    EXPECT_EQ(Logger::Format(shape), "square");
    EXPECT_EQ(Logger::Format(plain), "LoggerTestTypes.Shape");
}

TEST_F(LoggerTest, CreateTagsWithTheClassName) {
    const ReviewManager manager;
    const Square square;
    const Shape& shape = square;
    Logger::Create(manager, LogLevel::Trace).Log("x");
    // The tag also comes from the run-time class, so this line is tagged Square. Tags leave out
    // the namespace, unlike the fallback text of Format.
    Logger::Create(shape, LogLevel::Trace).Log("x");
    Logger::Create(&manager, LogLevel::Trace).Log("x");
    // No object is needed here. The tag drops std:: and the allocator argument of the vector.
    Logger::Create<std::vector<ReviewManager>>(LogLevel::Trace).Log("x");
    Logger::Create(typeid(ReviewManager), LogLevel::Trace).Log("x");
    Logger::Create("Named", LogLevel::Trace).Log("x");
    // With a bool, true lets even Trace through and false means Off, so the failed assertion on
    // the next line leaves no entry.
    Logger::Create<ReviewManager>(true).Trace("on");
    Logger::Create<ReviewManager>(false).Assert(false, "off");
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ReviewManager: x", "Square: x", "ReviewManager: x",
                                                        "vector<ReviewManager>: x", "ReviewManager: x",
                                                        "Named: x", "ReviewManager: on"}));
    EXPECT_EQ(Logger::Create<ReviewManager>(false).Level(), LogLevel::Off);
    EXPECT_EQ(log.Entries()[0].context, nullptr);  // not an engine object
}

TEST(NetworkCheckerTest, FollowsThePlatformReachability) {
    using engine::NetworkReachability;
    // Relies on no override being set yet, so it must come before the first
    // SetInternetReachability.
    EXPECT_TRUE(Utils::NetworkChecker::IsConnected());  // the headless default is a local-area network
    engine::Platform::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Utils::NetworkChecker::IsConnected());
    // A carrier network counts as connected too; only NotReachable does not.
    engine::Platform::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Utils::NetworkChecker::IsConnected());
    // An empty optional removes the override, which brings back the default for whatever runs next
    // in this process.
    engine::Platform::SetInternetReachability(std::nullopt);
    EXPECT_EQ(engine::Platform::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}
