#pragma once
// The antagonist's animation content types: the animator driver and the behaviours that animator states
// carry.

namespace MainGame::AntagonistBrain {

// Registers the component "AgentAnimator" and the state behaviours "LockStateBehaviour",
// "SetParamStateBehaviour" and "RootStateBehaviour" with engine::Content. Safe to call more than once.
void RegisterAntagonistAnimationContent();

}  // namespace MainGame::AntagonistBrain
