/*
 * Turns log calls into LogEntry values and hands each one to standard error first, then to the
 * registered sinks. The convenience methods all end in Log::Write, which reads one process-wide
 * registry. Adding a sink yields a handle whose release takes the sink out again, and LogCapture
 * relies on this to listen just as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Exception.h"

namespace engine {
namespace {

// The mutex guards the sink list and the standard error flag, not the writing itself. Sinks can
// therefore be called from several threads at once and need their own locking where they keep
// state.
struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool standardError = true;
    StandardErrorSink standardErrorSink;
};

// Built on first use, so logging already works from the constructors of other static objects.
Registry& Sinks() {
    static Registry registry;
    return registry;
}

std::string DescribeException(const std::exception& error) {
    return ExceptionTypeName(error) + ": " + error.what();
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    return "Log";
}

void Log::Write(LogEntry entry) {
    auto& registry = Sinks();
    // The list is copied under the lock and written to after its release. A sink may thus log, add
    // or remove sinks itself without deadlocking on the non-recursive mutex. The copied pointers
    // keep a sink alive through this entry even if it is removed meanwhile.
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool toStandardError = false;
    {
        std::lock_guard lock(registry.mutex);
        sinks = registry.sinks;
        toStandardError = registry.standardError;
    }
    if (toStandardError) registry.standardErrorSink.Write(entry);
    for (auto& sink : sinks) sink->Write(entry);
}

void Log::Info(std::string_view message, const Object* context) {
    Write({LogType::Log, std::string(message), {}, context});
}
void Log::Warning(std::string_view message, const Object* context) {
    Write({LogType::Warning, std::string(message), {}, context});
}
void Log::Error(std::string_view message, const Object* context) {
    Write({LogType::Error, std::string(message), {}, context});
}
void Log::Assert(bool condition, std::string_view message, const Object* context) {
    if (!condition) Write({LogType::Assert, std::string(message), {}, context});
}

void Log::Exception(const std::exception& error, const Object* context) {
    LogEntry entry{LogType::Exception, DescribeException(error), {}, context};
    // The qualified name is needed because plain Exception means the method here. An exception
    // built with NoStack has zero frames, so its stack text stays empty and no stack is printed.
    if (auto* own = dynamic_cast<const engine::Exception*>(&error)) entry.stack = own->Stack();
    Write(std::move(entry));
}

void Log::Exception(std::exception_ptr error, const Object* context) {
    if (!error) return;
    try {
        // Rethrowing is the way to get at the object behind an exception_ptr; anything not derived
        // from std::exception ends in the catch-all with a fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write({LogType::Exception, "unknown exception", {}, context});
    }
}

std::shared_ptr<void> Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& registry = Sinks();
    {
        std::lock_guard lock(registry.mutex);
        registry.sinks.push_back(sink);
    }
    ILogSink* raw = sink.get();
    // The handle does not own the sink: its deleter only uses the address to find entries in the
    // registry, which holds the owning pointer. Removal happens when the last copy of the handle
    // goes, so a caller that discards the result unregisters the sink at once.
    return std::shared_ptr<void>(raw, [raw](void*) {
        auto& r = Sinks();
        std::lock_guard lock(r.mutex);
        std::erase_if(r.sinks, [raw](const auto& s) { return s.get() == raw; });
    });
}

void Log::SetStandardErrorEnabled(bool enabled) {
    auto& registry = Sinks();
    std::lock_guard lock(registry.mutex);
    registry.standardError = enabled;
}

static void WriteLine(std::FILE* file, const LogEntry& entry) {
    if (entry.type == LogType::Log) {
        std::fprintf(file, "%s\n", entry.message.c_str());
    } else {
        // The name is copied into a std::string because %s needs a terminating zero, which a
        // string_view does not promise.
        std::fprintf(file, "[%s] %s\n", std::string(ToString(entry.type)).c_str(), entry.message.c_str());
    }
    if (!entry.stack.empty()) std::fprintf(file, "%s\n", entry.stack.c_str());
}

void StandardErrorSink::Write(const LogEntry& entry) {
    WriteLine(stderr, entry);
}

// If opening fails, _file stays null and later writes are silently dropped; IsOpen tells the two
// cases apart.
FileSink::FileSink(const std::string& path) : _file(std::fopen(path.c_str(), "a")) {}
FileSink::~FileSink() {
    if (_file) std::fclose(_file);
}
void FileSink::Write(const LogEntry& entry) {
    if (!_file) return;
    WriteLine(_file, entry);
    std::fflush(_file);
}

struct LogCapture::Sink final : ILogSink {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    void Write(const LogEntry& entry) override {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    }
};

// _sink is declared before _handle, so it exists when AddSink receives it. Destruction runs the
// other way round: the handle unregisters the sink before this object's pointer to it is released.
LogCapture::LogCapture() : _sink(std::make_shared<Sink>()), _handle(Log::AddSink(_sink)) {}
LogCapture::~LogCapture() = default;

// The reference is to the live list: later entries show up in it and Clear empties it.
const std::vector<LogEntry>& LogCapture::Entries() const {
    return _sink->entries;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& e : _sink->entries) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (auto& e : _sink->entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// Looks for a substring within single messages; the type and stack are not searched, and an empty
// text matches as soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_sink->entries.begin(), _sink->entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogType type) const {
    return static_cast<size_t>(std::count_if(_sink->entries.begin(), _sink->entries.end(),
                                             [&](const LogEntry& e) { return e.type == type; }));
}

void LogCapture::Clear() {
    _sink->entries.clear();
}

}  // namespace engine
