/*
 * Turns instants into text and text into instants, both in UTC at 100-nanosecond ticks. Writing
 * goes through FormatUtc, which splits the moment into date, time of day and weekday, then walks
 * the pattern and hands each run of one pattern letter to FormatField. Reading goes through Parse,
 * which moves a Reader over the text from left to right and gives an empty optional at the first
 * thing that does not fit. The public readers differ in what they make of that empty result: an
 * exception, false or a default.
 */
#include "game/core/extensions/Timestamp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace Utils {
namespace {

using namespace std::chrono;
using Ticks = Timestamp::Ticks;
using DateTime = Timestamp::DateTime;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Starts at Sunday because weekday::c_encoding() counts from Sunday as 0.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Pads with zeros to at least `width` digits and never cuts: 7 at width 2 is "07", 2024 at width 3
// is "2024".
std::string Padded(long long value, int width) {
    return fmt::format("{:0{}d}", value, width);
}

// One run of a pattern letter ("yyyy"), written for the given moment.
std::string FormatField(char letter, int count, const year_month_day& date, const hh_mm_ss<Ticks>& time,
                        const weekday& day) {
    const auto hours = static_cast<int>(time.hours().count());
    const auto minutes = static_cast<int>(time.minutes().count());
    const auto seconds = static_cast<int>(time.seconds().count());
    const auto year = static_cast<int>(date.year());
    const auto month = static_cast<unsigned>(date.month());
    switch (letter) {
        case 'y':
            // One or two letters keep the last two digits of the year: 2005 is "5" for y and "05"
            // for yy.
            if (count <= 2) return Padded(year % 100, count);
            return Padded(year, count);
        case 'M':
            if (count <= 2) return Padded(month, count);
            return count == 3 ? std::string(kMonths[month - 1].substr(0, 3))
                              : std::string(kMonths[month - 1]);
        case 'd':
            if (count <= 2) return Padded(static_cast<unsigned>(date.day()), count);
            return count == 3 ? std::string(kDays[day.c_encoding()].substr(0, 3))
                              : std::string(kDays[day.c_encoding()]);
        case 'H':
            return Padded(hours, std::min(count, 2));
        case 'h':
            return Padded(hours % 12 == 0 ? 12 : hours % 12, std::min(count, 2));
        case 'm':
            return Padded(minutes, std::min(count, 2));
        case 's':
            return Padded(seconds, std::min(count, 2));
        case 'f': {
            if (count > 7) throw engine::FormatException("Input string was not in a correct format.");
            long long fraction = time.subseconds().count();  // ten-millionths
            // Cuts the fraction without rounding: 1299999 ticks under fff lose four digits and
            // give "129".
            for (int i = count; i < 7; ++i) fraction /= 10;
            return Padded(fraction, count);
        }
        case 't':
            return count == 1 ? std::string(hours < 12 ? "A" : "P") : std::string(hours < 12 ? "AM" : "PM");
        default:
            return std::string(static_cast<std::size_t>(count), letter);
    }
}

// Must stay in step with the switch in FormatField: a letter added only here would be written out
// as itself, and one added only there would never reach it.
bool IsPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' ||
           c == 't';
}

