#pragma once
// The valve-pressure games of the pipes puzzle: each valve's identity and target band.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Enums.h"

namespace MainGame::Puzzles {

enum class PressureType { Low = 0, Medium = 1, High = 2 };
HUSH_ENUM_NAMES(PressureType, Low, Medium, High)

struct PipesMiniGameIdentifier {
    std::string Guid;
    PressureType TargetPressure = PressureType::Low;
};

struct PipesMiniGameConfig {
    std::vector<std::shared_ptr<const PipesMiniGameIdentifier>> _identifiers;

    [[nodiscard]] const std::vector<std::shared_ptr<const PipesMiniGameIdentifier>>& GetIdentifiers() const {
        return _identifiers;
    }
};

}  // namespace MainGame::Puzzles
