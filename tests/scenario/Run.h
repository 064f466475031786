#pragma once
// Runs the game executable as a player would start it and collects what it printed.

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

// Each argument is quoted for the shell; the test chooses them, no outside input reaches here.
inline RunResult RunHush(const std::vector<std::string>& args) {
    std::string command = std::string("'") + HUSH_EXECUTABLE + "'";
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

}  // namespace hush_test
