/*
 * Reads another record through its interface; a name or id changed there later reaches the proxy
 * only through another SetBaseValue call.
 */
#include "game/core/EntityData.h"

namespace MainGame {

void EntityDataProxy::SetBaseValue(const IEntityData& data) {
    NameOverride.BaseValue = data.Name();
    SpriteOverride.BaseValue = data.InteractionIcon();
    ColorOverride.BaseValue = data.IconColor();
    IgnoreTransparentOverride.BaseValue = data.IgnoreTransparent();
    IdOverride.BaseValue = data.Id();
}

}  // namespace MainGame
