/*
 * Refuses a MaxDistance that GetVolume could not sensibly divide by.
 */
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"

#include "engine/core/Format.h"

namespace MainGame::AntagonistBrain {

void AntagonistIndicatorsConfig::CheckContent(engine::FieldReader& reader) const {
    // Also refuses NaN.
    if (!(_maxDistance > 0)) {
        // Pushed before Fail so that the path names the member.
        reader.Path().PushMember("MaxDistance");
        reader.Fail(engine::Format("MaxDistance must be above 0, found {0}", _maxDistance));
    }
}

}  // namespace MainGame::AntagonistBrain
