#pragma once
// Whether the player is on a ladder (with its data) or inside a climbing-peak volume at its top.

#include <optional>

#include "engine/core/Event.h"
#include "game/player/ClimbingData.h"

namespace MainGame::Character {

class IClimbing {
public:
    virtual ~IClimbing() = default;
    engine::Event<> OnClimbingStart;
    engine::Event<> OnClimbingStop;
    // The current ladder's data; empty while not climbing.
    [[nodiscard]] virtual const std::optional<ClimbingData>& GetClimbingData() const = 0;
    [[nodiscard]] virtual bool IsClimbing() const = 0;
    [[nodiscard]] virtual bool IsClimbingPeak() const = 0;
    virtual void StartClimb(const ClimbingData& data) = 0;
    virtual void StopClimb() = 0;
};

}  // namespace MainGame::Character
