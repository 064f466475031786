#pragma once
// Runs the game executable as a player would start it and collects what it printed; reads and writes the
// files around it, and gives a test a copy of the game's content to patch.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hush_test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Each argument is quoted for the shell; the test chooses them, no outside input reaches here. Without
// `display` the game runs as on a machine without one (the display variables unset).
inline RunResult RunHush(const std::vector<std::string>& args, bool display = true) {
    std::string command =
        std::string(display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ") + "'" + HUSH_EXECUTABLE + "'";
    // With a display the game opens a window by default; the runs that check the log stay headless (asked
    // first, so a test's own bad arguments are still the ones refused).
    bool window = false;
    for (const auto& arg : args) window = window || arg == "--window";
    if (!window) command += " --headless";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes `text` as the whole file, making its folder first when needed.
inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the game's content at `root`, for a test to patch before making it the content root.
inline std::filesystem::path CopyGameContent(const std::filesystem::path& root) {
    std::filesystem::copy(HUSH_SOURCE_DIR "/content", root, std::filesystem::copy_options::recursive);
    return root;
}

// Whether `lines` stand in `output` as whole lines, in this order (others may come between).
inline ::testing::AssertionResult LinesInOrder(const std::string& output,
                                               const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = output.find("\n" + line + "\n", at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "\"" << line << "\" after the lines before it\n"
                                                 << output;
        }
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace hush_test
