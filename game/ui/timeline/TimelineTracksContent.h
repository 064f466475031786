#pragma once
// The game's own timeline tracks and clips, for timeline assets.

namespace MainGame::UI {

// Registers the values "SubtitleTrack", "SubtitleClip", "FadeTrack", "FadeClip", "VibrationTrack" and
// "VibrationClip" with engine::Content. Safe to call more than once.
void RegisterTimelineTracksContent();

}  // namespace MainGame::UI
