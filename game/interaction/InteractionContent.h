#pragma once
// The interaction framework's content types.

namespace MainGame::Interaction {

// Registers "InteractableSensor", "FakeInteraction", "DisposeFakeInteraction", "DisposableBehaviour" and
// "DefaultDeactivator" with engine::Content. Safe to call more than once.
void RegisterInteractionContent();

}  // namespace MainGame::Interaction
