#pragma once
// Sends every report to the platform's analytics service as a custom event; a property becomes an event of
// its own name with the one parameter "item_value".

#include <string_view>

#include "game/services/analytics/IAnalyticsProvider.h"

namespace Analytics {

class OrreryAnalyticsProvider final : public IAnalyticsProvider {
public:
    static constexpr std::string_view ParameterItemValue = "item_value";

    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
    void LogProperty(std::string_view name, const Value& value) override;
};

}  // namespace Analytics
