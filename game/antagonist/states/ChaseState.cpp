#include "game/antagonist/states/ChaseState.h"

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

ChaseState::ChaseState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                       std::shared_ptr<Character::Player> player,
                       std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                       std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                       AntagonistBrain::AgentAnimator& animator,
                       std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                       std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh)
    : AntagonistState(stateMachine, body, std::move(player), std::move(stats), std::move(eyes),
                      std::move(hidePlayer), std::move(checkNavmesh)),
      _animator(animator) {}

std::shared_ptr<ChaseState> ChaseState::Create(engine::Resolver& resolver,
                                               AntagonistStateMachine& stateMachine) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto player = resolver.Resolve<Character::Player>();
    auto stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    auto eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    auto animator = resolver.Resolve<AntagonistBrain::AgentAnimator>();
    auto hidePlayer = resolver.Resolve<MainGame::HidePlayer>();
    auto checkNavmesh = resolver.Resolve<AntagonistBrain::CheckNavmesh>();
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    if (!animator) resolver.ThrowNull(typeid(AntagonistBrain::AgentAnimator));
    return std::make_shared<ChaseState>(stateMachine, *body, std::move(player), std::move(stats),
                                        std::move(eyes), *animator, std::move(hidePlayer),
                                        std::move(checkNavmesh));
}

}  // namespace MainGame::AntagonistBrain::States
