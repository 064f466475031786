/*
 * Makes the pipes puzzle's components known to the content system by name, with one registration
 * per class.
 */
#include "game/presentation/puzzles/PipesContent.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/player/Player.h"
#include "game/presentation/puzzles/PipeValve.h"
#include "game/presentation/puzzles/PipesMiniGame.h"

namespace MainGame::Puzzles {

void RegisterPipesPresentationContent() {
    using engine::Content;
    // Each string is the "type" value used in scene data, so it must stay the same even if its
    // class is renamed.
    Content::RegisterComponent<SpinJoystick>("SpinJoystick");
    Content::RegisterComponent<SpinInputBehaviour>("SpinInputBehaviour");
    Content::RegisterComponent<PipesMiniGameView>("PipesMiniGameView");
    Content::RegisterComponent<PipesMiniGameSound>("PipesMiniGameSound");
    Content::RegisterComponent<PipesMiniGame>("PipesMiniGame");
    Content::RegisterComponent<PipeValve>("PipeValve");
}

}  // namespace MainGame::Puzzles
