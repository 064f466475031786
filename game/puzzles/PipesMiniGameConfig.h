#pragma once
// The valve-pressure games of the pipes puzzle: each valve's identity and target band.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/json/Enums.h"

namespace MainGame::Puzzles {

enum class PressureType { Low = 0, Medium = 1, High = 2 };
HUSH_ENUM_NAMES(PressureType, Low, Medium, High)

// A new identifier has a fresh GUID of its own; content gives the saved one.
struct PipesMiniGameIdentifier {
    std::string Guid = engine::Random::NewGuid();
    PressureType TargetPressure = PressureType::Low;

    void RefreshGUID() { Guid = engine::Random::NewGuid(); }

    static void Describe(engine::Fields<PipesMiniGameIdentifier>& f) {
        f.Field("Guid", &PipesMiniGameIdentifier::Guid)
            .Field("TargetPressure", &PipesMiniGameIdentifier::TargetPressure);
    }
};

struct PipesMiniGameConfig {
    std::vector<std::shared_ptr<const PipesMiniGameIdentifier>> _identifiers;

    static void Describe(engine::Fields<PipesMiniGameConfig>& f) {
        f.Asset("_identifiers", &PipesMiniGameConfig::_identifiers);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const PipesMiniGameIdentifier>>& GetIdentifiers() const {
        return _identifiers;
    }
};

}  // namespace MainGame::Puzzles
