#include "game/antagonist/states/LookAroundState.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/HidePlayer.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

LookAroundState::LookAroundState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                                 std::shared_ptr<Character::Player> player,
                                 std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                                 std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                                 AntagonistBrain::AgentAnimator& animator,
                                 std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                                 std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh)
    : AntagonistState(stateMachine, body, std::move(player), std::move(stats), std::move(eyes),
                      std::move(hidePlayer), std::move(checkNavmesh)),
      _animator(animator) {}

std::shared_ptr<LookAroundState> LookAroundState::Create(engine::Resolver& resolver,
                                                         AntagonistStateMachine& stateMachine) {
    return MovingStateServices::Resolve(resolver).Make<LookAroundState>(stateMachine);
}

}  // namespace MainGame::AntagonistBrain::States
