/*
 * Keeps one process-wide table from type to formatter, which Format consults before it falls back
 * to DefaultText. Registration locks the table exclusively while lookups share it, so several
 * threads can format at once.
 */
#include "game/core/Logger.h"

#include <shared_mutex>
#include <unordered_map>

namespace Utils {
namespace {

struct FormatterTable {
    std::shared_mutex mutex;
    std::unordered_map<std::type_index, std::function<std::string(const void*)>> formatters;
};

FormatterTable& Formatters() {
    static FormatterTable table;
    return table;
}

}  // namespace

// The separator is part of the stored prefix, so an empty tag gives lines without a leading colon.
Logger::Logger(std::string tag, LogLevel level, const engine::Object* context)
    : _prefix(tag.empty() ? std::string() : tag + ": "), _level(level), _context(context) {}

Logger Logger::Create(const std::type_info& type, LogLevel level) {
    return Logger(Extensions::TypeExtension::GetDisplayName(type), level);
}

Logger Logger::Create(std::string tag, LogLevel level) {
    return Logger(std::move(tag), level);
}

void Logger::SetFormatter(std::type_index type, std::function<std::string(const void*)> formatter) {
    auto& table = Formatters();
    std::unique_lock lock(table.mutex);
    table.formatters.insert_or_assign(type, std::move(formatter));
}

std::optional<std::string> Logger::ApplyFormatter(std::type_index type, const void* value) {
    std::function<std::string(const void*)> formatter;
    {
        auto& table = Formatters();
        std::shared_lock lock(table.mutex);
        const auto it = table.formatters.find(type);
        if (it == table.formatters.end()) return std::nullopt;
        // Copied, because once the lock is released a new registration may replace the stored
        // function while this one runs.
        formatter = it->second;
    }
    // Called outside the lock: a formatter may format its members through Format.
    return formatter(value);
}

}  // namespace Utils
