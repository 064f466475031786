#pragma once
// The plots' analytics parameters, sent through the game's analytics manager ("Analytics: Farm_state=Start"
// in the log, the member's name and number to the service).

#include <string_view>

#include "game/game_state/IPlotAnalytics.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace MainGame::States::GameProgress {

class PlotAnalytics final : public IPlotAnalytics {
public:
    void LogParameter(std::string_view name, FarmState state) override { Send(name, state); }
    void LogParameter(std::string_view name, LairState state) override { Send(name, state); }
    void LogParameter(std::string_view name, SewerageState state) override { Send(name, state); }
    void LogParameter(std::string_view name, ForestState state) override { Send(name, state); }
    void LogParameter(std::string_view name, CircusState state) override { Send(name, state); }

private:
    template <class E>
    static void Send(std::string_view name, E state) {
        Analytics::AnalyticsManager::Instance().LogParameter(name, Analytics::Value(state));
    }
};

}  // namespace MainGame::States::GameProgress
