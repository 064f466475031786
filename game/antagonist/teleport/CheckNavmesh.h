#pragma once
// Whether the player stands on the walkable navigation mesh, watched every fifth frame and announced when
// it changes; the antagonist's states and patrol read it. One object per gameplay scene, initialised and
// disposed by the scene's container. Its static CheckPosition is the game's standard test whether a point
// lies on the walkable mesh.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"

namespace MainGame::Character {
class Player;
}

namespace MainGame::AntagonistBrain {

class CheckNavmesh final : public engine::IInitializable, public engine::IDisposable {
public:
    explicit CheckNavmesh(std::shared_ptr<Character::Player> player);
    ~CheckNavmesh() override;
    CheckNavmesh(const CheckNavmesh&) = delete;
    CheckNavmesh& operator=(const CheckNavmesh&) = delete;

    // Raised after PlayerAtNavmesh changed.
    engine::Event<> OnPositionAtNavmeshChanged;

    // Starts the watch: a check at once (a player on the mesh at start makes one change), then one every
    // fifth frame until Dispose. Each check: is the player's body within 0.25 of the walkable mesh?
    void Initialize() override;
    // Ends the watch; repeatable.
    void Dispose() override;

    // False until a check finds the player on the mesh.
    [[nodiscard]] bool PlayerAtNavmesh() const { return _playerAtNavmesh; }

    // Whether the mesh has a point within `distance` of `position` on the area named "Walkable"; false when
    // there is no mesh or no such area.
    static bool CheckPosition(const engine::Vector3& position, float distance);
    // The same, also giving the nearest such point (left unchanged when there is none).
    static bool CheckPosition(const engine::Vector3& position, float distance, engine::Vector3& closest);

private:
    engine::Task<> Watch(engine::CancellationToken token);

    std::shared_ptr<Character::Player> _player;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _playerAtNavmesh = false;
};

}  // namespace MainGame::AntagonistBrain
