/*
 * Makes the game-over behaviours available to content, each under its own class name, so renaming
 * a string here breaks content that uses it.
 */
#include "game/ui/gameover/GameOverContent.h"

#include "engine/content/Content.h"
#include "game/ui/gameover/Confirmation.h"
#include "game/ui/gameover/EndGameView.h"
#include "game/ui/gameover/GameOverSwitcher.h"

namespace MainGame::UI {

void RegisterGameOverContent() {
    engine::Content::RegisterComponent<GameOverSwitcher>("GameOverSwitcher");
    engine::Content::RegisterComponent<Confirmation>("Confirmation");
    engine::Content::RegisterComponent<EndGameView>("EndGameView");
}

}  // namespace MainGame::UI
