#pragma once
// Saved records: an owner writes and reads its record under its id in the state file; a clearable resets
// its owner to a new game's state; progress serializers are both and are driven by GameProgress.

#include <optional>
#include <string>

namespace MainGame::Serialization {

class ISerializer {
public:
    virtual ~ISerializer() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
    virtual std::string GetSerializedData() = 0;
    // `json` is empty (no value) when the store holds nothing under the id. A text that does not read is a
    // failed load (false), never an exception.
    virtual bool TryDeserialize(const std::optional<std::string>& json) = 0;
};

class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

class IProgressSerializer : public ISerializer, public IClearable {};

}  // namespace MainGame::Serialization
