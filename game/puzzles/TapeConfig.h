#pragma once
// One cassette tape that the boombox can play (the "BoomboxTapes" set).
//
//   {"type": "TapeConfig", "AudioClip": "Sounds/Tapes/Demo", "Id": "0f8e1c52-3b7a-4d1e-9a52-6c1f2e7b9d40"}

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace MainGame::Puzzles {

struct TapeConfig {
    std::shared_ptr<const engine::AudioClip> AudioClip;
    std::string Id;

    // A new identity for a tape copied from another in the editor; the same generator as every other id.
    void RefreshId() { Id = engine::Random::NewGuid(); }

    static void Describe(engine::Fields<TapeConfig>& f) {
        f.Asset("AudioClip", &TapeConfig::AudioClip).Field("Id", &TapeConfig::Id);
    }
};

}  // namespace MainGame::Puzzles
