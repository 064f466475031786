#include "game/puzzles/PuzzlesContent.h"

#include "engine/content/Content.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/TapeConfig.h"

namespace MainGame::Puzzles {

void RegisterPuzzlesContent() {
    using engine::Content;
    Content::RegisterAsset<TapeConfig>("TapeConfig");
    Content::RegisterAsset<PipesMiniGameIdentifier>("PipesMiniGameIdentifier");
    Content::RegisterAsset<PipesMiniGameConfig>("PipesMiniGameConfig");
}

}  // namespace MainGame::Puzzles
