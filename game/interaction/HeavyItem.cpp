/*
 * Sets the body's heavy-item flag when carrying starts and clears it for default speed.
 */
#include "game/interaction/HeavyItem.h"

#include "game/player/PlayerBody.h"

namespace MainGame::Interaction {

void HeavyItem::ChangeSpeed(Character::PlayerBody& body) { body.SetHeaviItem(true); }
void HeavyItem::SetDefaultSpeed(Character::PlayerBody& body) { body.SetHeaviItem(false); }

}  // namespace MainGame::Interaction
