#include "game/antagonist/states/StunState.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::AntagonistBrain::States {

StunState::StunState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                     std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                     AntagonistBrain::AgentAnimator& animator,
                     std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes)
    : _stateMachine(stateMachine),
      _animator(animator),
      _eyesSensor(std::move(eyes)),
      _antagonistStats(std::move(stats)),
      _antagonistBody(body),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

std::shared_ptr<StunState> StunState::Create(engine::Resolver& resolver,
                                             AntagonistStateMachine& stateMachine) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    auto animator = resolver.Resolve<AntagonistBrain::AgentAnimator>();
    auto eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    if (!animator) resolver.ThrowNull(typeid(AntagonistBrain::AgentAnimator));
    return std::make_shared<StunState>(stateMachine, *body, std::move(stats), *animator, std::move(eyes));
}

void StunState::Dispose() {
    Extensions::Async::AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::AntagonistBrain::States
