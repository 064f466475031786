#pragma once
// The antagonist is switched off: no model, no collisions, a frozen animator. Every scene starts here; left
// only when someone else moves the machine on (the transition that leaves it switches the body back on).

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
}

namespace MainGame::AntagonistBrain::States {

class DisabledState final : public IAntagonistState, public IEnterAntagonistState<> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::DisabledStateHash;
    using Factory = StateFactoryOf<DisabledState>;

    // `antagonist` and `animator` (scene components) must outlive the state.
    DisabledState(AntagonistBrain::AntagonistBody& antagonist, AntagonistBrain::AgentAnimator& animator);
    static std::shared_ptr<DisabledState> Create(engine::Resolver& resolver,
                                                 AntagonistStateMachine& stateMachine);

    // Logs "Antagonist Disabled", stops the body, switches it off and sets the animator's speed to 0.
    void Init() override;
    void Update() override {}
    // Sets the animator's speed back to 1; an error is ignored.
    void Dispose() override;

private:
    AntagonistBrain::AntagonistBody& _antagonist;
    AntagonistBrain::AgentAnimator& _animator;
};

}  // namespace MainGame::AntagonistBrain::States
