#pragma once
// The scene components that name an object by a persistent id and read and write its state as a member of
// the state enumeration T (OpeningState, DisposableState, CollectableState), and the scene services that
// record them when the player leaves the scene or is restored.

#include <string>

#include "game/save/StateSwitcher.h"

namespace MainGame::Serialization {

template <class T>
class ISerializableStateMachine {
public:
    virtual ~ISerializableStateMachine() = default;
    // Restore order: higher first.
    [[nodiscard]] virtual int Priority() const = 0;
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual T GetEnumState() const = 0;
};

template <class T>
class ISerializeState : public ISerializableStateMachine<T>, public Interaction::IStateSwitcher<T> {
public:
    // The object applies its current state (after MoveToState on a restore, or with its editor state).
    virtual void Initialize() = 0;
};

// An object hidden in this scene because its cross-scene choice is another scene. The base is virtual so that
// a component that also derives from an implementation of ISerializeState<T> is one ISerializeState<T>.
template <class T>
class IDeactivatableSerializeState : public virtual ISerializeState<T> {
public:
    [[nodiscard]] virtual bool Deactivated() const = 0;
    virtual void Deactivate() = 0;
};

class IRefreshableState {
public:
    virtual ~IRefreshableState() = default;
    // Copies the scene's current states into the collector.
    virtual void RefreshStates() = 0;
};

}  // namespace MainGame::Serialization
