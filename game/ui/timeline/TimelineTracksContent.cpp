/*
 * Binds the type names that timeline data spells to their C++ classes, each under the base it is
 * asked for by: tracks as engine::TrackAsset, clips as engine::PlayableAsset.
 */
#include "game/ui/timeline/TimelineTracksContent.h"

#include "engine/content/Content.h"
#include "game/ui/timeline/FadeTrack.h"
#include "game/ui/timeline/SubtitleTrack.h"
#include "game/ui/timeline/VibrationTrack.h"

namespace MainGame::UI {

void RegisterTimelineTracksContent() {
    using engine::Content;
    // The subtitle types live in the global namespace, unlike the others. The string is the name
    // in the data, so renaming a class must leave it as it is.
    Content::RegisterValue<::SubtitleTrack, engine::TrackAsset>("SubtitleTrack");
    Content::RegisterValue<::SubtitleClip, engine::PlayableAsset>("SubtitleClip");
    Content::RegisterValue<Utils::Timeline::FadeTrack, engine::TrackAsset>("FadeTrack");
    Content::RegisterValue<Utils::Timeline::FadeClip, engine::PlayableAsset>("FadeClip");
    Content::RegisterValue<Utils::Timeline::VibrationTrack, engine::TrackAsset>("VibrationTrack");
    Content::RegisterValue<Utils::Timeline::VibrationClip, engine::PlayableAsset>("VibrationClip");
}

}  // namespace MainGame::UI
