/*
 * Turns an event into one line of JSON and appends it to a file, unless another sink has been set.
 * The static entry point fetches the shared sink, lets it do the work and turns whatever it throws
 * into an error log line. The file sink settles its path, builds the line and writes it with plain
 * POSIX calls, opening and closing the file for each event.
 */
#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

JsonValue ToJson(const AnalyticsValue& value) {
    struct Visitor {
        JsonValue operator()(std::monostate) const { return nullptr; }
        JsonValue operator()(bool v) const { return v; }
        JsonValue operator()(std::int64_t v) const { return v; }
        JsonValue operator()(double v) const { return json::FromDouble(v); }
        JsonValue operator()(const std::string& v) const { return v; }
        JsonValue operator()(const AnalyticsEnum& v) const {
            JsonValue object = JsonValue::object();
            object["name"] = v.name;
            object["value"] = v.value;
            return object;
        }
    };
    return std::visit(Visitor{}, value);
}

// Reads errno itself, so it must be called before anything else can change it.
[[noreturn]] void ThrowOsError(const std::filesystem::path& path, std::string_view step) {
    throw IOException(Format("Cannot {0} {1}: {2}", step, path.string(), std::strerror(errno)));
}

void AppendLine(const std::filesystem::path& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) ThrowOsError(path, "open");
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            // close may change errno, so the write's own error is kept and put back for the
            // message.
            const int error = errno;
            ::close(fd);
            errno = error;
            ThrowOsError(path, "write to");
        }
        // A write may take only part of the line: with 60 of 100 bytes written, the next round
        // sends the last 40.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) ThrowOsError(path, "close");
}

struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsSink> sink;
};

SinkSlot& Slot() {
    static SinkSlot slot;
    return slot;
}

// Hands out a shared copy made under the lock, so the sink outlives a SetSink that comes during an
// event, and the lock is not held while the sink works. An empty slot is filled with the file sink
// here, which is how setting null brings it back.
std::shared_ptr<IAnalyticsSink> CurrentSink() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.sink) slot.sink = std::make_shared<FileAnalyticsSink>();
    return slot.sink;
}

}  // namespace

std::string FileAnalyticsSink::FormatLine(std::string_view name, const AnalyticsParameters& parameters) {
    JsonValue line = JsonValue::object();
    line["event"] = std::string(name);
    JsonValue values = JsonValue::object();
    for (const auto& [key, value] : parameters) values[key] = ToJson(value);
    line["parameters"] = std::move(values);
    return json::Dump(line, false);
}

void FileAnalyticsSink::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // Resolved per event, so the file follows the data folder a run (or a test) has chosen.
    const auto path = _path ? *_path : DataFolder::Path() / kFileName;
    // The newline is joined on first, so the line and its ending are handed to the OS together.
    AppendLine(path, FormatLine(name, parameters) + '\n');
}

void Analytics::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) noexcept {
    try {
        CurrentSink()->CustomEvent(name, parameters);
    } catch (const std::exception& error) {
        Log::Error(
            std::string("Analytics event \"").append(name).append("\" was not sent: ").append(error.what()));
    } catch (...) {
        Log::Error(std::string("Analytics event \"").append(name).append("\" was not sent"));
    }
}

void Analytics::SetSink(std::shared_ptr<IAnalyticsSink> sink) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.sink = std::move(sink);
}

}  // namespace engine
