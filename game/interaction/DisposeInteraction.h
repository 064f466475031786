#pragma once
// One-shot objects that are used up (a chest opened, a fence broken), with the saved Available/Disposed
// state. The object state serializer restores them: MoveToState(saved) first, then Initialize() applies
// the state's look through the two initialize hooks, without replaying the use.

#include <memory>
#include <utility>

#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/IEnvironmentDisposable.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Interaction {

class DisposeInteraction : public EnvironmentInteraction,
                           public IInteractableSwitcher<DisposableState>,
                           public IStateSwitcher<DisposableState>,
                           public IEnvironmentDisposable {
public:
    static void Describe(engine::Fields<DisposeInteraction>& f) { f.Base<EnvironmentInteraction>(); }

    [[nodiscard]] engine::Event<DisposableState>& OnChangeState() final { return _onChangeState; }
    [[nodiscard]] engine::Event<>& OnDisposed() final { return _onDisposed; }
    [[nodiscard]] DisposableState StateTitle() const final { return _stateTitle; }
    [[nodiscard]] bool IsDisposed() const final { return _stateTitle == DisposableState::Disposed; }

    void Initialize() final;
    // Stores the state and raises OnChangeState; availability is left to Initialize.
    void MoveToState(DisposableState state) final;
    // Used up: unavailable (with every effect of the setter), then OnDisposed. Not guarded: a second call
    // raises it again.
    void Dispose() final;

protected:
    DisposeInteraction() = default;
    DisposeInteraction(const DisposeInteraction& other) : EnvironmentInteraction(other) {}

    // A used-up object can no longer be used, whatever its availability.
    [[nodiscard]] bool CanInteract() const final { return !IsDisposed() && InteractionCondition(); }
    [[nodiscard]] virtual bool InteractionCondition() const { return true; }
    virtual void OnDisposeInitialize() { SetIsAvailable(false); }
    virtual void OnAvailableInitialize() { SetIsAvailable(true); }
    virtual void OnMoveToState() {}

private:
    engine::Event<DisposableState> _onChangeState;
    engine::Event<> _onDisposed;
    DisposableState _stateTitle = DisposableState::Available;
};

// Decides whether a dispose interaction's events used it up; the kinds come with the environment area.
class IDisposeEventCondition {
public:
    virtual ~IDisposeEventCondition() = default;
    // Runs the events (or not) and answers whether to dispose.
    virtual bool TryDispose(const Events::EventList& events) = 0;
};

class DisposeFakeInteraction final : public DisposeInteraction {
public:
    HUSH_CLONABLE(DisposeFakeInteraction)
    static void Describe(engine::Fields<DisposeFakeInteraction>& f) { f.Base<DisposeInteraction>(); }

    DisposeFakeInteraction() = default;
    DisposeFakeInteraction(Events::EventList startInteraction,
                           std::shared_ptr<IDisposeEventCondition> condition)
        : _startInteraction(std::move(startInteraction)), _condition(std::move(condition)) {}
    DisposeFakeInteraction(const DisposeFakeInteraction& other)
        : DisposeInteraction(other),
          _startInteraction(other._startInteraction),
          _condition(other._condition) {}

protected:
    // Without a condition nothing runs and the object stays usable.
    void OnInteract(Character::Player& actor) override;

private:
    Events::EventList _startInteraction;
    std::shared_ptr<IDisposeEventCondition> _condition;
};

// The same one-shot state for scene components that are not interactables (triggers, throw targets).
class DisposableBehaviour : public engine::Behaviour,
                            public IInteractableSwitcher<DisposableState>,
                            public IStateSwitcher<DisposableState>,
                            public IEnvironmentDisposable {
public:
    HUSH_CLONABLE(DisposableBehaviour)
    static void Describe(engine::Fields<DisposableBehaviour>&) {}

    DisposableBehaviour() = default;
    DisposableBehaviour(const DisposableBehaviour& other)
        : engine::Behaviour(other),
          IInteractableSwitcher(other),
          IStateSwitcher(other),
          IEnvironmentDisposable(other) {}

    [[nodiscard]] engine::Event<DisposableState>& OnChangeState() final { return _onChangeState; }
    [[nodiscard]] engine::Event<>& OnDisposed() final { return _onDisposed; }
    [[nodiscard]] DisposableState StateTitle() const final { return _stateTitle; }
    [[nodiscard]] bool IsDisposed() const final { return _stateTitle == DisposableState::Disposed; }

    // The initialize hook of the state, then OnInitialize() in both cases.
    void Initialize() final;
    void MoveToState(DisposableState state) final;
    void Dispose() final;

protected:
    virtual void OnDisposeInitialize() {}
    virtual void OnAvailableInitialize() {}
    virtual void OnDispose() {}
    virtual void OnInitialize() {}

private:
    engine::Event<DisposableState> _onChangeState;
    engine::Event<> _onDisposed;
    DisposableState _stateTitle = DisposableState::Available;
};

}  // namespace MainGame::Interaction
