/*
 * Converts the bag of typed records to one JSON object and back, using a process-wide registry
 * that links each C++ type to a stable name and a pair of read and write functions. Types must be
 * registered before either direction runs: writing looks them up by type, reading by name.
 */
#include "game/save/JsonSerialize.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace MainGame::Serialization {

// Replacing a record keeps its place, so the order of the written members stays stable: storing A,
// B, then A again still gives A, B.
void UntypedRecords::Set(std::type_index type, std::shared_ptr<void> record) {
    for (auto& entry : _entries) {
        if (entry.type == type) {
            entry.record = std::move(record);
            return;
        }
    }
    _entries.push_back({type, std::move(record)});
}

std::shared_ptr<void> UntypedRecords::Get(std::type_index type) const {
    for (const auto& entry : _entries)
        if (entry.type == type) return entry.record;
    return nullptr;
}

void UntypedRecords::Remove(std::type_index type) {
    std::erase_if(_entries, [&](const Entry& e) { return e.type == type; });
}

namespace {
// A function-local static is built on first use, so registration works even during static
// initialisation.
std::vector<RecordTypes::Type>& Registry() {
    static std::vector<RecordTypes::Type> types;
    return types;
}
}  // namespace

// Keeps names and types one to one. Repeating the same pair is harmless, but a known name with
// another type, or a known type with another name, throws, since lookups would become ambiguous.
void RecordTypes::Add(Type type) {
    auto& types = Registry();
    for (auto& existing : types) {
        if (existing.type == type.type || existing.name == type.name) {
            if (existing.type == type.type && existing.name == type.name) return;  // registered again
            throw engine::InvalidOperationException("Record type " + type.name + " is registered twice");
        }
    }
    types.push_back(std::move(type));
}

// The pointer leads into the registry's vector, so a later registration may invalidate it; use it
// at once.
const RecordTypes::Type* RecordTypes::Find(std::string_view name) {
    for (const auto& type : Registry())
        if (type.name == name) return &type;
    return nullptr;
}

const RecordTypes::Type* RecordTypes::Find(std::type_index index) {
    for (const auto& type : Registry())
        if (type.type == index) return &type;
    return nullptr;
}

std::string JsonSerialize::SerializeUntyped(const UntypedRecords* data) {
    if (!data) return {};
    engine::JsonValue out = engine::JsonValue::object();
    for (const auto& entry : data->Entries()) {
        const RecordTypes::Type* type = RecordTypes::Find(entry.type);
        // An unregistered type stops the whole conversion, so its record cannot go missing from
        // the save unnoticed.
        if (!type)
            throw engine::InvalidOperationException(std::string("Record type ") + entry.type.name() +
                                                    " is not registered for cross-scene saving");
        out[type->name] = type->write(entry.record.get());
    }
    return engine::json::Dump(out, false);
}

UntypedRecords JsonSerialize::DeserializeUntyped(const std::optional<std::string>& json) {
    UntypedRecords records;
    if (!json || engine::json::IsBlank(*json)) return records;
    const engine::JsonValue in = engine::json::Parse(*json);
    // Valid JSON that is not an object, such as null or [1], counts as no records.
    if (!in.is_object()) return records;
    for (auto it = in.begin(); it != in.end(); ++it) {
        const RecordTypes::Type* type = RecordTypes::Find(it.key());
        // A skipped record is absent from the result, so writing that result back drops it.
        if (!type) {
            engine::Log::Warning("Unknown cross-scene record type " + it.key() + " skipped");
            continue;
        }
        records.Set(type->type, type->read(it.value()));
    }
    return records;
}

}  // namespace MainGame::Serialization
