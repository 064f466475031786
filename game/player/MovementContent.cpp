/*
 * Binds the type names used in content to the component classes of the player's body, and to the
 * heavy item, through one call per class.
 */
#include "game/player/MovementContent.h"

#include "engine/content/Content.h"
#include "game/interaction/HeavyItem.h"
#include "game/player/CharacterClimbing.h"
#include "game/player/CharacterCrouch.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerKick.h"
#include "game/player/PlayerMovement.h"

namespace MainGame::Character {

// The strings are the names content refers to, so renaming one breaks data that uses it, while
// renaming a class does not.
void RegisterMovementContent() {
    using engine::Content;
    Content::RegisterComponent<PlayerMovement>("PlayerMovement");
    Content::RegisterComponent<PlayerBody>("PlayerBody");
    Content::RegisterComponent<PlayerBindings>("PlayerBindings");
    Content::RegisterComponent<PlayerKick>("PlayerKick");
    Content::RegisterComponent<CharacterCrouch>("CharacterCrouch");
    Content::RegisterComponent<CharacterClimbing>("CharacterClimbing");
    Content::RegisterComponent<Interaction::HeavyItem>("HeavyItem");
}

}  // namespace MainGame::Character
