/*
 * Turns boombox start and stop into a flag and a mixer snapshot. The two snapshot setters can also
 * be called alone and leave the flag as it is, so BoomboxPlaying does not tell which snapshot is
 * set.
 */
#include "game/presentation/audio/ChangeSnapshot.h"

#include <utility>

namespace MainGame::Audio {

using SnapshotType = Data::Sounds::SoundsData::SnapshotType;

ChangeSnapshot::ChangeSnapshot(std::shared_ptr<Data::Sounds::SoundsData> soundsData)
    : _soundsData(std::move(soundsData)) {}

void ChangeSnapshot::BoomboxStarted() {
    _boomboxPlaying = true;
    SetBoomboxSnapshot();
}

void ChangeSnapshot::BoomboxStopped() {
    _boomboxPlaying = false;
    SetGameSnapshot();
}

void ChangeSnapshot::SetGameSnapshot() {
    if (_soundsData) _soundsData->SetSnapshot(SnapshotType::Game);
}

void ChangeSnapshot::SetBoomboxSnapshot() {
    if (_soundsData) _soundsData->SetSnapshot(SnapshotType::Boombox);
}

}  // namespace MainGame::Audio
