/*
 * Makes the two state components known to the content system under the given type names, once the
 * engine's own scene content is registered.
 */
#include "game/game_state/save/StateContent.h"

#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "game/game_state/save/SerializeState.h"

namespace MainGame::Serialization {

void RegisterStateContent() {
    engine::RegisterSceneContent();
    engine::Content::RegisterComponent<SerializeOpenState>("SerializeOpenState");
    engine::Content::RegisterComponent<SerializeDisposableState>("SerializeDisposableState");
}

}  // namespace MainGame::Serialization
