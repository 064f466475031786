/*
 * Hands the tape and the acting player to the boombox, which does the rest.
 */
#include "game/ui/puzzles/TapeItem.h"

#include "engine/content/FieldReaders.h"
#include "game/ui/puzzles/BoomboxInteraction.h"

namespace MainGame::Items {

bool TapeItem::TryApplyTo(Interaction::BoomboxInteraction& target, Character::Player& actor) {
    target.AddTape(_tapeData, actor);
    return true;
}

}  // namespace MainGame::Items
