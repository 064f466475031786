#pragma once
// The antagonist has caught the player: it stands still while the catch plays out (the catch component and
// the facade watch OnStateChanged). Left only when someone else moves the machine on.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"

namespace engine {
class Resolver;
}

namespace MainGame::AntagonistBrain::States {

class CatchState final : public IAntagonistState, public IEnterAntagonistState<> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::CatchStateHash;
    using Factory = StateFactoryOf<CatchState>;

    // `antagonist` (a scene component) must outlive the state.
    explicit CatchState(AntagonistBrain::AntagonistBody& antagonist);
    static std::shared_ptr<CatchState> Create(engine::Resolver& resolver,
                                              AntagonistStateMachine& stateMachine);

    // Logs "Enter Catch" and stops the body.
    void Init() override;
    void Update() override {}
    // Breaks the link the body is on, if any (which raises the body's OnLinkingEnd); an error is logged.
    void Dispose() override;

private:
    AntagonistBrain::AntagonistBody& _antagonist;
};

}  // namespace MainGame::AntagonistBrain::States
