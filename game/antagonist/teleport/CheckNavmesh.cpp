#include "game/antagonist/teleport/CheckNavmesh.h"

#include "engine/navigation/NavMesh.h"

namespace MainGame::AntagonistBrain {

bool CheckNavmesh::CheckPosition(const engine::Vector3& position, float distance) {
    engine::Vector3 closest;
    return CheckPosition(position, distance, closest);
}

bool CheckNavmesh::CheckPosition(const engine::Vector3& position, float distance, engine::Vector3& closest) {
    const int area = engine::NavMesh::GetAreaFromName("Walkable");
    if (area < 0 || area >= 32) return false;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, hit, distance, 1 << area)) return false;
    closest = hit.position;
    return true;
}

}  // namespace MainGame::AntagonistBrain
