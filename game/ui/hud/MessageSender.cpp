/*
 * Picks the duration of a dialog message and hands text and time to the injected messenger.
 */
#include "game/ui/hud/MessageSender.h"

namespace MainGame::UI {

void MessageSender::ShowMessage(const std::string& text) {
    if (!Messenger_) return;
    float time = _visualizationTime;
    // Without injected settings the time is 0.
    if (!_overrideTime) time = _visualSettings ? _visualSettings->DefaultMessageTime() : 0;
    Messenger_->ShowDialogMessage(text, time);
}

}  // namespace MainGame::UI
