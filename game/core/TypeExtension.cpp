/*
 * Turns demangled C++ type names into short readable text by recursive parsing over string views.
 * Name strips an array suffix, splits the rest at top-level "::" and hands components to
 * Component, which splits the template arguments and calls Name again for each one it keeps.
 * Cached stores the result per type, so later requests skip the demangling and parsing. The
 * helpers that return views point into their argument's text, which must outlive them.
 */
#include "game/core/TypeExtension.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Utils::Extensions {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool Opens(char c) {
    return c == '<' || c == '(' || c == '[' || c == '{';
}
bool Closes(char c) {
    return c == '>' || c == ')' || c == ']' || c == '}';
}

// Splits at `separator` where no bracket is open.
std::vector<std::string_view> SplitTopLevel(std::string_view text, std::string_view separator) {
    // Splitting "map<int, a::b>::x" at "::" gives "map<int, a::b>" and "x", as the inner "::" sits
    // at depth 1. Empty text gives one empty part, so the result is never empty and Name may call
    // front() and back() on it.
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Opens(text[i])) {
            ++depth;
        } else if (Closes(text[i])) {
            --depth;
        } else if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
            parts.push_back(text.substr(start, i - start));
            // Skips the rest of the separator; the loop's own ++i then lands on the next part's
            // first character.
            i += separator.size() - 1;
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The index of the bracket that closes the one at `open`, or npos.
std::size_t Matching(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (Opens(text[i])) ++depth;
        if (Closes(text[i]) && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// The start of a trailing "[N]" (or "[]") that makes `text` an array type, or npos.
std::size_t ArraySuffix(std::string_view text) {
    if (text.empty() || text.back() != ']') return std::string_view::npos;
    int depth = 0;
    // Walks backwards, so closing brackets raise the depth. For "int [2][3]" it finds the last
    // pair, at index 7; the recursion in Name takes off the other.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (Closes(text[i])) ++depth;
        if (Opens(text[i]) && --depth == 0) {
            return text[i] == '[' && !Trim(text.substr(0, i)).empty() ? i : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// Template arguments a reader never wrote: the standard library's defaults.
bool IsDefaultArgument(std::string_view argument) {
    // The trailing '<' keeps longer names such as "std::less_equal<" from matching.
    for (std::string_view prefix :
         {"std::allocator<", "std::less<", "std::equal_to<", "std::hash<", "std::char_traits<",
          "std::default_delete<", "std::pmr::polymorphic_allocator<"}) {
        if (argument.starts_with(prefix)) return true;
    }
    return false;
}

// Declared ahead because Component and Name call each other.
std::string Name(std::string_view text, bool qualified);

// One component of a qualified name ("map<int, Foo>", "Foo const*"), with its arguments in display form.
std::string Component(std::string_view component, bool inStd, bool qualified) {
    const std::size_t open = component.find('<');
    if (open == std::string_view::npos) return std::string(component);
    const std::size_t close = Matching(component, open);
    if (close == std::string_view::npos) return std::string(component);
    const std::string_view name = Trim(component.substr(0, open));
    // Whatever follows the closing bracket, such as " const*", is put back after the rewritten
    // arguments.
    const std::string_view suffix = component.substr(close + 1);
    const auto rawArguments = SplitTopLevel(component.substr(open + 1, close - open - 1), ",");

    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < rawArguments.size(); ++i) {
        const auto argument = Trim(rawArguments[i]);
        // An empty list, as in "Foo<>", splits into one empty part, which is not an argument.
        if (argument.empty()) continue;
        if (inStd && IsDefaultArgument(argument)) continue;
        // A container adaptor's second argument is its default underlying container.
        if (inStd && i > 0 && (name == "queue" || name == "stack" || name == "priority_queue")) continue;
        arguments.push_back(Name(argument, qualified));
    }

    if (inStd && name == "array" && !arguments.empty()) return arguments.front() + "[]" + std::string(suffix);
    // Relies on the default arguments being gone: "basic_string<char, std::char_traits<char>,
    // std::allocator<char> >" is down to one argument and becomes "string". With a custom
    // allocator two remain, and the long form is kept.
    if (inStd && (name == "basic_string" || name == "basic_string_view") && arguments.size() == 1) {
        static const std::unordered_map<std::string, std::string> prefixes{
            {"char", ""}, {"wchar_t", "w"}, {"char8_t", "u8"}, {"char16_t", "u16"}, {"char32_t", "u32"}};
        if (const auto it = prefixes.find(arguments.front()); it != prefixes.end()) {
            return it->second + (name == "basic_string" ? "string" : "string_view") + std::string(suffix);
        }
    }
    std::string out(name);
    out += '<';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) out += ", ";
        out += arguments[i];
    }
    out += '>';
    out += suffix;
    return out;
}

std::string Name(std::string_view text, bool qualified) {
    text = Trim(text);
    // The array part comes off before the split and returns without its size: "int [2][3]" gives
    // "int[][]".
    if (const std::size_t bracket = ArraySuffix(text); bracket != std::string_view::npos) {
        return Name(text.substr(0, bracket), qualified) + "[]";
    }
    auto components = SplitTopLevel(text, "::");
    // Decided here from the first component, since Component sees one component at a time and
    // cannot tell its namespace.
    const bool inStd = components.size() > 1 && Trim(components.front()) == "std";
    if (!qualified) return Component(Trim(components.back()), inStd, false);

    // For example, "std::__cxx11::list<int, std::allocator<int> >" becomes "std.list<int>".
    std::string out;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto component = Trim(components[i]);
        // Inline namespaces of the library ("__cxx11") are not part of the name a reader knows.
        if (i + 1 < components.size() && component.starts_with("__")) continue;
        if (!out.empty()) out += '.';
        out += Component(component, inStd, true);
    }
    return out;
}

// The lock is held while make runs, so make must not call back into the same instantiation: the
// mutex is not recursive. Each lambda type has its own instantiation, with its own mutex and maps.
// The name is returned by value, so no caller holds a reference into a map after the lock is
// released.
template <class Make>
std::string Cached(const std::type_info& type, bool qualified, Make make) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names[2];
    std::lock_guard lock(mutex);
    auto& cache = names[qualified ? 1 : 0];
    const auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    return cache.emplace(type, make()).first->second;
}

}  // namespace

std::string TypeExtension::Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

std::string TypeExtension::DisplayNameOf(std::string_view demangled) {
    return Name(demangled, false);
}
std::string TypeExtension::QualifiedNameOf(std::string_view demangled) {
    return Name(demangled, true);
}

std::string TypeExtension::GetDisplayName(const std::type_info& type) {
    return Cached(type, false, [&] { return DisplayNameOf(Demangle(type.name())); });
}

std::string TypeExtension::GetDisplayName(const std::type_info* type) {
    return type ? GetDisplayName(*type) : std::string("null");
}

std::string TypeExtension::QualifiedName(const std::type_info& type) {
    return Cached(type, true, [&] { return QualifiedNameOf(Demangle(type.name())); });
}

}  // namespace Utils::Extensions
