/*
 * Turns reports into text for the log, a property as one formatted line and an event through a
 * tagged Logger.
 */
#include "game/services/analytics/LoggerAnalyticsProvider.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/Logger.h"

namespace Analytics {

void LoggerAnalyticsProvider::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    std::string message;
    for (const auto& parameter : parameters) {
        // The blank goes only between pairs: a=1 and b=2 give "a=1 b=2", and no parameters give an
        // empty message.
        if (!message.empty()) message += ' ';
        message += engine::Format("{0}={1}", parameter.name, parameter.value.Text());
    }
    // A tagged entry: the tag and a colon, then the message.
    Utils::Logger(std::string("Analytics: ").append(name), Utils::LogLevel::Info).Log(message);
}

void LoggerAnalyticsProvider::LogProperty(std::string_view name, const Value& value) {
    engine::Log::Info(engine::Format("Analytics: {0}={1}", name, value.Text()));
}

}  // namespace Analytics
