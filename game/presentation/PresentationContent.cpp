/*
 * Ties the type names used in content to the C++ types behind them. Components and scene event
 * actions are registered directly, and groups with a registration function of their own are pulled
 * in by calling it, so one call covers them all. It has to run before content naming these types
 * is loaded.
 */
#include "game/presentation/PresentationContent.h"

#include "engine/content/Content.h"
#include "game/game_state/data/PhraseData.h"
#include "game/presentation/NotificationEvents.h"
#include "game/presentation/PhraseNotification.h"
#include "game/presentation/animation/CameraAnimationContent.h"
#include "game/presentation/audio/PhraseBehaviour.h"
#include "game/presentation/audio/PlayPhrase.h"
#include "game/presentation/cutscenes/CutscenesContent.h"
#include "game/presentation/cutscenes/EndGameTrigger.h"
#include "game/presentation/interactions/InteractionsContent.h"
#include "game/presentation/interactions/LevelChanger.h"
#include "game/presentation/puzzles/CellsContent.h"
#include "game/presentation/puzzles/PipesContent.h"
#include "game/presentation/shelters/HidingPlaces.h"
#include "game/presentation/throw_targets/ThrowTargetsContent.h"

namespace MainGame::Presentation {

void RegisterPresentationContent() {
    using engine::Content;
    // The string is the key that content uses. The class can be renamed freely, but changing the
    // string breaks content that already names it.
    Content::RegisterComponent<PhraseNotification>("PhraseNotification");
    // The second template argument is the interface the value is registered under, so the action
    // can stand wherever content expects an IEvent.
    Content::RegisterValue<Events::AddNotificationPhrase, Events::IEvent>("AddNotificationPhrase");
    Content::RegisterValue<Events::StartNotification, Events::IEvent>("StartNotification");
    Content::RegisterValue<Events::StopNotification, Events::IEvent>("StopNotification");
    Content::RegisterComponent<Audio::PhraseBehaviour>("PhraseBehaviour");
    Content::RegisterValue<Events::PlayPhrase, Events::IEvent>("PlayPhrase");
    // A new cutscene type belongs in this group's own function unless it is registered singly, as
    // EndGameTrigger is below.
    Cutscenes::RegisterCutscenesContent();
    Content::RegisterComponent<Cutscenes::EndGameTrigger>("EndGameTrigger");
    Content::RegisterComponent<Interaction::LevelChanger>("LevelChanger");
    // Adds the camera animations: changing the view, moving and returning the camera, and the
    // bounce.
    Animations::RegisterCameraAnimationContent();
    // Their Construct needs the camera motion, the player's bindings and the antagonist's parts.
    Content::RegisterComponent<Interaction::BarrelShelter>("BarrelShelter");
    Content::RegisterComponent<Interaction::LockerShelter>("LockerShelter");
    Interaction::RegisterThrowTargetsContent();
    Interaction::RegisterPresentationInteractionsContent();
    Puzzles::RegisterPipesPresentationContent();
    Puzzles::RegisterCellsContent();
}

}  // namespace MainGame::Presentation
