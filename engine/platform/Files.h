#pragma once
// Whole-file reads and crash-safe writes. Saves and preferences go through WriteAll*Atomic so a crash or a
// full disk never leaves a half-written file where a good one was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    [[nodiscard]] static bool Exists(const std::filesystem::path& path);

    // Throw engine::FileNotFoundException when the file is missing, engine::IOException (with the OS reason)
    // when it cannot be read.
    [[nodiscard]] static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    [[nodiscard]] static std::string ReadAllText(const std::filesystem::path& path);

    // Writes a temporary file next to `path`, flushes it to disk and renames it over `path`, then syncs the
    // folder. On failure the temporary is removed, the previous file stays whole and engine::IOException is
    // thrown with the OS reason. (Only a failed sync of the folder comes after the rename: the new file is
    // then in place but may not survive a power cut, and the exception still says so.) The folder must
    // exist.
    static void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteAllBytesAtomic(const std::filesystem::path& path,
                                    const std::vector<std::uint8_t>& bytes);
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);

    // Removes the file; returns false when there was none. Throws engine::IOException when removal fails.
    static bool Delete(const std::filesystem::path& path);

    // Test seam: the hook is asked before each step of an atomic write ("write", "flush", "rename") and a
    // true answer makes that step fail as if the OS had refused it. Pass an empty function to clear it.
    static void SetFailureInjection(std::function<bool(std::string_view step)> hook);
};

}  // namespace engine
