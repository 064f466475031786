/*
 * Maps a bare name to a file in the persistent data folder and moves its content as bytes or UTF-8
 * text. The text methods rest on the virtual byte methods, and the header's JSON templates rest on
 * the text methods, so an implementation supplies only existence, reading, writing and deleting.
 */
#include "game/save/StateFile.h"

#include "engine/core/Exception.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/core/Bytes.h"

namespace Utils::IO {

std::unique_ptr<StateFile> StateFile::CreateJson(std::string_view name) {
    // Both kinds of slash are refused on every platform. A NUL is refused because system path
    // calls stop at it and would open a shorter name.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        throw engine::ArgumentException("Not a plain file name: \"" + std::string(name) + "\"");
    }
    return std::make_unique<PlainStateFile>(engine::DataFolder::Path() / (std::string(name) + ".nq3"));
}

std::string StateFile::ReadText() const {
    std::string text = Serialization::Bytes(ReadBytes()).ToChars();
    // Written without one; an editor may have added it, and it is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void StateFile::WriteText(std::string_view text) {
    WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool StateFile::TryDelete() {
    // A missing file is an ordinary result and is not logged.
    if (!Exists()) return false;
    try {
        Delete();
        return true;
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        return false;
    }
}

bool PlainStateFile::Exists() const {
    return engine::Files::Exists(_path);
}

std::vector<std::uint8_t> PlainStateFile::ReadBytes() const {
    return engine::Files::ReadAllBytes(_path);
}

void PlainStateFile::WriteBytes(std::span<const std::uint8_t> bytes) {
    engine::Files::WriteAllBytesAtomic(_path, bytes);
}

void PlainStateFile::Delete() {
    engine::Files::Delete(_path);
}

}  // namespace Utils::IO
