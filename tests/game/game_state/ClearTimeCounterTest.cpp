#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/game_state/ClearTimeCounter.h"

using MainGame::ClearTimeCounter;

namespace {

TEST(ClearTimeCounter, SavesThePlayTimeAsANumber) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        float time;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0},    {"empty", "", false, 0},
        {"without Data", "{}", true, 0},        {"saved time", R"({"Data":754.25})", true, 754.25f},
        {"malformed", R"({"Data":)", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTimeCounter counter;
        counter.SetGameTime(30);

        EXPECT_EQ(counter.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(counter.GameTime(), c.time);
    }

    ClearTimeCounter counter;
    counter.SetGameTime(754.25f);
    EXPECT_EQ(counter.GetSerializedData(), R"({"Data":754.25})");
    counter.Clear();
    EXPECT_EQ(counter.GetSerializedData(), R"({"Data":0.0})");
}

}  // namespace
