#pragma once
// The player body's content types.

namespace MainGame::Character {

// Registers "PlayerMovement", "PlayerBody", "PlayerBindings", "PlayerKick", "CharacterCrouch",
// "CharacterClimbing", "HeavyItem" and "Item" with engine::Content. Safe to call more than once.
void RegisterMovementContent();

}  // namespace MainGame::Character
