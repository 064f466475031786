#pragma once
// The antagonist is stunned (a brick, a sticky trap, the sleeping spray): it stands still for as long as the
// stun's kind dictates, then decides what comes next. No catch check of the moving states while stunned.
//
// Entering with a kind (Init(stunType)): log "Antagonist Stunned {0}", remember the kind, a fresh token,
// stop the body, the stun animation unless the animator already plays this same kind (a second brick only
// restarts the wait), then the wait by kind:
//   Brick          AntagonistStats::StunDelay milliseconds of game time;
//   StickyTrap     the animator's trap length set to StunTrapDelay, then the trap wait;
//   SleepingSpray  the trap wait (the animation's own length);
// where the trap wait is one frame and then as long as the animator holds IsInTrap up. Any other kind
// waits for nothing: the antagonist stays stunned until moved from outside.
// Resuming (Init()): the same for the animator's current kind, without restarting the animation (used when
// an interaction that switched a stunned antagonist off ends).
//
// When the wait is over: a catch when the player can be caught (seen and in the catch area, no hiding or
// ray test), else a chase when the eyes see the player, else a new patrol target and LookAround. A stun left
// earlier (the machine moved on) has had its wait cancelled and never exits again.

#include <memory>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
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
class Patrol;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::AntagonistBrain::States {

class StunState final : public IAntagonistState,
                        public IEnterAntagonistState<>,
                        public IEnterAntagonistState<EnemyStunType> {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::StunStateHash;
    using Factory = StateFactoryOf<StunState>;

    // `body` and `animator` (scene components) must outlive the state. Without eyes the player counts as
    // unseen; without a patrol (tests of the machine alone) no new target is asked for.
    StunState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
              std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
              AntagonistBrain::AgentAnimator& animator,
              std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
              std::shared_ptr<AntagonistBrain::Patrol> patrol = nullptr);
    ~StunState() override;
    StunState(const StunState&) = delete;
    StunState& operator=(const StunState&) = delete;
    static std::shared_ptr<StunState> Create(engine::Resolver& resolver,
                                             AntagonistStateMachine& stateMachine);

    // Resumes a stun whose animation already plays.
    void Init() override;
    // A new stun of `stunType`.
    void Init(EnemyStunType stunType) override;
    void Update() override {}
    // Cancels the stun's wait.
    void Dispose() override;

    [[nodiscard]] EnemyStunType StunType() const { return _stunType; }
    // AntagonistStats::CanSeePlayer and the player in the catch area.
    [[nodiscard]] bool CanCatchPlayer() const;

private:
    // Log, kind, token and stop, the animation (when `animate` and not already playing), then the wait.
    void Enter(EnemyStunType stunType, bool animate);
    engine::Task<> BrickWait(int milliseconds, engine::CancellationToken token);
    engine::Task<> TrapWait(engine::CancellationToken token);
    void ExitsStun();

    AntagonistStateMachine& _stateMachine;
    AntagonistBrain::AgentAnimator& _animator;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> _eyesSensor;
    std::shared_ptr<AntagonistBrain::AntagonistStats> _antagonistStats;
    AntagonistBrain::AntagonistBody& _antagonistBody;
    std::shared_ptr<AntagonistBrain::Patrol> _patrol;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    EnemyStunType _stunType = EnemyStunType::Brick;
};

}  // namespace MainGame::AntagonistBrain::States
