#pragma once
// Writes every report to the engine's log:
//   property   "Analytics: rate_us=Menu"
//   event      "Analytics: level_3_end: " followed by the parameters as "name=value", joined by blanks

#include "game/services/analytics/IAnalyticsProvider.h"

namespace Analytics {

class LoggerAnalyticsProvider final : public IAnalyticsProvider {
public:
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
    void LogProperty(std::string_view name, const Value& value) override;
};

}  // namespace Analytics
