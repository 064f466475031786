/*
 * Switches the antagonist off on entry and, on leaving, undoes just the animator freeze, so Init
 * and Dispose are not mirror images.
 */
#include "game/antagonist/states/DisabledState.h"

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::AntagonistBrain::States {

DisabledState::DisabledState(AntagonistBrain::AntagonistBody& antagonist,
                             AntagonistBrain::AgentAnimator& animator)
    : _antagonist(antagonist), _animator(animator) {}

std::shared_ptr<DisabledState> DisabledState::Create(engine::Resolver& resolver, AntagonistStateMachine&) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto animator = resolver.Resolve<AntagonistBrain::AgentAnimator>();
    // The state keeps plain references, so both pointers are checked before they are dereferenced;
    // the shared pointers end with this call and do not extend the components' lives.
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    if (!animator) resolver.ThrowNull(typeid(AntagonistBrain::AgentAnimator));
    return std::make_shared<DisabledState>(*body, *animator);
}

void DisabledState::Init() {
    engine::Log::Info("Antagonist Disabled");
    _antagonist.Stop();
    _antagonist.SetActive(false);
    _animator.SetAnimatorSpeed(0);
}

// Leaving always completes; the body is switched back on by the transition itself.
void DisabledState::Dispose() {
    try {
        // Speed 1 is a fixed value: whatever speed the animator had before Init is not remembered.
        _animator.SetAnimatorSpeed(1);
    } catch (...) {
    }
}

}  // namespace MainGame::AntagonistBrain::States
