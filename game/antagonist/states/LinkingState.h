#pragma once
// The antagonist crosses an off-mesh link (climbing, jumping, a teleport link); the body started the
// crossing when it reached the link. It lasts exactly one crossing: the body's OnLinkingEnd (the crossing
// completed or was broken) leads to Stun (SleepingSpray) when the player used the spray meanwhile, hit or
// miss, else to Chase when the eyes see the player, else to MoveToPoint. From a climbing link it catches a
// player who is above it in the catch area (no ray test), halting the crossing where it is; the catch
// state breaks the link later. Leaving it otherwise breaks the link, which places the antagonist at the
// link's end, and hands the position back to the agent. No catch check of the moving states.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"
#include "game/antagonist/states/StateHandlers.h"

namespace engine {
class Resolver;
}
namespace MainGame::Character {
class Player;
class SleepingSprayHandler;
}  // namespace MainGame::Character
namespace MainGame::AntagonistBrain {
class AntagonistEyesSensor;
class AntagonistStats;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::AntagonistBrain::States {

class LinkingState final : public IAntagonistState, public IEnterAntagonistState<> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::LinkingStateHash;
    using Factory = StateFactoryOf<LinkingState>;

    // `body` (a scene component) must outlive the state. Subscribes the body's OnLinkingEnd and the
    // spray's OnActivated. Without eyes the player counts as unseen; without a spray (a scene without
    // one, tests of the machine alone) nothing stuns at the end.
    LinkingState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                 std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                 std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                 std::shared_ptr<Character::Player> player,
                 std::shared_ptr<Character::SleepingSprayHandler> sprayActivation = nullptr);
    static std::shared_ptr<LinkingState> Create(engine::Resolver& resolver,
                                                AntagonistStateMachine& stateMachine);

    // Logs "Enter LinkingState".
    void Init() override;
    // A catch (see CanCatchPlayer): the crossing halted where it is, then CatchState.
    void Update() override;
    // Removes both handlers; unless it caught, breaks the link and gives the agent the position back.
    void Dispose() override;

    // On a climbing link, the player in the catch area, AntagonistStats::CanSeePlayer, and the player
    // strictly higher than the antagonist.
    [[nodiscard]] bool CanCatchPlayer() const;

private:
    void LinkingEnd();
    void OnSprayActivated() { _sprayActivated = true; }

    AntagonistStateMachine& _stateMachine;
    AntagonistBrain::AntagonistBody& _antagonistBody;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> _eyesSensor;
    std::shared_ptr<AntagonistBrain::AntagonistStats> _stats;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Character::SleepingSprayHandler> _sprayActivation;
    bool _sprayActivated = false;
    bool _catched = false;
    StateHandlers _handlers;
};

}  // namespace MainGame::AntagonistBrain::States
