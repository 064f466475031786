#pragma once
// The recorded poses of the scenes' transportable objects (crates, boards), keyed by object id: the progress
// record "Transportables".

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "game/game_state/save/EntityPosition.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {

class TransportableTracking final : public IProgressSerializer {
public:
    [[nodiscard]] std::string Id() const override { return "Transportables"; }

    // Stores the pose under position.Id, replacing an earlier one; an id keeps its place in the record.
    void SetPosition(const EntityPosition& position);
    [[nodiscard]] bool TryGetPosition(const std::string& id, EntityPosition& position) const;

    void Clear() override;
    std::string GetSerializedData() override;
    // False, with no poses kept, for a missing or empty text, one without "Data", or one that does not read.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    engine::OrderedDictionary<EntityPosition> _positions;
};

}  // namespace MainGame::Serialization
