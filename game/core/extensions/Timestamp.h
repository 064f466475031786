#pragma once
// Time stamps in UTC as text, always in the invariant form. A DateTime is an instant (UTC underneath) at
// the 100-nanosecond resolution of the time stamps; "local" results are that same instant, which the
// caller shows in local time when it shows it at all.
//
// Formats are the custom date patterns of the time stamps: yyyy yy MM M dd d HH H hh h mm m ss s, f to
// fffffff (fractions of a second), tt t (AM/PM), text in quotes or after a backslash; any other character
// stands for itself. The default "yyyy-MM-ddTHH:mm:ss.fffZ" gives "2024-05-01T13:45:10.123Z".

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

namespace Utils {

class Timestamp {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static constexpr std::string_view DefaultFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";

    // 0001-01-01T00:00:00, the default of ParseLocalOrDefault.
    [[nodiscard]] static DateTime ZeroDate();

    [[nodiscard]] static std::string Now(std::string_view format = DefaultFormat);
    [[nodiscard]] static std::string ToTimestamp(DateTime localTime, std::string_view format = DefaultFormat);

    // Reads "yyyy-MM-dd", optionally followed by "T" (or a blank) and "HH:mm", ":ss" and a fraction, and by
    // "Z" or an offset "+hh:mm" / "-hh:mm". A text without zone is UTC. Unreadable text throws
    // engine::FormatException.
    [[nodiscard]] static DateTime ParseLocal(std::string_view timestamp);
    [[nodiscard]] static bool TryParseLocal(std::string_view timestamp, DateTime& result);
    [[nodiscard]] static DateTime ParseLocalOrDefault(std::string_view timestamp,
                                                      DateTime defaultValue = ZeroDate());
};

}  // namespace Utils
