/*
 * Holds the saved game in memory as JSON texts by id and moves it to and from the state file as a
 * whole. Construction loads it; afterwards SetData changes memory only, and nothing reaches the
 * disk until Save. File trouble reported as a failed read or a standard exception on writing is
 * logged, and play continues.
 */
#include "game/save/GeneralSerializationData.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace MainGame::Serialization {

namespace {
constexpr const char* kStateName = "state";
}

GeneralSerializationData::GeneralSerializationData()
    : GeneralSerializationData(Utils::IO::StateFile::CreateJson(kStateName)) {}

GeneralSerializationData::GeneralSerializationData(std::unique_ptr<Utils::IO::StateFile> file)
    : _file(std::move(file)) {
    Initialize();
}

void GeneralSerializationData::Initialize() {
    if (_initialized) {
        engine::Log::Error("Serialization already initialized");
        return;
    }
    _initialized = true;
    Load();
}

// A repeated call replaces the whole store, so anything set since the last Save is lost.
void GeneralSerializationData::Load() {
    engine::Log::Info("Load game progress");
    engine::OrderedDictionary<std::string> data;
    // Taken before the read, so that a failed read can be told apart from a first run, where there
    // is no file to keep.
    const bool existed = _file->Exists();
    if (_file->TryReadJson(data)) {
        _serializationData = std::move(data);
    } else {
        _serializationData = {};
        if (existed) KeepUnreadableFile();
    }
    _loaded = true;
    // Raised after a failed read too; subscribers then find an empty store with Loaded() true.
    OnDataLoaded.Invoke();
}

bool GeneralSerializationData::TryGetData(const std::string& id, std::optional<std::string>& json) const {
    auto found = _serializationData.find(id);
    if (found == _serializationData.end()) {
        // Clears the caller's old value, so a miss cannot be mistaken for an earlier hit.
        json.reset();
        return false;
    }
    json = found->second;
    return true;
}

std::optional<std::string> GeneralSerializationData::GetData(const std::string& id) const {
    std::optional<std::string> json;
    (void)TryGetData(id, json);
    return json;
}

void GeneralSerializationData::SetData(const std::string& id, std::string json) {
    _serializationData[id] = std::move(json);
}

void GeneralSerializationData::Save() {
    engine::Log::Info("Save game");
    try {
        _file->WriteJson(_serializationData);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Cannot write the state file: ") + error.what());
    }
}

// Replaces this serializer's record, then writes all the others along with it.
void GeneralSerializationData::Save(ISerializer& serializer) {
    SetData(serializer.Id(), serializer.GetSerializedData());
    Save();
}

// Failure to make the copy is only logged, so it does not stop loading with an empty store.
void GeneralSerializationData::KeepUnreadableFile() {
    if (!_file->Exists()) return;
    const std::string badName = std::string(kStateName) + ".nq3.bad";
    try {
        const auto bytes = _file->ReadBytes();
        Utils::IO::PlainStateFile bad(engine::DataFolder::Path() / badName);
        bad.WriteBytes(bytes);
        engine::Log::Warning("The state file could not be read; it is kept as " + badName);
    } catch (const std::exception& error) {
        engine::Log::Error("Cannot keep the unreadable state file as " + badName + ": " + error.what());
    }
}

}  // namespace MainGame::Serialization
