#pragma once
// The engine's log: one process-wide channel with pluggable sinks (standard error, a file, test captures).

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error, Exception, Assert };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stack;                // filled for exceptions that carry one
    const Object* context = nullptr;  // the object the entry is about, when the caller names one
};

std::string_view ToString(LogType type);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    // An exception with its type, message and (for engine exceptions) the stack where it was thrown.
    static void Exception(std::exception_ptr error, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    // Writes `message` as an assertion when `condition` is false; never throws.
    static void Assert(bool condition, std::string_view message, const Object* context = nullptr);
    static void Write(LogEntry entry);

    // Sinks receive entries in the order they were added. The returned handle removes the sink when reset.
    static std::shared_ptr<void> AddSink(std::shared_ptr<ILogSink> sink);
    // Standard error is on by default; a test run turns it off to keep its output readable.
    static void SetStandardErrorEnabled(bool enabled);
};

// Writes every entry as one line to standard error ("[Warning] text").
class StandardErrorSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Appends every entry as one line to a file, flushing each line so a crash loses nothing.
class FileSink final : public ILogSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(const LogEntry& entry) override;
    [[nodiscard]] bool IsOpen() const { return _file != nullptr; }

private:
    std::FILE* _file = nullptr;
};

// Keeps the entries written while it is alive; tests read them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const;
    [[nodiscard]] std::vector<std::string> Messages() const;
    [[nodiscard]] std::vector<std::string> Messages(LogType type) const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] size_t Count(LogType type) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
    std::shared_ptr<void> _handle;
};

}  // namespace engine
