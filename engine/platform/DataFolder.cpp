/*
 * Picks the data folder from an override, the environment or the working directory, and keeps the
 * one in use in a static path. Path resolves it when none is set yet, while Set replaces it
 * outright.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

#include "engine/core/Exception.h"

namespace engine {
namespace {
std::filesystem::path& Current() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& overridePath) {
    std::filesystem::path path;
    // An empty override or variable counts as not set, so the choice falls through to the next.
    if (overridePath && !overridePath->empty()) {
        path = *overridePath;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        path = std::filesystem::path(xdg) / "hush";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        path = std::filesystem::path(home) / ".local" / "share" / "hush";
    } else {
        path = std::filesystem::current_path() / "hush-data";
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IOException("Cannot create the data folder " + path.string() + ": " + error.message());
    return path;
}

const std::filesystem::path& DataFolder::Path() {
    auto& path = Current();
    if (path.empty()) path = Resolve(std::nullopt);
    return path;
}

void DataFolder::Set(const std::filesystem::path& path) {
    // Creates nothing; an empty path makes the next Path call resolve the default again.
    Current() = path;
}

}  // namespace engine
