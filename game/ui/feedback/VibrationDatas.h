#pragma once
// The vibrations of the player's own moves, played by the scene's vibration service.
//
// Content ("type": "VibrationDatas"): "FallVibration", "DropVibration", "ThrowVibration",
// "SwitchCrouchVibration", each a VibrationData.

#include "engine/content/Fields.h"
#include "game/ui/feedback/VibrationData.h"

namespace MainGame::Vibrations {

struct VibrationDatas {
    VibrationData FallVibration;          // the player lands from a fall
    VibrationData DropVibration;          // interacting, dropping an item
    VibrationData ThrowVibration;         // throwing or using an item
    VibrationData SwitchCrouchVibration;  // crouching is switched

    static void Describe(engine::Fields<VibrationDatas>& f) {
        f.Field("FallVibration", &VibrationDatas::FallVibration)
            .Field("DropVibration", &VibrationDatas::DropVibration)
            .Field("ThrowVibration", &VibrationDatas::ThrowVibration)
            .Field("SwitchCrouchVibration", &VibrationDatas::SwitchCrouchVibration);
    }
};

}  // namespace MainGame::Vibrations
