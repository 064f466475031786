#pragma once
// One cassette tape that the boombox can play (the "BoomboxTapes" set).

#include <string>

namespace MainGame::Puzzles {

struct TapeConfig {
    std::string Id;
};

}  // namespace MainGame::Puzzles
