#pragma once
// The dialog subtitles, for now without a screen: nothing is shown, so no dialog subtitle is ever up, but
// the last subtitle asked for is kept (its message and time) for whoever wants to read it.

#include <string>

#include "game/game_state/IMessenger.h"

namespace MainGame::UI {

class Messenger final : public IMessenger {
public:
    [[nodiscard]] bool IsDialogue() const override { return false; }
    void ShowDialogMessage(const std::string& message, float time) override {
        if (message.empty()) return;
        _lastMessage = message;
        _lastTime = time;
    }

    // "" and 0 until a subtitle is asked for.
    [[nodiscard]] const std::string& LastMessage() const { return _lastMessage; }
    [[nodiscard]] float LastTime() const { return _lastTime; }

private:
    std::string _lastMessage;
    float _lastTime = 0;
};

}  // namespace MainGame::UI
