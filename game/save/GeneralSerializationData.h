#pragma once
// The state-file store: every saved record's JSON text under its id, read once from "state.nq3" in the data
// folder when the store is made, and written back whole by Save().

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/JsonValue.h"
#include "game/save/Serializers.h"
#include "game/save/StateFile.h"

namespace MainGame::Serialization {

class GeneralSerializationData {
public:
    // Reads the file at once (Initialize), so the store is loaded before anyone can subscribe.
    GeneralSerializationData();
    explicit GeneralSerializationData(std::unique_ptr<Utils::IO::StateFile> file);

    void Initialize();
    void Load();

    [[nodiscard]] bool TryGetData(const std::string& id, std::optional<std::string>& json) const;
    [[nodiscard]] std::optional<std::string> GetData(const std::string& id) const;
    void SetData(const std::string& id, std::string json);
    // Writes the whole store. A failed write is logged and play goes on; the next save tries again.
    void Save();
    void Save(ISerializer& serializer);

    // Keeps the file as it is on disk beside it as "state.nq3.bad" (replacing an older one) before progress
    // that could not be read is cleared, so nothing the player had is silently destroyed.
    void KeepUnreadableFile();

    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] bool Initialized() const { return _initialized; }
    [[nodiscard]] const engine::OrderedDictionary<std::string>& Data() const { return _serializationData; }

    engine::Event<> OnDataLoaded;

private:
    std::unique_ptr<Utils::IO::StateFile> _file;
    engine::OrderedDictionary<std::string> _serializationData;
    bool _loaded = false;
    bool _initialized = false;
};

}  // namespace MainGame::Serialization
