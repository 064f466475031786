/*
 * Binds two content type names to their C++ classes, one as an asset and one as a component;
 * content must spell the names exactly as here.
 */
#include "game/ui/feedback/VibrationsContent.h"

#include "engine/content/Content.h"
#include "game/ui/feedback/VibrationBehaviour.h"
#include "game/ui/feedback/VibrationDatas.h"
#include "game/ui/feedback/Vibrations.h"  // complete for the injection method

namespace MainGame::Vibrations {

void RegisterVibrationsContent() {
    using engine::Content;
    Content::RegisterAsset<VibrationDatas>("VibrationDatas");
    Content::RegisterComponent<VibrationBehaviour>("VibrationBehaviour");
}

}  // namespace MainGame::Vibrations
