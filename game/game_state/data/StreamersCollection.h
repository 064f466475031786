#pragma once
// The streamers whose logos the billboards show, by nickname. Nicknames match whatever their case; the
// materials are named, not loaded: the renderer looks them up.

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"

namespace MainGame::Data {

class StreamersCollection {
public:
    // Nickname -> logo material, as the designers wrote them.
    using Streamers = engine::OrderedDictionary<std::string>;

    static void Describe(engine::Fields<StreamersCollection>& f) {
        f.Field("_streamers", &StreamersCollection::_streamers)
            .Field("DefaultMaterial", &StreamersCollection::_defaultMaterial);
    }

    StreamersCollection() = default;
    StreamersCollection(Streamers streamers, std::string defaultMaterial)
        : _streamers(std::move(streamers)), _defaultMaterial(std::move(defaultMaterial)) {}

    // The logo when no streamer matches.
    [[nodiscard]] const std::string& DefaultMaterial() const { return _defaultMaterial; }
    [[nodiscard]] const Streamers& GetStreamers() const { return _streamers; }

    // True, with the streamer's material, when `nickname` (in any case) names a streamer; else false and
    // `material` is left alone.
    bool TryGetMaterialBy(std::string_view nickname, std::string& material) const;

    // The designers' check: every nickname in lower case, and no two that differ only in case (an
    // engine::ArgumentException naming the nickname). Returns true.
    bool ValidateInput();

    // Lower case of the Latin, Latin-1 and Cyrillic letters; other characters stay as they are.
    [[nodiscard]] static std::string ToLower(std::string_view text);

private:
    Streamers _streamers;
    std::string _defaultMaterial;
};

}  // namespace MainGame::Data
