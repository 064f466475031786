#pragma once
// The platform's analytics service: custom events with a name and a dictionary of values. Headless and
// desktop runs keep them locally, one JSON line per event in analytics.jsonl in the data folder:
//
//   {"event":"rate_us","parameters":{"item_value":"Menu"}}
//   {"event":"Farm_state","parameters":{"item_value":{"name":"Barn","value":2}}}
//
// Analytics never disturbs play: a failed send is logged as an error and the caller goes on.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// An enumeration member as sent: its name and its number.
struct AnalyticsEnum {
    std::string name;
    std::int64_t value = 0;
    friend bool operator==(const AnalyticsEnum&, const AnalyticsEnum&) = default;
};

// One value of an event: none (monostate, written as null), a boolean, a number, text or an enumeration.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, AnalyticsEnum>;

// The event's dictionary, in the order given; a repeated name keeps its last value.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // May throw; Analytics::CustomEvent turns a failure into a log line.
    virtual void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// Appends each event as one line to a file: by default analytics.jsonl in the data folder of the moment.
// Append-only, so a plain append (open, write the line, close) is enough: a crash can at worst cut the
// last line short.
class FileAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    FileAnalyticsSink() = default;
    explicit FileAnalyticsSink(std::filesystem::path path) : _path(std::move(path)) {}

    // Throws engine::IOException with the OS reason when the line cannot be written.
    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    // The line for one event, without its newline.
    [[nodiscard]] static std::string FormatLine(std::string_view name, const AnalyticsParameters& parameters);

private:
    std::optional<std::filesystem::path> _path;
};

class Analytics {
public:
    // Sends one custom event to the current sink. Never throws: a failure is logged as an error naming the
    // event.
    static void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) noexcept;

    // Replaces the sink (tests, another service); null restores the platform's own FileAnalyticsSink.
    static void SetSink(std::shared_ptr<IAnalyticsSink> sink);
};

}  // namespace engine
