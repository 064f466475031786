#pragma once
// A fresh folder under the system's temporary folder, made the data folder for the test and removed after it.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

namespace hush_test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hush-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        engine::DataFolder::Set(_path);
    }
    ~TempDataFolder() {
        engine::DataFolder::Set({});  // back to unset, without resolving the real one
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace hush_test
