#pragma once
// The base of the three moving states (look-around, move-to-point, chase): what they read, the catch check
// that runs on each of their ticks, and whether the player can be reached.
//
// The interface operations are fixed here; a state fills in the hooks: OnInit (entering), OnUpdate (a tick
// on which the catch check did not catch), OnDispose (leaving, after its handlers are removed), and may
// change CanCatchPlayer.

#include <memory>
#include <utility>

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/IAntagonistState.h"
#include "game/antagonist/states/StateHandlers.h"

namespace MainGame {
class HidePlayer;
}
namespace MainGame::Character {
class Player;
}
namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
class AntagonistBody;
class AntagonistEyesSensor;
class AntagonistEarsSensor;
class AntagonistStats;
class CheckNavmesh;
class Patrol;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::AntagonistBrain::States {

// What the container gives every moving state (look-around, move-to-point, chase) besides the machine.
struct MovingStateServices {
    AntagonistBrain::AntagonistBody* body = nullptr;
    std::shared_ptr<Character::Player> player;
    std::shared_ptr<AntagonistBrain::AntagonistStats> stats;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes;
    AntagonistBrain::AgentAnimator* animator = nullptr;
    std::shared_ptr<MainGame::HidePlayer> hidePlayer;
    std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh;
    // Only the calm states (look-around, move-to-point) read these; Resolve leaves them empty.
    std::shared_ptr<AntagonistBrain::AntagonistEarsSensor> ears;
    std::shared_ptr<AntagonistBrain::Patrol> patrol;

    // Throws the resolver's error for a missing body or animator.
    static MovingStateServices Resolve(engine::Resolver& resolver);
    // Resolve, and the ears and the patrol too.
    static MovingStateServices ResolveCalm(engine::Resolver& resolver);

    // A new TState from them, for the container's state factories.
    template <class TState>
    std::shared_ptr<TState> Make(AntagonistStateMachine& stateMachine) {
        return std::make_shared<TState>(stateMachine, *body, std::move(player), std::move(stats),
                                        std::move(eyes), *animator, std::move(hidePlayer),
                                        std::move(checkNavmesh));
    }
};

class AntagonistState : public IAntagonistState, public IEnterAntagonistState<> {
public:
    ~AntagonistState() override;
    AntagonistState(const AntagonistState&) = delete;
    AntagonistState& operator=(const AntagonistState&) = delete;

    void Init() final { OnInit(); }
    // The catch check: unless the player hides, when the player is in the catch area and CanCatchPlayer(),
    // MoveToState<CatchState>(); otherwise OnUpdate(). The tests stop at the first that fails.
    void Update() final;
    // Removes the handlers added through Handlers, then OnDispose().
    void Dispose() final;

    // The player stands on the walkable mesh (CheckNavmesh::PlayerAtNavmesh, tested first) and the body has
    // a complete path to the player.
    [[nodiscard]] bool CanMoveToPlayer() const;

protected:
    // The scene's services; `body` (a scene component) must outlive the state.
    AntagonistState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                    std::shared_ptr<Character::Player> player,
                    std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                    std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                    std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh);

    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void OnUpdate() {}
    // May the antagonist catch the player now (the player is in the catch area and not hidden)?
    //   1. not while AntagonistStats::CanSeePlayer is false;
    //   2. a climbing player, at once;
    //   3. else when the catch rays to the player's catch point report a free line (the lower ray only with
    //      CheckDownRay), a grounded player.
    [[nodiscard]] virtual bool CanCatchPlayer() const;

    template <class T>
    void MoveToState() {
        StateMachine.MoveToState<T>();
    }
    template <class T, class TArg>
    void MoveToState(TArg arg) {
        StateMachine.MoveToState<T, TArg>(std::move(arg));
    }

    [[nodiscard]] bool CheckDownRay() const { return _checkDownRay; }
    void SetCheckDownRay(bool value) { _checkDownRay = value; }

    AntagonistStateMachine& StateMachine;
    const std::shared_ptr<AntagonistBrain::AntagonistStats> Stats;
    AntagonistBrain::AntagonistBody& AntagonistBody;
    const std::shared_ptr<Character::Player> Player;
    const std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> EyesSensor;
    const std::shared_ptr<MainGame::HidePlayer> HidePlayer;
    const std::shared_ptr<AntagonistBrain::CheckNavmesh> CheckNavmesh;

    // The state's event handlers: they do nothing once the state is disposed.
    StateHandlers Handlers;

private:
    bool _checkDownRay = false;
};

}  // namespace MainGame::AntagonistBrain::States
