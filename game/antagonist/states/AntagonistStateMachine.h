#pragma once
// The antagonist's behaviour controller: exactly one live state object at a time. Every transition
// disposes the old object and makes a fresh one from that state's factory, so nothing carries over from an
// earlier visit. One object per gameplay scene, initialised (into Disabled), ticked and disposed by the
// scene's container.
//
// Transition MoveToState<T>() (or MoveToState<T>(arg)), in this order:
//   1. nothing once the machine is disposed;
//   2. dispose the current state;
//   3. make the new one with the factory kept under T::Name (its constructor subscribes its handlers);
//   4. its EnemyState = GetEnumState(T::Name);
//   5. leaving Disabled for any other state switches the body on (SetActive(true));
//   6. store the new state and its EnemyState;
//   7. Init() (or Init(arg)) on the new state;
//   8. raise OnStateChanged.
// Entering Disabled does not switch the body off: DisabledState::Init does.
//
// Re-entrancy: step 7 (or any handler of a state) may start another transition, which runs to its end,
// its own OnStateChanged included, before the outer one goes on; observers get one notification per
// transition and read CurrentStateType() when notified. A state disposed meanwhile stays alive until the
// outermost transition, tick or state handler (see KeepStates) has returned, so a state whose own code moves
// the machine on is never freed under its feet.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/antagonist/states/EnemyState.h"
#include "game/antagonist/states/IAntagonistState.h"
#include "game/game_state/IEnemyStateSource.h"

namespace engine {
template <class T, class... Params>
class Factory;
}

namespace MainGame::AntagonistBrain {
class AntagonistBody;
}

