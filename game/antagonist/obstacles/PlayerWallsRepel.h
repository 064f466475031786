#pragma once
// The jolt a touched wall gives the player: the wall's start events, the vignette's pulse and the camera's
// shock, then the end events. Switched off for the length of an electric trap's shock; any death breaks a
// running jolt off.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {
class KillPlayer;
}
namespace MainGame::Character {
class CameraShake;
}
namespace MainGame::UI {
class IVisualizationService;
}

namespace MainGame::Traps {

class PlayerWallsRepel final : public engine::IDisposable {
public:
    PlayerWallsRepel(std::shared_ptr<Character::CameraShake> cameraShake,
                     std::shared_ptr<KillPlayer> killPlayer,
                     std::shared_ptr<UI::IVisualizationService> visualizationService);
    ~PlayerWallsRepel() override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    // Off also breaks a running jolt off.
    void SetActive(bool active);
    // Starts a jolt for the wall (a running one is replaced) while active.
    void Touch(PlayerWall& obstacle);
    // Breaks the running jolt off and stops the vignette.
    void Cancel();
    void Dispose() override;

private:
    engine::Task<> TouchAnimation(engine::Ref<PlayerWall> obstacle, engine::CancellationToken token);
    void PlayerKilled(DeathType deathType);

    std::shared_ptr<Character::CameraShake> _cameraShake;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<UI::IVisualizationService> _visualizationService;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Subscription _onDeath;
    bool _isActive = true;
    bool _disposed = false;
};

}  // namespace MainGame::Traps