std::string FormatUtc(DateTime moment, std::string_view format) {
    // Rounds down, not toward zero: for a moment before 1970 the day start must still lie at or
    // before it, or the time of day would come out negative.
    const auto dayStart = floor<days>(moment);
    const year_month_day date{sys_days(dayStart)};
    const hh_mm_ss<Ticks> time{moment - dayStart};
    const weekday day{sys_days(dayStart)};
    if (!date.ok() || static_cast<int>(date.year()) < 1 || static_cast<int>(date.year()) > 9999) {
        throw engine::ArgumentOutOfRangeException("The date is outside the range of time stamps");
    }
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // Looks for the same quote character that opened the text, so the other kind may stand
            // inside it.
            const auto close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw engine::FormatException("Cannot find a matching quote character for the character '" +
                                              std::string(1, c) + "'.");
            }
            out += format.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size())
                throw engine::FormatException("Input string was not in a correct format.");
            out += format[i + 1];
            i += 2;
        } else if (IsPatternLetter(c)) {
            // The whole run is one field, since its length picks the form: for 2024-05-01, d gives
            // "1" and ddd gives "Wed".
            std::size_t run = i;
            while (run < format.size() && format[run] == c) ++run;
            out += FormatField(c, static_cast<int>(run - i), date, time, day);
            i = run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// A forward-only cursor over the text. A failed Digits does not give back the digits it already
// took, so callers give up on failure instead of trying another form.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    [[nodiscard]] bool AtEnd() const { return _pos >= _text.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Exactly `count` digits.
    std::optional<int> Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
            value = value * 10 + (_text[_pos++] - '0');
        }
        return value;
    }
    // One or more digits as ten-millionths (digits past the seventh are dropped).
    std::optional<long long> Fraction() {
        long long value = 0;
        int count = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            // Digits past the seventh are consumed but not added, which keeps the value from
            // overflowing however long the fraction is.
            if (count < 7) value = value * 10 + (_text[_pos] - '0');
            ++count;
            ++_pos;
        }
        if (count == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" has one digit and becomes 5000000, half a
        // second.
        for (int i = count; i < 7; ++i) value *= 10;
        return value;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

std::optional<DateTime> Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader in(text);
    const auto year = in.Digits(4);
    if (!year || !in.Take('-')) return std::nullopt;
    const auto month = in.Digits(2);
    if (!month || !in.Take('-')) return std::nullopt;
    const auto day = in.Digits(2);
    if (!day) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses a day the month does not have, such as 2023-02-29; year 0 is valid to chrono,
    // so it needs its own test.
    if (*year < 1 || !date.ok()) return std::nullopt;

    Ticks timeOfDay{0};
    // Once a T or a blank is taken, hours and minutes must follow; seconds may be left out, and a
    // fraction can come only after seconds.
    if (in.Take('T') || in.Take(' ')) {
        const auto hours = in.Digits(2);
        if (!hours || !in.Take(':')) return std::nullopt;
        const auto minutes = in.Digits(2);
        if (!minutes) return std::nullopt;
        int seconds = 0;
        long long fraction = 0;
        if (in.Take(':')) {
            const auto s = in.Digits(2);
            if (!s) return std::nullopt;
            seconds = *s;
            if (in.Take('.')) {
                const auto f = in.Fraction();
                if (!f) return std::nullopt;
                fraction = *f;
            }
        }
        if (*hours > 23 || *minutes > 59 || seconds > 59) return std::nullopt;
        timeOfDay = std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
                    std::chrono::seconds(seconds) + Ticks(fraction);
    }

    Ticks offset{0};
    if (in.Take('Z')) {
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        const bool negative = in.Peek() == '-';
        in.Take(in.Peek());
        const auto hours = in.Digits(2);
        if (!hours) return std::nullopt;
        int minutes = 0;
        // Minutes may be left out and the colon is optional: +02, +0200 and +02:00 all give two
        // hours.
        if (!in.AtEnd()) {
            in.Take(':');
            const auto m = in.Digits(2);
            if (!m) return std::nullopt;
            minutes = *m;
        }
        if (*hours > 14 || minutes > 59) return std::nullopt;
        offset = std::chrono::hours(*hours) + std::chrono::minutes(minutes);
        if (negative) offset = -offset;
    }
    // Text left over fails the whole reading, so "2024-05-01 13:45 UTC" is refused.
    if (!in.AtEnd()) return std::nullopt;
    // An offset tells how far the written time is ahead of UTC, so it is subtracted: 13:45+02:00
    // is 11:45 UTC.
    return DateTime(sys_days(date).time_since_epoch()) + timeOfDay - offset;
}

}  // namespace

DateTime Timestamp::ZeroDate() {
    // A 64-bit count of these ticks reaches about 29,000 years either side of 1970, so year 1
    // fits; a count of nanoseconds would reach only about 292.
    return DateTime(sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch());
}

std::string Timestamp::Now(std::string_view format) {
    return FormatUtc(floor<Ticks>(system_clock::now()), format);
}

std::string Timestamp::ToTimestamp(DateTime localTime, std::string_view format) {
    return FormatUtc(localTime, format);
}

DateTime Timestamp::ParseLocal(std::string_view timestamp) {
    if (auto parsed = Parse(timestamp)) return *parsed;
    throw engine::FormatException("String '" + std::string(timestamp) +
                                  "' was not recognized as a valid DateTime.");
}

bool Timestamp::TryParseLocal(std::string_view timestamp, DateTime& result) {
    const auto parsed = Parse(timestamp);
    // Written on failure too: the caller's earlier value is replaced by ZeroDate.
    result = parsed.value_or(ZeroDate());
    return parsed.has_value();
}

DateTime Timestamp::ParseLocalOrDefault(std::string_view timestamp, DateTime defaultValue) {
    return Parse(timestamp).value_or(defaultValue);
}

}  // namespace Utils
