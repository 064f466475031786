#pragma once
// The templates of the traps the player lays, by kind; bound once for the whole game. Designer data.
//
// Content ("type": "TrapsConfig"): "_traps", a list of {"Key": the TrapType's name or number, "Value": a
// template path}; a later entry of the same kind wins.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "game/items/traps/TrapData.h"

namespace MainGame::Traps {

class TrapsConfig {
public:
    struct Entry {
        TrapType Key = TrapType::Sticky;
        std::shared_ptr<const engine::ObjectTemplate> Value;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Key", &Entry::Key).Asset("Value", &Entry::Value);
        }
    };

    TrapsConfig() = default;
    explicit TrapsConfig(std::vector<Entry> traps) : _traps(std::move(traps)) {}

    static void Describe(engine::Fields<TrapsConfig>& f) { f.Field("_traps", &TrapsConfig::_traps); }

    // The template of `type`, or null when there is none.
    [[nodiscard]] std::shared_ptr<const engine::ObjectTemplate> TryGetTrap(TrapType type) const {
        std::shared_ptr<const engine::ObjectTemplate> found;
        for (const auto& entry : _traps)
            if (entry.Key == type && entry.Value) found = entry.Value;
        return found;
    }

private:
    std::vector<Entry> _traps;
};

}  // namespace MainGame::Traps
