#pragma once
// The scene's game zones grouped by type: whether a point lies in any zone of a kind (the antagonist's ears
// skip steps in MuteSteps zones, its voice keeps quiet in MutePatrolPhrases zones). Zones are only added;
// one destroyed since counts as containing nothing.

#include <map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/game_state/zones/GameZone.h"

namespace MainGame {

class CheckVolume {
public:
    // Null entries are skipped.
    explicit CheckVolume(const std::vector<Environment::GameZone*>& volumes);

    // Appends each zone to the list of its type, in order.
    void SetVolumes(const std::vector<Environment::GameZone*>& volumes);

    // False when no zone of the type is known; otherwise whether one of them, in the order they were
    // added, contains the point.
    [[nodiscard]] bool Contains(Environment::GameZone::Type type, const engine::Vector3& point) const;

private:
    std::map<Environment::GameZone::Type, std::vector<engine::Ref<Environment::GameZone>>> _volumes;
};

}  // namespace MainGame
