/*
 * Ties the door and opening component classes to the names by which content data refers to them.
 * It only fills the registry and creates no component itself.
 */
#include "game/interaction/DoorsContent.h"

#include "engine/content/Content.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/OpenInteraction.h"
#include "game/interaction/Opening.h"
#include "game/interaction/OpeningSet.h"
#include "game/interaction/SingleOpenDoor.h"
#include "game/interaction/SlidingDoor.h"
#include "game/interaction/TwoSideDoor.h"

namespace MainGame::Interaction {

void RegisterDoorsContent() {
    using engine::Content;
    // The string is what content writes under "type", so it must stay the same when a class is
    // renamed, or existing data no longer matches it.
    Content::RegisterComponent<Opening>("Opening");
    Content::RegisterComponent<MeshActiveOpening>("MeshActiveOpening");
    Content::RegisterComponent<OpeningSet>("OpeningSet");
    Content::RegisterComponent<OpenInteraction>("OpenInteraction");
    Content::RegisterComponent<SingleOpenDoor>("SingleOpenDoor");
    Content::RegisterComponent<DoorsAgentTrigger>("DoorsAgentTrigger");
    Content::RegisterComponent<TwoSideDoor>("TwoSideDoor");
    Content::RegisterComponent<SlidingDoor>("SlidingDoor");
    // This class and ActivateMeshDoor have no include named after them; their declarations arrive
    // through the door headers above.
    Content::RegisterComponent<ClownTeeth>("ClownTeeth");
    Content::RegisterComponent<ActivateMeshDoor>("ActivateMeshDoor");
}

}  // namespace MainGame::Interaction
