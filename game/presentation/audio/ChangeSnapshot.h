#pragma once
// The location's audio mix director, so far its gameplay answer to the boombox: while a tape plays in
// range the mixer takes the "Boombox" snapshot, and "Game" again when it stops. The other modes (radio
// calls, cutscenes, pages, chases) and the music players come with the rest of the director; until then
// nothing sets a snapshot at the scene's start, so a location without a mixer logs nothing.

#include <memory>

#include "game/game_state/data/SoundsData.h"

namespace MainGame::Audio {

class ChangeSnapshot {
public:
    // Without the sounds data (a project without sounds) only the flag changes.
    explicit ChangeSnapshot(std::shared_ptr<Data::Sounds::SoundsData> soundsData);

    // The boombox-playing flag, then the gameplay state's snapshot: "Boombox" / "Game".
    void BoomboxStarted();
    void BoomboxStopped();
    [[nodiscard]] bool BoomboxPlaying() const { return _boomboxPlaying; }

    void SetGameSnapshot();
    void SetBoomboxSnapshot();

private:
    std::shared_ptr<Data::Sounds::SoundsData> _soundsData;
    bool _boomboxPlaying = false;
};

}  // namespace MainGame::Audio
