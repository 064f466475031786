/*
 * Turns each report into one custom event: parameters are appended in order as name and Sent()
 * value, and a property takes the same path as a one-element span over a local parameter.
 */
#include "game/services/analytics/OrreryAnalyticsProvider.h"

#include "engine/platform/Analytics.h"

namespace Analytics {

void OrreryAnalyticsProvider::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    engine::AnalyticsParameters values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) values.emplace_back(parameter.name, parameter.value.Sent());
    engine::Analytics::CustomEvent(name, values);
}

void OrreryAnalyticsProvider::LogProperty(std::string_view name, const Value& value) {
    const Parameter parameter(std::string(ParameterItemValue), value);
    LogEvent(name, std::span<const Parameter>(&parameter, 1));
}

}  // namespace Analytics
