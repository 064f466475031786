/*
 * Records raw return addresses when an exception is built, puts off the costly symbol lookup until
 * text is wanted, and names exceptions by their dynamic type.
 */
#include "engine/core/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

StackFrames CaptureStack() {
    StackFrames out;
    out.count = backtrace(out.frames, StackFrames::kMax);
    return out;
}

std::string StackText(const StackFrames& frames, int skip) {
    if (frames.count <= 0) return {};
    // backtrace_symbols returns one malloc'ed block holding the array and its strings, so a single
    // free of the outer pointer releases everything.
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(const_cast<void* const*>(frames.frames), frames.count), &std::free);
    if (!symbols) return {};
    std::string out;
    for (int i = skip; i < frames.count; ++i) {
        if (!out.empty()) out += '\n';
        out += "  at ";
        out += symbols.get()[i];
    }
    return out;
}

std::string ExceptionTypeName(const std::exception& error) {
    if (auto* own = dynamic_cast<const Exception*>(&error)) return own->TypeName();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
    // A failed demangling falls back to the mangled name.
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(error).name());
}

}  // namespace engine
