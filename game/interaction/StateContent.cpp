#include "game/interaction/StateContent.h"

#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "game/interaction/SerializeState.h"

namespace MainGame::Serialization {

void RegisterStateContent() {
    engine::RegisterSceneContent();
    engine::Content::RegisterComponent<SerializeOpenState>("SerializeOpenState");
    engine::Content::RegisterComponent<SerializeDisposableState>("SerializeDisposableState");
}

}  // namespace MainGame::Serialization
