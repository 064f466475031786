#pragma once
// One cassette tape that the boombox can play (the "BoomboxTapes" set).

#include <string>

#include "engine/content/Fields.h"

namespace MainGame::Puzzles {

struct TapeConfig {
    std::string Id;

    static void Describe(engine::Fields<TapeConfig>& f) { f.Field("Id", &TapeConfig::Id); }
};

}  // namespace MainGame::Puzzles
