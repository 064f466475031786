/*
 * Registers the interaction components with engine::Content, each under a string equal to its
 * class name.
 */
#include "game/interaction/InteractionContent.h"

#include "engine/content/Content.h"
#include "game/interaction/CharacterTrigger.h"
#include "game/interaction/DirectionPlayerTrigger.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/GameObjectTrigger.h"
#include "game/interaction/InteractableEntity.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/interaction/SimpleTrigger.h"

namespace MainGame::Interaction {

// The string is the key, separate from the C++ name: renaming a class can leave it alone, while
// changing it cuts off content that uses the old one. A further component needs a line here and
// its header above.
void RegisterInteractionContent() {
    using engine::Content;
    Content::RegisterComponent<InteractableSensor>("InteractableSensor");
    Content::RegisterComponent<FakeInteraction>("FakeInteraction");
    Content::RegisterComponent<DisposeFakeInteraction>("DisposeFakeInteraction");
    Content::RegisterComponent<DisposableBehaviour>("DisposableBehaviour");
    // InteractableEntity.h is included for this class. InteractableEntity itself has a protected
    // constructor and is not registered.
    Content::RegisterComponent<DefaultDeactivator>("DefaultDeactivator");
    Content::RegisterComponent<PlayerTrigger>("PlayerTrigger");
    Content::RegisterComponent<DirectionPlayerTrigger>("DirectionPlayerTrigger");
    Content::RegisterComponent<CharacterTrigger>("CharacterTrigger");
    Content::RegisterComponent<GameObjectTrigger>("GameObjectTrigger");
    Content::RegisterComponent<SimpleTrigger>("SimpleTrigger");
}

}  // namespace MainGame::Interaction
