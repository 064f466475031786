/*
 * Polls the player's position in an endless task and raises an event when the on-mesh answer
 * flips. Initialize starts the loop with the token made in the constructor, and Dispose or the
 * destructor cancels it; the loop uses this object's fields, so it must not outlive it.
 */
#include "game/antagonist/teleport/CheckNavmesh.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/navigation/NavMesh.h"
#include "game/core/AsyncExtensions.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain {

namespace {
// How far from the mesh the player's feet may be and still count as on it.
constexpr float PlayerReach = 0.25f;
// Checks fall on frames 0, 5, 10 and so on, so a change can go unnoticed for up to five frames.
constexpr int CheckFrames = 5;
}  // namespace

CheckNavmesh::CheckNavmesh(std::shared_ptr<Character::Player> player)
    : _player(std::move(player)), _token(std::make_unique<engine::CancellationTokenSource>()) {}

CheckNavmesh::~CheckNavmesh() {
    Extensions::Async::AsyncExtensions::CancelAndDispose(_token);
}

void CheckNavmesh::Initialize() {
    Watch(_token->Token()).Forget();
}

void CheckNavmesh::Dispose() {
    Extensions::Async::AsyncExtensions::CancelAndDispose(_token);
}

engine::Task<> CheckNavmesh::Watch(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // A null player counts as off the mesh.
        const bool onMesh = _player && CheckPosition(_player->Position(), PlayerReach);
        if (onMesh != _playerAtNavmesh) {
            // Stored before the event, so a subscriber that calls PlayerAtNavmesh() reads the new
            // value.
            _playerAtNavmesh = onMesh;
            OnPositionAtNavmeshChanged.Invoke();
        }
        co_await engine::DelayFrame(CheckFrames, token);
    }
}

bool CheckNavmesh::CheckPosition(const engine::Vector3& position, float distance) {
    engine::Vector3 closest;
    return CheckPosition(position, distance, closest);
}

bool CheckNavmesh::CheckPosition(const engine::Vector3& position, float distance, engine::Vector3& closest) {
    const int area = engine::NavMesh::GetAreaFromName("Walkable");
    // The area becomes one bit of a 32-bit mask (area 3 gives 1 << 3 = 8), so an index outside 0
    // to 31 cannot be shifted.
    if (area < 0 || area >= 32) return false;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, hit, distance, 1 << area)) return false;
    closest = hit.position;
    return true;
}

}  // namespace MainGame::AntagonistBrain
