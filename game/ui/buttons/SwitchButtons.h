#pragma once
// A button's view as a small state machine over its controller's button type: the face follows the state
// the controller last asked for. A view starts at the type's 0 member without showing anything for it.

#include "engine/scene/Component.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::UI {

template <class T>
class SwitchButtons : public engine::Behaviour, public Interaction::IStateSwitcher<T> {
public:
    [[nodiscard]] T CurrentState() const { return _currentState; }
    void SetCurrentState(T state) { _currentState = state; }

    // Also for the state already held: the face is shown again.
    void MoveToState(T state) override {
        _currentState = state;
        OnMoveToState();
    }

protected:
    virtual void OnMoveToState() = 0;

private:
    T _currentState{};
};

}  // namespace MainGame::UI
