#pragma once

#include <string_view>

namespace Utils {

// A logger writes entries of its own level and above; Off writes nothing.
enum class LogLevel : int { Trace = 0, Info = 1, Warn = 2, Error = 3, Assert = 4, Off = 5 };

constexpr std::string_view EnumName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "Trace";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warn:
            return "Warn";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Assert:
            return "Assert";
        case LogLevel::Off:
            return "Off";
    }
    return "";
}

}  // namespace Utils
