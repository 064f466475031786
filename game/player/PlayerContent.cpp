#include "game/player/PlayerContent.h"

#include "engine/content/Content.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSettings.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/TransformRotation.h"

namespace MainGame::Character {

void RegisterPlayerContent() {
    using engine::Content;
    Content::RegisterAsset<Input::InputMap>("InputMap");
    Content::RegisterAsset<Input::InputSettings>("InputSettings");
    Content::RegisterComponent<TransformRotation>("TransformRotation");
    Content::RegisterComponent<CameraShake>("CameraShake");
}

void RegisterPickupPhrasesContent() {
    engine::Content::RegisterAsset<PickupPhrasesConfig>("PickupPhrasesConfig");
}

}  // namespace MainGame::Character
