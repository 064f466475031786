/*
 * Passes each report to a fixed list of providers held by one process-wide instance. The header's
 * LogEvent template turns its arguments into Values, and LogEventNamed joins them once for all
 * providers.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <string>

#include "game/services/analytics/LoggerAnalyticsProvider.h"
#include "game/services/analytics/OrreryAnalyticsProvider.h"

namespace Analytics {

AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager instance;
    return instance;
}

AnalyticsManager::AnalyticsManager() {
    _providers.push_back(std::make_unique<LoggerAnalyticsProvider>());
    _providers.push_back(std::make_unique<OrreryAnalyticsProvider>());
}

void AnalyticsManager::LogParameter(std::string_view name, const Value& value) {
    for (const auto& provider : _providers) provider->LogProperty(name, value);
}

void AnalyticsManager::LogEventNamed(std::initializer_list<Value> parts) {
    std::string eventName;
    bool first = true;
    for (const auto& part : parts) {
        if (part.IsNone()) continue;
        // The flag decides, not an empty eventName, so a first part with empty text that is not
        // none still gets its separator.
        if (!first) eventName += '_';
        eventName += part.Text();
        first = false;
    }
    for (const auto& provider : _providers) provider->LogEvent(eventName, {});
}

}  // namespace Analytics
