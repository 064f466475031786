#include "game/antagonist/states/LinkingState.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

LinkingState::LinkingState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                           std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                           std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                           std::shared_ptr<Character::Player> player)
    : _stateMachine(stateMachine),
      _antagonistBody(body),
      _eyesSensor(std::move(eyes)),
      _stats(std::move(stats)),
      _player(std::move(player)) {}

std::shared_ptr<LinkingState> LinkingState::Create(engine::Resolver& resolver,
                                                   AntagonistStateMachine& stateMachine) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    auto stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    auto player = resolver.Resolve<Character::Player>();
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    return std::make_shared<LinkingState>(stateMachine, *body, std::move(eyes), std::move(stats),
                                          std::move(player));
}

}  // namespace MainGame::AntagonistBrain::States
