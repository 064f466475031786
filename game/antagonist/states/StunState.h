#pragma once
// The antagonist is stunned (a brick, a sticky trap, the sleeping spray). For now it only holds still in
// the state: the stun's wait and what comes after it come with the stun itself. No catch check while stunned.

#include <memory>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"
#include "game/interaction/EnemyStunType.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
class AntagonistEyesSensor;
class AntagonistStats;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::AntagonistBrain::States {

class StunState final : public IAntagonistState,
                        public IEnterAntagonistState<>,
                        public IEnterAntagonistState<EnemyStunType> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::StunStateHash;
    using Factory = StateFactoryOf<StunState>;

    // `body` and `animator` (scene components) must outlive the state.
    StunState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
              std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
              AntagonistBrain::AgentAnimator& animator,
              std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes);
    static std::shared_ptr<StunState> Create(engine::Resolver& resolver,
                                             AntagonistStateMachine& stateMachine);

    // Resumes a stun whose animation already plays.
    void Init() override {}
    // A new stun of `stunType`: remembered as StunType.
    void Init(EnemyStunType stunType) override { _stunType = stunType; }
    void Update() override {}
    // Cancels the stun's wait.
    void Dispose() override;

    [[nodiscard]] EnemyStunType StunType() const { return _stunType; }

private:
    AntagonistStateMachine& _stateMachine;
    AntagonistBrain::AgentAnimator& _animator;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> _eyesSensor;
    std::shared_ptr<AntagonistBrain::AntagonistStats> _antagonistStats;
    AntagonistBrain::AntagonistBody& _antagonistBody;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    EnemyStunType _stunType = EnemyStunType::Brick;
};

}  // namespace MainGame::AntagonistBrain::States
