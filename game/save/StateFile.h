#pragma once
// One file of saved state, and its one implementation, a plain file in the persistent data folder.
//
//   auto file = StateFile::CreateJson("state");        // <data folder>/state.nq3
//   OrderedDictionary<std::string> data;
//   if (!file->TryReadJson(data)) ...                  // missing (not logged) or unreadable (logged)
//   file->WriteJson(data);                             // compact JSON, replaced atomically
//
// Main thread only; every call blocks for the file access.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Json.h"

namespace Utils::IO {

class StateFile {
public:
    virtual ~StateFile() = default;

    [[nodiscard]] virtual bool Exists() const = 0;
    // The whole file; engine::FileNotFoundException when it is missing, engine::IOException when unreadable.
    [[nodiscard]] virtual std::vector<std::uint8_t> ReadBytes() const = 0;
    // Creates or replaces the whole file. Errors (engine::IOException) reach the caller.
    virtual void WriteBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual void Delete() = 0;

    // The file `name` + ".nq3" directly inside the persistent data folder. `name` must be a plain file name
    // (no folder separators, not "." or ".."); anything else is an engine::ArgumentException.
    [[nodiscard]] static std::unique_ptr<StateFile> CreateJson(std::string_view name);

    // The bytes as UTF-8 text (invalid sequences become U+FFFD; a leading byte order mark is dropped).
    [[nodiscard]] std::string ReadText() const;
    // The text's UTF-8 bytes, without a byte order mark.
    void WriteText(std::string_view text);

    template <class T>
    [[nodiscard]] T ReadJson() const {
        return Serialization::Json::Parse<T>(ReadText());
    }

    // Missing file: `content` is an empty T and the result false, with nothing logged. Unreadable file or
    // text that does not read as T: the exception is logged with its stack, `content` is an empty T and the
    // result false.
    template <class T>
    [[nodiscard]] bool TryReadJson(T& content) const {
        if (!Exists()) {
            content = T{};
            return false;
        }
        try {
            content = ReadJson<T>();
            return true;
        } catch (...) {
            engine::Log::Exception(std::current_exception());
            content = T{};
            return false;
        }
    }

    // Always compact, so the file is one line.
    template <class T>
    void WriteJson(const T& content) {
        WriteText(Serialization::Json::Stringify(content, false));
    }

    // False when there is no file, or when deleting it failed (the error is logged with its stack).
    bool TryDelete();
};

class PlainStateFile final : public StateFile {
public:
    explicit PlainStateFile(std::filesystem::path path) : _path(std::move(path)) {}

    [[nodiscard]] bool Exists() const override;
    [[nodiscard]] std::vector<std::uint8_t> ReadBytes() const override;
    // Replaces the file atomically: a temporary file in the same folder, flushed to disk and renamed over
    // the old one, so a crash or a full disk leaves the previous file whole.
    void WriteBytes(std::span<const std::uint8_t> bytes) override;
    void Delete() override;

private:
    std::filesystem::path _path;
};

}  // namespace Utils::IO
