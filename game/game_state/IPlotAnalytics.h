#pragma once
// Where the plots report a location's new story state ("Farm_state" and the others). The analytics service
// lives in an area above the game state, which implements this.

#include <string_view>

#include "game/game_state/LocationStates.h"

namespace MainGame::States::GameProgress {

class IPlotAnalytics {
public:
    virtual ~IPlotAnalytics() = default;
    virtual void LogParameter(std::string_view name, FarmState state) = 0;
    virtual void LogParameter(std::string_view name, LairState state) = 0;
    virtual void LogParameter(std::string_view name, SewerageState state) = 0;
    virtual void LogParameter(std::string_view name, ForestState state) = 0;
    virtual void LogParameter(std::string_view name, CircusState state) = 0;
};

}  // namespace MainGame::States::GameProgress
