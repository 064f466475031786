#pragma once
// The presentation's content types: phrase notifications and the actions that drive them.

namespace MainGame::Presentation {

// Registers the component "PhraseNotification" and the scene event actions "AddNotificationPhrase",
// "StartNotification" and "StopNotification" with engine::Content. Their phrases are "PhraseData" assets
// (RegisterGameStateContent). Safe to call more than once.
void RegisterPresentationContent();

}  // namespace MainGame::Presentation
