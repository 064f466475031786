/*
 * Switches the player's controller maps to one category and looks up the map for an input mode.
 */
#include "game/player/InputSettings.h"

#include "engine/input/Player.h"

namespace MainGame::Input {

void InputMap::SetMapsEnabled(engine::Player& player) const {
    auto& maps = player.controllers().maps();
    maps.SetAllMapsEnabled(false);
    maps.SetMapsEnabled(true, _tag);
}

bool InputSettings::TryGetMap(InputSystem::InputType type, std::shared_ptr<const InputMap>& map) const {
    map = nullptr;
    for (const auto& entry : _maps) {
        if (entry.Type != type) continue;
        map = entry.Map;
        // The first entry of the type decides: if its map is null, later duplicates are not tried.
        return map != nullptr;
    }
    return false;
}

}  // namespace MainGame::Input
