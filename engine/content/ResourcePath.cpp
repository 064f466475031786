/*
 * Validates resources paths with two passes, one over characters and one over the parts between
 * slashes; the first problem found becomes the text of the exception.
 */
#include "engine/content/ResourcePath.h"

#include "engine/json/JsonValue.h"

namespace engine {

std::optional<std::string> ResourcePathProblem(std::string_view path) {
    if (path.empty()) return "is empty";
    if (path.front() == '/') return "is absolute";
    for (const char c : path) {
        if (c == '\\') return "holds a backslash";
        if (c == ':') return "holds a ':'";
        // The cast keeps UTF-8 bytes of 0x80 and up from counting as negative, hence as control
        // characters, where char is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "holds a control character";
    }
    std::size_t start = 0;
    // Equality is allowed so a trailing slash is caught: "a/" leaves start at 2, its size, and
    // yields an empty part.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) return "has an empty part";
        if (part == "." || part == "..") return "has a '" + std::string(part) + "' part";
        start = end + 1;
    }
    return std::nullopt;
}

void CheckResourcePath(std::string_view path) {
    if (auto problem = ResourcePathProblem(path)) {
        // The path may come from a saved file: quoted as JSON so nothing in it can forge a log line.
        throw ContentException("Invalid resources path " + json::Dump(JsonValue(std::string(path)), false) +
                               ": " + *problem);
    }
}

}  // namespace engine
