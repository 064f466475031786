/*
 * Sorts zones into one list per type, so a point query tests only zones of the requested type and
 * stops at the first that contains the point.
 */
#include "game/game_state/zones/CheckVolume.h"

namespace MainGame {

CheckVolume::CheckVolume(const std::vector<Environment::GameZone*>& volumes) {
    SetVolumes(volumes);
}

void CheckVolume::SetVolumes(const std::vector<Environment::GameZone*>& volumes) {
    for (Environment::GameZone* zone : volumes) {
        // The type is read only here; a zone whose type changed later would stay in its old list.
        if (zone) _volumes[zone->VolumeType()].emplace_back(zone);
    }
}

bool CheckVolume::Contains(Environment::GameZone::Type type, const engine::Vector3& point) const {
    const auto found = _volumes.find(type);
    if (found == _volumes.end()) return false;
    for (const auto& zone : found->second) {
        if (const Environment::GameZone* alive = zone.Get(); alive && alive->Contains(point)) return true;
    }
    return false;
}

}  // namespace MainGame
