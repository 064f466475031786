#pragma once

namespace MainGame::UI {

// Registers the message lines and notifications ("SwitchText", "MessageBehaviour", "MessageSender",
// "FadableNotification") and the pop-up view ("PopUpPageView") with engine::Content. Safe to call more than
// once.
void RegisterMessagesContent();

}  // namespace MainGame::UI
