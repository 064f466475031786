#pragma once
// The interaction framework's content types.

namespace MainGame::Interaction {

// Registers "InteractableSensor", "FakeInteraction", "DisposeFakeInteraction", "DisposableBehaviour",
// "DefaultDeactivator" and "PlayerTrigger" with engine::Content. Safe to call more than once.
void RegisterInteractionContent();

}  // namespace MainGame::Interaction
