#include "game/interaction/InteractionContent.h"

#include "engine/content/Content.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/InteractableEntity.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::Interaction {

void RegisterInteractionContent() {
    using engine::Content;
    Content::RegisterComponent<InteractableSensor>("InteractableSensor");
    Content::RegisterComponent<FakeInteraction>("FakeInteraction");
    Content::RegisterComponent<DisposeFakeInteraction>("DisposeFakeInteraction");
    Content::RegisterComponent<DisposableBehaviour>("DisposableBehaviour");
    Content::RegisterComponent<DefaultDeactivator>("DefaultDeactivator");
    Content::RegisterComponent<PlayerTrigger>("PlayerTrigger");
}

}  // namespace MainGame::Interaction
