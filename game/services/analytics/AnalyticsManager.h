#pragma once
// The one door to analytics: every report goes to the log provider and then to the analytics service.
//
//   Analytics::AnalyticsManager::Instance().LogParameter("rate_us", "Menu");
//
// A failed send is logged by the platform and never reaches the caller. Main thread only.

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "game/services/analytics/IAnalyticsProvider.h"

namespace Analytics {

class AnalyticsManager {
public:
    // Created on first use; lives until the process ends.
    static AnalyticsManager& Instance();

    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // LogProperty(name, value) on every provider, in order.
    void LogParameter(std::string_view name, const Value& value);

    // One event without parameters, named by `name` and `parameters` joined with "_", leaving out every one
    // that is none (`name` too): ("level", 3, nullptr, "end") is "level_3_end".
    template <class... Args>
    void LogEvent(const Value& name, const Args&... parameters) {
        LogEventNamed({name, Value(parameters)...});
    }

private:
    AnalyticsManager();
    void LogEventNamed(std::initializer_list<Value> parts);

    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
};

}  // namespace Analytics
