/*
 * Registers the player's asset and component types with the engine's content system under fixed
 * string names.
 */
#include "game/player/PlayerContent.h"

#include "engine/content/Content.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSettings.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/TransformRotation.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsLauncher.h"
#include "game/player/gadgets/SleepingSprayConfig.h"
#include "game/player/gadgets/SprayAnimator.h"

namespace MainGame::Character {

// Also covers the petard and spray types. Each name is spelled like its type but is an independent
// string, so renaming a class does not change the registered name.
void RegisterPlayerContent() {
    using engine::Content;
    Content::RegisterAsset<Input::InputMap>("InputMap");
    Content::RegisterAsset<Input::InputSettings>("InputSettings");
    Content::RegisterComponent<TransformRotation>("TransformRotation");
    Content::RegisterComponent<CameraShake>("CameraShake");
    Content::RegisterComponent<PetardsLauncher>("PetardsLauncher");
    Content::RegisterAsset<PetardsConfig>("PetardsConfig");
    Content::RegisterComponent<SprayAnimator>("SprayAnimator");
    Content::RegisterAsset<SleepingSprayConfig>("SleepingSprayConfig");
}

// A separate call, because RegisterPlayerContent does not register the pick-up phrases.
void RegisterPickupPhrasesContent() {
    engine::Content::RegisterAsset<PickupPhrasesConfig>("PickupPhrasesConfig");
}

}  // namespace MainGame::Character
