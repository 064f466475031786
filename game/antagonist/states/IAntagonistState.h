#pragma once
// What the state machine asks of a behaviour state: a tick while it is current, an enter operation (with
// no argument, or with one), and disposal when the machine leaves it. A state object is entered at most
// once and never runs again once disposed; entering a state again makes a new object.

#include "engine/di/Lifecycle.h"

namespace MainGame::AntagonistBrain::States {

class IAntagonistState : public engine::IDisposable {
public:
    // Once per frame while the state is current.
    virtual void Update() = 0;
};

// The enter operation: IEnterAntagonistState<> takes no argument, IEnterAntagonistState<EnemyStunType> one.
template <class... TArgs>
class IEnterAntagonistState {
public:
    virtual ~IEnterAntagonistState() = default;
    virtual void Init(TArgs... args) = 0;
};

}  // namespace MainGame::AntagonistBrain::States
