/*
 * Ties each component class of the death road to the type name that content gives for it, so that
 * scene data can create death zones and restore places.
 */
#include "game/antagonist/death/DeathContent.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/antagonist/death/DeathZone.h"
#include "game/antagonist/restore/BarnAbduction.h"
#include "game/antagonist/restore/ContainerAbduction.h"
#include "game/antagonist/restore/DefaultRestore.h"
#include "game/antagonist/restore/PitAbduction.h"

namespace MainGame {

void RegisterDeathContent() {
    using engine::Content;
    // The string has to match the "type" written in content, not the class name.
    Content::RegisterComponent<DeathZone>("DeathZone");
    Content::RegisterComponent<DefaultRestore>("DefaultRestore");
    Content::RegisterComponent<BarnAbduction>("BarnAbduction");
    Content::RegisterComponent<ContainerAbduction>("ContainerAbduction");
    Content::RegisterComponent<PitAbduction>("PitAbduction");
}

}  // namespace MainGame
