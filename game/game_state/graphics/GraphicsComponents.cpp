/*
 * Applies the current graphics settings to a lens flare and a light beam; both do nothing until
 * Construct has supplied the settings.
 */
#include "game/game_state/GameSettings.h"
#include "game/game_state/graphics/ChangeCameraGraphics.h"
#include "game/game_state/graphics/SwitchLightBeam.h"

namespace MainGame::Graphics {

void ChangeCameraGraphics::UpdateGraphics() {
    if (!_gameSettings || !_flareLair) return;
    _flareLair->SetEnabled(_gameSettings->GetGraphicsSettings()->FlareLair());
}

void SwitchLightBeam::UpdateGraphics() {
    if (!_gameSettings || !_beam) return;
    // Switches the whole game object, whereas the flare is enabled by itself.
    _beam->gameObject().SetActive(_gameSettings->GetGraphicsSettings()->LaightBeam());
}

}  // namespace MainGame::Graphics
