#pragma once
// The place where the story ends the game. Until the end-of-game cutscene and its completion record are
// built here, ending only counts the calls and raises OnEndGame.

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace MainGame::Cutscenes {

class EndGameTrigger final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<EndGameTrigger>&) {}

    engine::Event<> OnEndGame;

    void EndGame() {
        ++_endGameCalls;
        OnEndGame.Invoke();
    }
    [[nodiscard]] int EndGameCalls() const { return _endGameCalls; }

private:
    int _endGameCalls = 0;
};

}  // namespace MainGame::Cutscenes
