#pragma once
// The persistent data folder: saves, preferences, logs and analytics live here.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // The folder chosen for this run: `--data-dir` when given, else $XDG_DATA_HOME/hush, else
    // ~/.local/share/hush. Created when missing.
    static std::filesystem::path Resolve(const std::optional<std::string>& overridePath);

    // The folder the game reads and writes; set once at start-up (tests set their own temporary one).
    static const std::filesystem::path& Path();
    static void Set(const std::filesystem::path& path);
};

}  // namespace engine
