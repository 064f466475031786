#pragma once
// A hiding place (locker, barrel): a continuous interaction the player hides in, which the antagonist may
// also search.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/core/IPointOfInterest.h"
#include "game/game_state/ContiniousPermissions.h"

namespace engine {
class Transform;
}

namespace MainGame::Presentation {
class CatchCutsceneManager;
}

namespace MainGame {

class IShelter : public IContinuous, public IReturnable, public AntagonistBrain::IPointOfInterest {
public:
    [[nodiscard]] virtual engine::Transform* DefaultCameraPoint() const = 0;
    virtual engine::Task<> PlayCatchAnimation(Presentation::CatchCutsceneManager& manager,
                                              engine::CancellationToken token) = 0;
    virtual void Restore() = 0;
};

}  // namespace MainGame
