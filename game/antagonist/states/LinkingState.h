#pragma once
// The antagonist crosses an off-mesh link (climbing, jumping, a teleport link); the body started the
// crossing when it reached the link. For now it only holds the state: the climbing catch and the way out
// at the link's end come with the link crossing itself. No catch check of the moving states.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::Character {
class Player;
}
namespace MainGame::AntagonistBrain {
class AntagonistEyesSensor;
class AntagonistStats;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::AntagonistBrain::States {

class LinkingState final : public IAntagonistState, public IEnterAntagonistState<> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::LinkingStateHash;
    using Factory = StateFactoryOf<LinkingState>;

    // `body` (a scene component) must outlive the state.
    LinkingState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                 std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                 std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                 std::shared_ptr<Character::Player> player);
    static std::shared_ptr<LinkingState> Create(engine::Resolver& resolver,
                                                AntagonistStateMachine& stateMachine);

    void Init() override {}
    void Update() override {}
    void Dispose() override {}

private:
    AntagonistStateMachine& _stateMachine;
    AntagonistBrain::AntagonistBody& _antagonistBody;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> _eyesSensor;
    std::shared_ptr<AntagonistBrain::AntagonistStats> _stats;
    std::shared_ptr<Character::Player> _player;
};

}  // namespace MainGame::AntagonistBrain::States
