#pragma once
// The attentiveness levels of the game, by type: an inline record of the attentiveness installer's asset.
// Content: "_states" is a list of {"Key": AttentivenessType, "Value": path of an "Attentiveness" asset}
// entries (an editor dictionary).

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/AttentivenessType.h"

namespace MainGame::AntagonistBrain {

class AttentivenessStates {
public:
    struct Entry {
        AttentivenessType Key = AttentivenessType::Low;
        std::shared_ptr<const Attentiveness> Value;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Key", &Entry::Key).Asset("Value", &Entry::Value);
        }
    };
    using States = std::map<AttentivenessType, std::shared_ptr<const Attentiveness>>;

    static void Describe(engine::Fields<AttentivenessStates>& f) {
        f.Field("_states", &AttentivenessStates::_states);
    }

    AttentivenessStates() = default;
    explicit AttentivenessStates(std::vector<Entry> states) : _states(std::move(states)) {}

    // A new map of the levels. The first entry of a type counts; an entry without asset is left out, so
    // that type counts as missing.
    [[nodiscard]] States GetStates() const {
        States states;
        for (const auto& entry : _states) {
            if (entry.Value) states.emplace(entry.Key, entry.Value);
        }
        return states;
    }

private:
    std::vector<Entry> _states;
};

}  // namespace MainGame::AntagonistBrain
