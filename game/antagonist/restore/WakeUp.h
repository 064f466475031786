#pragma once
// The restorer after steam or a fan: the player wakes at one fixed restore place of the scene.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/antagonist/restore/IRestoreBehaviour.h"
#include "game/antagonist/restore/IRestorePlayer.h"

namespace MainGame {

class WakeUp final : public IRestorePlayer {
public:
    // `antagonist` may be null (a location without one); `restore` is a scene object of the scene.
    WakeUp(std::shared_ptr<Character::Player> player, std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
           engine::Ref<IRestoreBehaviour> restore, RestoreType restoreType);

    [[nodiscard]] RestoreType Type() const override { return _restoreType; }
    void Initialize() override {}
    // False, with an error logged, when the place is missing or destroyed.
    [[nodiscard]] bool TryRestore() override;
    engine::Task<> PlayAnimation(engine::CancellationToken token) override;

private:
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    engine::Ref<IRestoreBehaviour> _restore;
    RestoreType _restoreType;
};

}  // namespace MainGame
