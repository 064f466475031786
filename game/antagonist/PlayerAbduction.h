#pragma once
// The restorer after a catch: the antagonist carries the player off to an escape place of the scene. A run
// continued from the state file goes back to the place of the saved abduction type; otherwise the place is
// drawn from the shared generator. With no place (none in the scene, or none of the saved type) it cannot
// restore, and the restore loads the abduction scene instead.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/IRestoreBehaviour.h"
#include "game/antagonist/restore/IRestorePlayer.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class GameState;

class PlayerAbduction final : public IRestorePlayer {
public:
    using Place = IRestoreBehaviourOf<AbductionType>;

    // `antagonist` may be null (a location without one); the places are scene objects of the scene, and a
    // destroyed one is passed over.
    PlayerAbduction(std::shared_ptr<Character::Player> player,
                    std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                    std::shared_ptr<GameState> gameState, std::vector<engine::Ref<Place>> abuctings);

    // The place's wake-up scene has played to its end (not raised for a cancelled one).
    engine::Event<> OnAbductAnimationEnd;
    // The player has been put at a place of this type.
    engine::Event<AbductionType> OnAbduct;

    [[nodiscard]] RestoreType Type() const override { return RestoreType::Catch; }
    // Every place's Initialize.
    void Initialize() override;
    [[nodiscard]] bool TryRestore() override;
    // The chosen place's wake-up scene; nothing when none was chosen.
    engine::Task<> PlayAnimation(engine::CancellationToken token) override;

private:
    [[nodiscard]] Place* ChoosePlace() const;

    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<GameState> _gameState;
    std::vector<engine::Ref<Place>> _abuctings;
    engine::Ref<Place> _abducting;
};

}  // namespace MainGame
