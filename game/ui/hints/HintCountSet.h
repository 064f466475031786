#pragma once
// How many hint parts a run may open on each difficulty where no ad pays for them.

#include <vector>

#include "engine/content/Fields.h"
#include "game/game_state/data/Difficulty.h"

namespace MainGame::Data::Hints {

class HintCountSet {
public:
    static constexpr int DefaultHintsCount = 0;

    // One difficulty's budget; written in content as {"Difficulty": "Low", "Count": 6}.
    struct Entry {
        MainGame::Difficulty Difficulty = MainGame::Difficulty::Ghost;
        int Count = 0;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Difficulty", &Entry::Difficulty).Field("Count", &Entry::Count);
        }
    };

    HintCountSet() = default;
    explicit HintCountSet(std::vector<Entry> counts) : _counts(std::move(counts)) {}

    static void Describe(engine::Fields<HintCountSet>& f) { f.Field("_counts", &HintCountSet::_counts); }

    // The difficulty's entry (the first, should the designers list one twice), DefaultHintsCount without one.
    [[nodiscard]] int GetHintsCount(MainGame::Difficulty difficulty) const {
        for (const auto& entry : _counts)
            if (entry.Difficulty == difficulty) return entry.Count;
        return DefaultHintsCount;
    }

private:
    std::vector<Entry> _counts;
};

}  // namespace MainGame::Data::Hints
