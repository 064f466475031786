#pragma once
// The tagged, levelled logger of the store service wrappers. Every line starts with the tag and a colon
// ("ReviewManager: request 1.5"); arguments are formatted one by one (Format below) and joined by blanks.
//
//   auto logger = Logger::Create(*this, LogLevel::Warn);   // tag = this component's class name
//   logger.Log("requested", attempts);                     // dropped: Info is below Warn
//   logger.Error(exception);                               // to the engine's exception log, with its stack
//
// Loggers may be used from any thread. Formatters are meant to be registered once at start-up.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/LogLevel.h"
#include "game/core/TypeExtension.h"

namespace Utils {

namespace logger_detail {
template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};

template <class T>
concept Component = std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                    !std::is_same_v<T, std::type_info>;

// clang-format 14 takes the template argument list of this concept for comparisons.
// clang-format off
template <class T>
concept CharPointer =
    std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>;
// clang-format on
}  // namespace logger_detail

class Logger {
public:
    Logger(std::string tag, LogLevel level, const engine::Object* context = nullptr);

    // Tag = the component's run-time class name; context = the component when it is an engine object.
    template <logger_detail::Component T>
    static Logger Create(const T& component, LogLevel level) {
        return Logger(Extensions::TypeExtension::GetDisplayTypeName(component), level, ContextOf(&component));
    }
    template <logger_detail::Component T>
    static Logger Create(const T* component, LogLevel level) {
        return Logger(Extensions::TypeExtension::GetDisplayTypeName(component), level, ContextOf(component));
    }
    static Logger Create(const std::type_info& type, LogLevel level);
    static Logger Create(std::string tag, LogLevel level);
    template <class T>
    static Logger Create(LogLevel level) {
        return Create(typeid(T), level);
    }
    // Level Trace when enabled, else Off.
    template <class T>
    static Logger Create(bool enabled) {
        return Create<T>(enabled ? LogLevel::Trace : LogLevel::Off);
    }

    [[nodiscard]] LogLevel Level() const { return _level; }

    template <class... Args>
    void Trace(const Args&... args) const {
        Write(LogLevel::Trace, engine::LogType::Log, args...);
    }
    template <class... Args>
    void Log(const Args&... args) const {
        Write(LogLevel::Info, engine::LogType::Log, args...);
    }
    template <class... Args>
    void Warn(const Args&... args) const {
        Write(LogLevel::Warn, engine::LogType::Warning, args...);
    }
    // One exception (or exception_ptr) goes to the engine's exception log with its stack and the context,
    // without the tag; anything else is an error line.
    template <class... Args>
    void Error(const Args&... args) const {
        if constexpr (sizeof...(Args) == 1 && (IsException<Args> && ...)) {
            if (_level > LogLevel::Error) return;
            (engine::Log::Exception(args, _context), ...);
        } else {
            Write(LogLevel::Error, engine::LogType::Error, args...);
        }
    }
    template <class... Args>
    void Assert(bool condition, const Args&... args) const {
        if (!condition) Write(LogLevel::Assert, engine::LogType::Assert, args...);
    }

    // Formats values of exactly class T (the run-time class, for polymorphic ones); a second registration
    // for T replaces the first.
    template <class T>
    static void RegisterFormatter(std::function<std::string(const T&)> formatter) {
        SetFormatter(typeid(T), [formatter = std::move(formatter)](const void* value) {
            return formatter(*static_cast<const T*>(value));
        });
    }

    // The text of one argument: "null" for a null pointer or an empty optional; the registered formatter of
    // the value's class; numbers, booleans and enumerations in the invariant form (engine::ToText); an
    // exception as "Type: message"; a value's own ToString() or fmt text; else its qualified class name.
    template <class T>
    [[nodiscard]] static std::string Format(const T& value);

private:
    template <class T>
    static constexpr bool IsException =
        std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>;

    template <class T>
    static const engine::Object* ContextOf(const T* component) {
        if constexpr (std::is_convertible_v<const T*, const engine::Object*>) {
            return component;
        } else {
            return nullptr;
        }
    }

    static void SetFormatter(std::type_index type, std::function<std::string(const void*)> formatter);
    static std::optional<std::string> ApplyFormatter(std::type_index type, const void* value);
    template <class T>
    static std::string DefaultText(const T& value);

    template <class... Args>
    void Write(LogLevel level, engine::LogType type, const Args&... args) const {
        if (level < _level) return;
        std::string text = _prefix;
        [[maybe_unused]] bool first = true;
        [[maybe_unused]] auto append = [&](std::string piece) {
            if (!first) text += ' ';
            text += piece;
            first = false;
        };
        (append(Format(args)), ...);
        engine::Log::Write({type, std::move(text), {}, _context});
    }

    std::string _prefix;
    LogLevel _level;
    const engine::Object* _context;
};

template <class T>
std::string Logger::Format(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (logger_detail::CharPointer<T>) {
        return value ? std::string(value) : std::string("null");
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value) return "null";
        using Pointee = std::remove_pointer_t<T>;
        if constexpr (std::is_void_v<Pointee> || std::is_function_v<Pointee>) {
            return fmt::format("{}", fmt::ptr(value));
        } else {
            return Format(*value);
        }
    } else if constexpr (Extensions::type_detail::SmartPointer<T>::value ||
                         logger_detail::Optional<T>::value) {
        return value ? Format(*value) : std::string("null");
    } else {
        const void* object = &value;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const void*>(&value);
        if (auto text = ApplyFormatter(typeid(value), object)) return std::move(*text);
        return DefaultText(value);
    }
}

template <class T>
std::string Logger::DefaultText(const T& value) {
    if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        return std::string(value, std::char_traits<char>::length(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || requires { value.ToString(); }) {
        return engine::ToText(value);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return engine::ExceptionTypeName(value) + ": " + value.what();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return Extensions::TypeExtension::QualifiedName(typeid(value));
    }
}

}  // namespace Utils
