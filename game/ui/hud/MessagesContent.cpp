/*
 * Binds component classes to the type names that content uses for them. The strings have to match
 * the "type" values in the content data, so renaming a class must leave its string as it is.
 */
#include "game/ui/hud/MessagesContent.h"

#include "engine/content/Content.h"
#include "game/ui/feedback/PopUpPlayer.h"
#include "game/ui/hud/FadableNotification.h"
#include "game/ui/hud/MessageBehaviour.h"
#include "game/ui/hud/MessageSender.h"
#include "game/ui/hud/SwitchText.h"

namespace MainGame::UI {

void RegisterMessagesContent() {
    using engine::Content;
    Content::RegisterComponent<SwitchText>("SwitchText");
    Content::RegisterComponent<MessageBehaviour>("MessageBehaviour");
    Content::RegisterComponent<MessageSender>("MessageSender");
    Content::RegisterComponent<FadableNotification>("FadableNotification");
    Content::RegisterComponent<PopUpPageView>("PopUpPageView");
}

}  // namespace MainGame::UI
