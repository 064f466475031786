/*
 * Turns a state value known only at run time into the matching MoveToState call, whose state type
 * has to be fixed at compile time. A test can therefore keep states as plain data and enter them
 * in a loop.
 */
#pragma once
// Moves the antagonist's state machine into the state of a type, as the behaviour states do among themselves.

#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"

namespace antagonist_test {

inline void EnterState(MainGame::AntagonistBrain::States::AntagonistStateMachine& machine,
                       MainGame::AntagonistBrain::States::EnemyState state) {
    using namespace MainGame::AntagonistBrain::States;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added state. A value that matches no case leaves the machine in its current state.
    switch (state) {
        case EnemyState::LookAround:
            return machine.MoveToState<LookAroundState>();
        case EnemyState::Chase:
            return machine.MoveToState<ChaseState>();
        case EnemyState::MoveToPoint:
            return machine.MoveToState<MoveToPointState>();
        case EnemyState::CatchPlayer:
            return machine.MoveToState<CatchState>();
        case EnemyState::Disabled:
            return machine.MoveToState<DisabledState>();
        case EnemyState::Stun:
            return machine.MoveToState<StunState>();
        case EnemyState::Linking:
            return machine.MoveToState<LinkingState>();
    }
}

}  // namespace antagonist_test
