/*
 * Checks a set of small helpers through their public calls: vector angles, colours and scrolling,
 * canvas fades, enum attributes and parsing, list and text helpers, and UTC time stamps. Most
 * tests are tables of inputs with expected results, and print the failing input where the values
 * alone would not tell. Minimal types with just the members a helper calls stand in for real
 * scroll views and sprites. The fade tests need more: a FadedPanel lives in a test world, and its
 * fade only moves on when the test steps that world, so starting, stepping and checking must come
 * in that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/animation/CanvasFader.h"
#include "game/core/extensions/EnumExtension.h"
#include "game/core/extensions/EnumerableExtension.h"
#include "game/core/extensions/RenderExtensions.h"
#include "game/core/extensions/StringExtension.h"
#include "game/core/extensions/Timestamp.h"
#include "game/core/extensions/TransformExtensions.h"
#include "game/game_state/data/Difficulty.h"
#include "support/World.h"

using engine::Color;
using engine::Vector3;
using Extensions::Enums::EnumExtension;
using Extensions::Render::RenderExtensions;
using Extensions::Transform::TransformExtensions;
using MainGame::Difficulty;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Utils::Timestamp;
using Utils::Extensions::EnumerableExtension;
using Utils::Extensions::StringComparison;
using Utils::Extensions::StringExtension;

namespace {

// Members out of value order, to show that Next walks by value.
enum class Step { Third = 30, First = 10, Second = 20 };
// The names registered here are the text the helpers print for a member; the NotSupportedException
// message further down begins with "Third" for that reason.
HUSH_ENUM_NAMES(Step, Third, First, Second)

struct Title {
    const char* term;
};
struct Other {};
// Second is listed twice on purpose, to settle which entry a lookup returns, and Third has no
// entry, to cover the failing lookup.
HUSH_ENUM_ATTRIBUTES(Step, Title, {Step::First, {"first"}}, {Step::Second, {"old"}},
                     {Step::Second, {"second"}})

struct Scroll {
    int children = 0;
    // Starts outside the expected 0 to 1 range, so a scroll call that never set the position would
    // fail the test.
    float position = -1;
    [[nodiscard]] int ContentChildCount() const { return children; }
    void SetVerticalNormalizedPosition(float value) { position = value; }
};

// Offers only the colour getter and setter that ChangeAlpha uses on sprites.
struct TintedSprite {
    Color tint;
    [[nodiscard]] Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }
};

// A panel with a one-second fade, counting the fades that start.
struct FadedPanel {
    // The OnStart handler captures this, so a panel has to stay where it was built; copying or
    // moving one would leave the handler counting into the old object. Raycasts are switched off
    // at first so that a test can see ActivateCanvas switch them on.
    explicit FadedPanel(hush_test::World& world, float alpha = 0) {
        engine::GameObject& object = world.Scene().CreateGameObject("Panel");
        group = &object.AddComponent<engine::CanvasGroup>();
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(false);
        fader = &object.AddComponent<MainGame::Animations::CanvasFader>(*group, 1.0f);
        (void)fader->OnStart.Subscribe([this] { ++plays; });
    }
    engine::CanvasGroup* group = nullptr;
    MainGame::Animations::CanvasFader* fader = nullptr;
    int plays = 0;
};

// Walks the range Chunk returns to its end and stores each piece, so a test can compare the whole
// split at once.
std::vector<std::string> Pieces(std::string text, int size) {
    std::vector<std::string> pieces;
    for (auto piece : StringExtension::Chunk(std::move(text), size)) pieces.push_back(piece);
    return pieces;
}

// Builds the expected moments without the code under test. The date must exist in the calendar,
// since nothing here checks it.
Timestamp::DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms) {
    using namespace std::chrono;
    // The day count since 1970-01-01 becomes the base, and the time of day is added to it as plain
    // durations, with no time zone involved.
    return Timestamp::DateTime(sys_days(year(y) / mo / d).time_since_epoch()) + hours(h) + minutes(mi) +
           seconds(s) + milliseconds(ms);
}

}  // namespace

TEST(TransformExtensions, ComponentsAndAngles) {
    // Only angles above 180 are shifted down by 360: 350 becomes -10 and 181 becomes -179, while
    // 180 itself stays.
    EXPECT_EQ(TransformExtensions::GetNegativeAngles({350, 180, 181}), Vector3(-10, 180, -179));
    EXPECT_EQ(TransformExtensions::GetNegativeAngles({270, 0, 360}), Vector3(-90, 0, 0));
    EXPECT_EQ(TransformExtensions::ChangeY({1, 2, 3}, 7), Vector3(1, 7, 3));
    EXPECT_FLOAT_EQ(TransformExtensions::Sum({1, 2, 3.5f}), 6.5f);
    const auto rotation = TransformExtensions::ToQuaternion({0, 90, 0});
    // The rotation is judged by what it does to a vector, because a quaternion and its negation
    // describe the same turn. A quarter turn about Y takes forward (+Z) to +X.
    EXPECT_TRUE(engine::Vector::Equal(engine::Rotation::Rotate(rotation, {0, 0, 1}), {1, 0, 0}));
}

TEST(RenderExtensions, ScrollAndColours) {
    struct Case {
        int children, index;
        float position;
    };
    // The expected position is 1 - index / (children - 1), with 1 at the top: index 2 of 5 gives 1
    // - 2/4 = 0.5. A single child would make the divisor zero, so that case must give 1.
    for (const auto& c : {Case{5, 2, 0.5f}, Case{5, 0, 1.0f}, Case{5, 4, 0.0f}, Case{1, 0, 1.0f}}) {
        Scroll scroll{c.children};
        RenderExtensions::ScrollVerticalTo(scroll, c.index);
        EXPECT_FLOAT_EQ(scroll.position, c.position) << c.children << " " << c.index;
    }

    EXPECT_EQ(RenderExtensions::ChangeAlpha(Color{0.1f, 0.2f, 0.3f, 1}, 0.5f),
              (Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // Each colour channel is multiplied by the factor and alpha is left alone: 0.5, 0.25 and 1
    // become 0.25, 0.125 and 0.5, with alpha still 0.3.
    EXPECT_EQ(RenderExtensions::ChangeGrayScale(Color{0.5f, 0.25f, 1, 0.3f}, 0.5f),
              (Color{0.25f, 0.125f, 0.5f, 0.3f}));
    TintedSprite a{{1, 0, 0, 1}}, b{{0, 1, 0, 0}};
    std::vector<TintedSprite*> sprites{&a, &b};
    // The list holds pointers, so the change reaches a and b themselves. Their alphas start at 1
    // and 0 and both end at 0.25, which shows the value is set and not multiplied in.
    RenderExtensions::ChangeAlpha(sprites, 0.25f);
    EXPECT_EQ(a.tint, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(b.tint, (Color{0, 1, 0, 0.25f}));
}

TEST(RenderExtensions, ActivateCanvasRestartsOnlyWhenThePanelIsNotHeadingThere) {
    struct Case {
        const char* name;
        float alpha;                // where the panel is
        std::optional<float> fade;  // the fade running, if any
        bool restarts;              // on ActivateCanvas(1)
    };
    // The last row is the subtle one: the alpha already matches, but a running fade is about to
    // move it away, so comparing the current alpha alone would wrongly skip the restart.
    const Case cases[] = {
        {"resting at the alpha", 1, {}, false},
        {"already fading there", 0, 1.0f, false},
        {"resting elsewhere", 0, {}, true},
        {"fading the other way", 0.5f, 0.0f, true},
        {"at the alpha while fading away from it", 1, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and panel for each row keep fades and play counts from carrying over.
        hush_test::World world;
        FadedPanel panel(world, c.alpha);
        // Tests whether a fade was given, not its value, so a fade towards 0 is started too.
        if (c.fade) {
            panel.fader->SetTargetAlpha(*c.fade);
            panel.fader->Play().Forget();
        }
        RenderExtensions::ActivateCanvas(*panel.fader, 1, true);
        EXPECT_TRUE(panel.group->blocksRaycasts());
        // The fade started by the test counts as one play and a restart as another, so "fading the
        // other way" expects 2.
        EXPECT_EQ(panel.plays, (c.fade ? 1 : 0) + (c.restarts ? 1 : 0));
        // The expected target works out to 1 in all five rows, whether it comes from the restart
        // or from the fade already running.
        EXPECT_FLOAT_EQ(panel.fader->TargetAlpha(), c.restarts ? 1.0f : c.fade.value_or(1.0f));
    }

    // With a token: cancelling it stops the fade where it is.
    hush_test::World world;
    FadedPanel panel(world);
    engine::CancellationTokenSource source;
    RenderExtensions::ActivateCanvas(*panel.fader, 1, false, source.Token());
    EXPECT_EQ(panel.plays, 1);
    // Half of the one-second fade, so the alpha must be strictly between its two ends when the
    // token is cancelled.
    world.StepSeconds(0.5);
    source.Cancel();
    const float stoppedAt = panel.group->alpha();
    EXPECT_GT(stoppedAt, 0.0f);
    EXPECT_LT(stoppedAt, 1.0f);
    // Longer than the half second that was left, so a fade still running would have changed the
    // alpha by now.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(panel.group->alpha(), stoppedAt);
    EXPECT_FALSE(panel.fader->IsAnimating());
}

TEST(RenderExtensions, ActivateCanvasAwaitableAlwaysFadesAndEndsWithTheFade) {
    hush_test::World world;
    FadedPanel panel(world, 1);
    auto task = RenderExtensions::ActivateCanvasAwaitable(*panel.fader, 1, true);
    EXPECT_EQ(panel.plays, 1) << "plays though the panel rests there";
    EXPECT_TRUE(panel.group->blocksRaycasts());
    EXPECT_FALSE(task.IsCompleted());
    // Slightly more than the fade's one second, to leave room for the step in which it ends.
    world.StepSeconds(1.1);
    EXPECT_TRUE(task.IsCompleted());
    task.GetResult();

    // A fader whose content left its group unset fails the task with the fader's error.
    auto& broken = world.Scene().CreateGameObject("Broken").AddComponent<MainGame::Animations::CanvasFader>();
    // The call itself must not throw: the error is kept in the task and only comes out at
    // GetResult.
    auto failed = RenderExtensions::ActivateCanvasAwaitable(broken, 0.5f, false, engine::CancellationToken());
    EXPECT_THROW(failed.GetResult(), engine::InvalidOperationException);

    FadedPanel untouched(world, 0.25f);
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A token cancelled beforehand gives a task that is already complete and does not throw. No
    // fade starts, and both the alpha and the raycast flag keep their old values.
    auto skipped = RenderExtensions::ActivateCanvasAwaitable(*untouched.fader, 1, true, cancelled.Token());
    EXPECT_TRUE(skipped.IsCompleted());
    skipped.GetResult();
    EXPECT_EQ(untouched.plays, 0);
    EXPECT_FLOAT_EQ(untouched.fader->TargetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(untouched.group->alpha(), 0.25f);
    EXPECT_FALSE(untouched.group->blocksRaycasts());
}

TEST(EnumExtension, AttributesNextAndParse) {
    const Title* title = nullptr;
    EXPECT_TRUE(EnumExtension::TryGetAttribute(Step::Second, title));
    EXPECT_STREQ(title->term, "second");  // the last one declared
    // title still points at the "second" entry here, so the null check below shows that a failed
    // lookup clears it.
    EXPECT_FALSE(EnumExtension::TryGetAttribute(Step::Third, title));
    EXPECT_EQ(title, nullptr);
    EXPECT_FALSE(EnumExtension::TryGetAttribute(static_cast<Step>(15), title));  // no member
    const Other* other = nullptr;
    // No Other attribute is registered for Step, so asking for that type fails even on a member
    // that has a Title.
    EXPECT_FALSE(EnumExtension::TryGetAttribute(Step::First, other));
    EXPECT_STREQ(EnumExtension::GetAttribute<Title>(Step::First).term, "first");
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        (void)EnumExtension::GetAttribute<Title>(Step::Third);
        ADD_FAILURE() << "no attribute, no throw";
    } catch (const Extensions::Enums::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Third doesn't have Title attribute");
    }

    EXPECT_EQ(EnumExtension::Next(Step::First), Step::Second);
    EXPECT_EQ(EnumExtension::Next(Step::Second), Step::Third);
    // The highest value, 30, wraps round to the lowest, 10.
    EXPECT_EQ(EnumExtension::Next(Step::Third), Step::First);
    // 15 is no member's value. The answer is the lowest member, First (10), and not Second (20),
    // the next one above it.
    EXPECT_EQ(EnumExtension::Next(static_cast<Step>(15)), Step::First);
    EXPECT_EQ(EnumExtension::Next(Difficulty::Hard), Difficulty::Ghost);

    struct Case {
        const char* text;
        Difficulty result;
    };
    // Names must match exactly, so "hard" and "Hard " fall back to Low. Numbers are read too, but
    // only those of a member: "2" gives Medium, while "7" falls back.
    for (const auto& c :
         {Case{"Hard", Difficulty::Hard}, Case{"hard", Difficulty::Low}, Case{"2", Difficulty::Medium},
          Case{"7", Difficulty::Low}, Case{"", Difficulty::Low}, Case{"Hard ", Difficulty::Low}}) {
        EXPECT_EQ(EnumExtension::ParseOrDefault(c.text, Difficulty::Low), c.result) << c.text;
    }
    EXPECT_EQ(EnumExtension::ParseOrDefault<Difficulty>("nope"), Difficulty::Ghost);
}

TEST(EnumerableExtension, JoinAndDraw) {
    EXPECT_EQ(EnumerableExtension::ToString(std::vector<Difficulty>{Difficulty::Low, Difficulty::Hard}, ", "),
              "Low, Hard");
    EXPECT_EQ(EnumerableExtension::ToString(std::vector<float>{0.5f, 2}, "|"), "0.5|2");
    EXPECT_EQ(EnumerableExtension::ToString(std::vector<int>{}, ", "), "");

    const std::vector<int> list{4, 5, 6};
    // The draw is random, so only membership is checked, over 50 draws; no particular sequence is
    // expected.
    for (int i = 0; i < 50; ++i) EXPECT_THAT(EnumerableExtension::Random(list), ::testing::AnyOf(4, 5, 6));
    EXPECT_THROW((void)EnumerableExtension::Random(std::vector<int>{}), engine::ArgumentOutOfRangeException);
}

TEST(StringExtension, PiecesCasesAndSearch) {
    EXPECT_THAT(Pieces("abcdefg", 3), ElementsAre("abc", "def", "g"));
    EXPECT_THAT(Pieces("abc", 3), ElementsAre("abc"));
    EXPECT_TRUE(Pieces("", 3).empty());
    EXPECT_THAT(Pieces("привет", 4), ElementsAre("прив", "ет"));  // characters, not bytes
    // The result is never walked, so the size has to be refused by the call itself and not at the
    // first piece.
    EXPECT_THROW((void)StringExtension::Chunk("abc", 0), engine::ArgumentOutOfRangeException);

    struct Case {
        const char* input;
        const char* pascal;
    };
    // Runs of spaces count as one separator, and leading or trailing ones add nothing. The
    // Cyrillic row needs upper-casing that goes beyond ASCII.
    for (const auto& c : {Case{"store not found", "StoreNotFound"}, Case{"already Done", "AlreadyDone"},
                          Case{"  two  words  ", "TwoWords"}, Case{"", ""}, Case{"   ", ""},
                          Case{"ёлка и дом", "ЁлкаИДом"}}) {
        EXPECT_EQ(StringExtension::ToPascalCase(c.input), c.pascal) << c.input;
    }
    EXPECT_EQ(StringExtension::CapitalizeFirstLetter("éclair eX"), "Éclair eX");
    EXPECT_EQ(StringExtension::CapitalizeFirstLetter("1a"), "1a");

    struct Search {
        const char* source;
        const char* value;
        StringComparison comparison;
        bool found;
    };
    // Case matters under Ordinal and CurrentCulture; the two IgnoreCase modes ignore it, for
    // Cyrillic letters as well.
    for (const auto& c : {Search{"Store Not Found", "not", StringComparison::Ordinal, false},
                          Search{"Store Not Found", "not", StringComparison::OrdinalIgnoreCase, true},
                          Search{"Привет", "ПРИВ", StringComparison::InvariantCultureIgnoreCase, true},
                          Search{"Привет", "ПРИВ", StringComparison::CurrentCulture, false},
                          Search{"abc", "", StringComparison::Ordinal, true}}) {
        EXPECT_EQ(StringExtension::Contains(c.source, c.value, c.comparison), c.found)
            << c.source << " " << c.value;
    }

    // The first letter takes two bytes in UTF-8 and the second takes one, so a draw by byte could
    // return half a letter.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(StringExtension::Random("дa"), ::testing::AnyOf("д", "a"));
}

TEST(Timestamp, WritesAndReadsUtcStamps) {
    const auto moment = Utc(2024, 5, 1, 13, 45, 10, 123);
    // The default pattern writes milliseconds and a closing Z.
    EXPECT_EQ(Timestamp::ToTimestamp(moment), "2024-05-01T13:45:10.123Z");
    // Single d, M and h are not padded, and h with tt turns hour 13 into "1 PM". Quoted text and a
    // character after a backslash are copied as they are, so HH\h gives "13h".
    EXPECT_EQ(Timestamp::ToTimestamp(moment, "d/M/yy h:mm tt 'at' HH\\h ddd MMMM"),
              "1/5/24 1:45 PM at 13h Wed May");

    const auto now = Timestamp::Now();
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << now;
    // The clock is read once, above, so the round trip compares one moment with itself.
    EXPECT_EQ(Timestamp::ToTimestamp(Timestamp::ParseLocal(now)), now);

    struct Case {
        const char* text;
        Timestamp::DateTime expected;
    };
    // An offset is taken off to reach UTC: 15:45 at +02:00 and 08:45 at -05:00 are both 13:45.
    // Without an offset the text counts as UTC, a space may replace the T, and a date alone means
    // midnight.
    for (const auto& c :
         {Case{"2024-05-01T13:45:10.123Z", moment}, Case{"2024-05-01T13:45:10.123", moment},
          Case{"2024-05-01T15:45:10.123+02:00", moment}, Case{"2024-05-01 08:45:10.1230000-05:00", moment},
          Case{"2024-05-01", Utc(2024, 5, 1, 0, 0, 0, 0)}}) {
        EXPECT_EQ(Timestamp::ParseLocal(c.text), c.expected) << c.text;
    }

    Timestamp::DateTime parsed = moment;
    // The dates are checked against the calendar: there is no month 13, no 30 February even in
    // leap year 2024, and no hour 24.
    for (const char* bad :
         {"", "yesterday", "2024-13-01", "2024-02-30T00:00", "2024-05-01T24:00", "2024-05-01Tx"}) {
        EXPECT_THROW((void)Timestamp::ParseLocal(bad), engine::FormatException) << bad;
        EXPECT_FALSE(Timestamp::TryParseLocal(bad, parsed)) << bad;
        // Without a fallback of its own, a failed parse gives ZeroDate, so callers can only tell
        // failure from success by comparing with it.
        EXPECT_EQ(Timestamp::ParseLocalOrDefault(bad), Timestamp::ZeroDate());
        EXPECT_EQ(Timestamp::ParseLocalOrDefault(bad, moment), moment);
    }
    // This date lies long before 1970, so the writer must cope with a negative time since the
    // epoch and pad the year to four digits.
    EXPECT_EQ(Timestamp::ToTimestamp(Timestamp::ZeroDate()), "0001-01-01T00:00:00.000Z");
}
