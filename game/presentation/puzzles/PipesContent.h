#pragma once

namespace MainGame::Puzzles {

// Registers the pipes puzzle's scene components: "SpinJoystick", "SpinInputBehaviour", "PipesMiniGameView",
// "PipesMiniGameSound", "PipesMiniGame" and "PipeValve".
void RegisterPipesPresentationContent();

}  // namespace MainGame::Puzzles
