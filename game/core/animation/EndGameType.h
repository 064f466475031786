#pragma once
// The kinds of ending an end-of-game animation is played for; the numbers are the designers' and saves'.

namespace MainGame::Animations {

enum class EndGameType { Travel = 0, Menu = 1, Restart = 2, Abduct = 3, EndGame = 4 };

}  // namespace MainGame::Animations
