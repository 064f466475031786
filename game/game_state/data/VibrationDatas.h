#pragma once
// The vibrations of the player's own moves, played by the vibration service.

#include "engine/content/Fields.h"
#include "game/game_state/data/VibrationData.h"

namespace MainGame::Data::Vibrations {

struct VibrationDatas {
    VibrationData FallVibration;          // the player lands from a fall
    VibrationData DropVibration;          // an item is dropped
    VibrationData ThrowVibration;         // an item is thrown
    VibrationData SwitchCrouchVibration;  // crouching is switched

    static void Describe(engine::Fields<VibrationDatas>& f) {
        f.Field("FallVibration", &VibrationDatas::FallVibration)
            .Field("DropVibration", &VibrationDatas::DropVibration)
            .Field("ThrowVibration", &VibrationDatas::ThrowVibration)
            .Field("SwitchCrouchVibration", &VibrationDatas::SwitchCrouchVibration);
    }
};

}  // namespace MainGame::Data::Vibrations