namespace MainGame::AntagonistBrain::States {

class AntagonistStateMachine;
class LookAroundState;
class MoveToPointState;
class ChaseState;
class CatchState;
class DisabledState;
class StunState;
class LinkingState;

// The container's factory of a state: it takes the machine and resolves the state's other arguments.
template <class TState>
using StateFactoryOf = engine::Factory<TState, AntagonistStateMachine&>;

class AntagonistStateMachine final : public engine::IInitializable,
                                     public engine::ITickable,
                                     public engine::IDisposable,
                                     public IEnemyStateSource {
public:
    // The keys of the factories and the names GetEnumState knows: each state class's name.
    static constexpr std::string_view LookAroundStateHash = "LookAroundState";
    static constexpr std::string_view MoveToPointStateHash = "MoveToPointState";
    static constexpr std::string_view ChaseStateHash = "ChaseState";
    static constexpr std::string_view CatchStateHash = "CatchState";
    static constexpr std::string_view DisabledStateHash = "DisabledState";
    static constexpr std::string_view StunStateHash = "StunState";
    static constexpr std::string_view LinkingStateHash = "LinkingState";

    // A plain factory: makes a new state object for the machine. It must return an object that implements
    // the enter operation the transitions into it use.
    using StateFactory = std::function<std::shared_ptr<IAntagonistState>(AntagonistStateMachine&)>;
    // The seven factories, in the order the container hands them over; an empty one leaves its state
    // without factory (a transition into it then throws).
    struct Factories {
        StateFactory lookAround;
        StateFactory moveToPoint;
        StateFactory chase;
        StateFactory catchPlayer;
        StateFactory disabled;
        StateFactory stun;
        StateFactory linking;
    };

    // `antagonist` (a scene component) must outlive the machine.
    AntagonistStateMachine(AntagonistBody& antagonist, Factories factories);
    // The container's form. A null factory counts as an empty one.
    AntagonistStateMachine(AntagonistBody& antagonist,
                           std::shared_ptr<StateFactoryOf<LookAroundState>> lookAround,
                           std::shared_ptr<StateFactoryOf<MoveToPointState>> moveToPoint,
                           std::shared_ptr<StateFactoryOf<ChaseState>> chase,
                           std::shared_ptr<StateFactoryOf<CatchState>> catchPlayer,
                           std::shared_ptr<StateFactoryOf<DisabledState>> disabled,
                           std::shared_ptr<StateFactoryOf<StunState>> stun,
                           std::shared_ptr<StateFactoryOf<LinkingState>> linking);
    ~AntagonistStateMachine() override;
    AntagonistStateMachine(const AntagonistStateMachine&) = delete;
    AntagonistStateMachine& operator=(const AntagonistStateMachine&) = delete;

    // Raised after every completed transition.
    engine::Event<> OnStateChanged;

    // Unless disposed: MoveToState<DisabledState>(). Every scene starts with the antagonist switched off.
    void Initialize() override;
    // CurrentState()->Update(); nothing without a current state or once disposed.
    void Tick() override;
    // The first call disposes the current state; every later call, and every later transition, does nothing.
    void Dispose() override;

    // The transition with T's enter operation without argument (see the header comment). T names its key
    // with a static `Name`; the factory's product is entered through IEnterAntagonistState<>.
    template <class T>
    void MoveToState() {
        static_assert(std::is_base_of_v<IEnterAntagonistState<>, T>, "the state has no Init()");
        Transition(T::Name, [](IAntagonistState& state, std::string_view name) -> std::function<void()> {
            auto& enter = EnterOf<>(state, name);
            return [&enter] { enter.Init(); };
        });
    }
    // The transition with T's enter operation with one argument.
    template <class T, class TArg>
    void MoveToState(TArg arg) {
        static_assert(std::is_base_of_v<IEnterAntagonistState<TArg>, T>, "the state has no Init(TArg)");
        Transition(T::Name, [&arg](IAntagonistState& state, std::string_view name) -> std::function<void()> {
            auto& enter = EnterOf<TArg>(state, name);
            return [&enter, &arg] { enter.Init(std::move(arg)); };
        });
    }

    // The live state object; null before the first transition.
    [[nodiscard]] IAntagonistState* CurrentState() const { return _currentState.get(); }
    // The live state's public name; LookAround before the first transition.
    [[nodiscard]] EnemyState CurrentStateType() const override { return _currentStateType; }
    // OnStateChanged, for those below the antagonist (IEnemyStateSource).
    [[nodiscard]] engine::Event<>& StateChangedEvent() override { return OnStateChanged; }
    [[nodiscard]] bool Disposed() const { return _disposed; }

    // The public name of a state class name, matched exactly; any other text throws
    // engine::NotImplementedException.
    [[nodiscard]] static EnemyState GetEnumState(std::string_view name);

    // While a hold lives, states that the machine disposes are kept alive (not run). Transitions, ticks and
    // the handlers of StateHandlers hold; the last hold to end releases them.
    class Hold {
    public:
        explicit Hold(AntagonistStateMachine& machine) : _machine(&machine) { ++_machine->_holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        AntagonistStateMachine* _machine;
    };
    [[nodiscard]] Hold KeepStates() { return Hold(*this); }

private:
    template <class... TArgs>
    static IEnterAntagonistState<TArgs...>& EnterOf(IAntagonistState& state, std::string_view name) {
        auto* enter = dynamic_cast<IEnterAntagonistState<TArgs...>*>(&state);
        if (!enter) ThrowNotEnterable(name);
        return *enter;
    }
    [[noreturn]] static void ThrowNotEnterable(std::string_view name);

    // Finds the enter operation of a state just made (throwing when it has none) and binds it.
    using EnterBinder = std::function<std::function<void()>(IAntagonistState& state, std::string_view name)>;
    // The transition's steps; step 7 calls what `enter` bound right after the state was made.
    void Transition(std::string_view name, const EnterBinder& enter);
    // Disposes the current state and keeps it until the last hold ends.
    void DisposeCurrent();

    std::map<std::string, StateFactory, std::less<>> _states;
    AntagonistBody& _antagonist;
    std::shared_ptr<IAntagonistState> _currentState;
    bool _currentDisposed = false;  // disposed already: a transition under way or failed, or Dispose
    bool _disposed = false;
    EnemyState _currentStateType = EnemyState::LookAround;

    int _holds = 0;
    std::vector<std::shared_ptr<IAntagonistState>> _retired;  // disposed, kept while a hold lives
};

}  // namespace MainGame::AntagonistBrain::States
