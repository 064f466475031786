/*
 * Gives analytics destinations a common pair of calls, one for events and one for properties.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/services/analytics/Value.h"

namespace Analytics {

struct Parameter {
    Parameter(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    Value value;
};

// One destination of the reports.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    // `parameters` is only a view, so a provider that needs them after the call must copy them.
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
    virtual void LogProperty(std::string_view name, const Value& value) = 0;
};

}  // namespace Analytics
