#pragma once
// The record-level JSON of every record owner: the field-based record writer for typed records (compact,
// members in declaration order, enumerations as numbers), and the general-purpose writer for the bag of
// records keyed by type ("CrossSceneSave"), whose type names go through a fixed registry.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "engine/json/RecordJson.h"

namespace MainGame::Serialization {

// Records by type, in the order their types were first stored; at most one per type.
class UntypedRecords {
public:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> record;
    };

    template <class T>
    void Set(std::shared_ptr<T> record) {
        Set(std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(record)));
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(std::type_index(typeid(T))));
    }
    void Set(std::type_index type, std::shared_ptr<void> record);
    [[nodiscard]] std::shared_ptr<void> Get(std::type_index type) const;
    [[nodiscard]] bool Contains(std::type_index type) const { return Get(type) != nullptr; }
    void Remove(std::type_index type);
    void Clear() { _entries.clear(); }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

// The record types that may stand in "CrossSceneSave", each under one stable name (its namespace-qualified
// name with dots). Saved names are only ever looked up here; an unknown one is skipped with a warning.
class RecordTypes {
public:
    struct Type {
        std::string name;
        std::type_index type;
        std::function<engine::JsonValue(const void*)> write;
        std::function<std::shared_ptr<void>(const engine::JsonValue&)> read;
    };

    template <engine::Described T>
    static void Register(std::string name) {
        Add(Type{std::move(name), std::type_index(typeid(T)),
                 [](const void* record) {
                     return engine::JsonSerializer::ToValue(*static_cast<const T*>(record));
                 },
                 [](const engine::JsonValue& value) -> std::shared_ptr<void> {
                     return std::make_shared<T>(engine::JsonSerializer::FromValue<T>(value));
                 }});
    }
    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);

private:
    static void Add(Type type);
};

class JsonSerialize {
public:
    // The record writer's text; "" for no record.
    template <engine::Described T>
    static std::string Serialize(const T& data) {
        return engine::RecordJson::Write(data);
    }
    template <engine::Described T>
    static std::string Serialize(const T* data) {
        return data ? Serialize(*data) : std::string();
    }

    // A new record for no text or an empty one; else the record reader's (engine::JsonException when the
    // text does not read as T).
    template <engine::Described T>
    static T Deserialize(const std::optional<std::string>& json) {
        if (!json || json->empty()) return T{};
        return engine::RecordJson::Read<T>(*json);
    }

    // One object whose members are the records' type names, each with the record as an object; "" for none.
    static std::string SerializeUntyped(const UntypedRecords* data);
    static std::string SerializeUntyped(const UntypedRecords& data) { return SerializeUntyped(&data); }
    // An empty collection for no text, an empty one, or one that reads as nothing; unknown type names are
    // skipped with a warning. Malformed text throws engine::JsonException.
    static UntypedRecords DeserializeUntyped(const std::optional<std::string>& json);
};

}  // namespace MainGame::Serialization
