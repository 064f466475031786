#pragma once
// The antagonist stands and looks around. For now it only watches through the catch check on each tick.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
}

namespace MainGame::AntagonistBrain::States {

class LookAroundState final : public AntagonistState {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::LookAroundStateHash;
    using Factory = StateFactoryOf<LookAroundState>;

    // `body` and `animator` (scene components) must outlive the state.
    LookAroundState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                    std::shared_ptr<Character::Player> player,
                    std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                    AntagonistBrain::AgentAnimator& animator,
                    std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                    std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh);
    // The factory's method: the other arguments come from the container.
    static std::shared_ptr<LookAroundState> Create(engine::Resolver& resolver,
                                                   AntagonistStateMachine& stateMachine);

private:
    AntagonistBrain::AgentAnimator& _animator;
};

}  // namespace MainGame::AntagonistBrain::States
