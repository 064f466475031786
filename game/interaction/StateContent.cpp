/*
 * Binds type names written in content files to the classes that load them, so it has to run before
 * content using those names is read.
 */
#include "game/interaction/StateContent.h"

#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "game/game_state/data/StateDataSet.h"
#include "game/interaction/SerializeState.h"
#include "game/interaction/StateDataCollector.h"

namespace MainGame::Serialization {

void RegisterStateContent() {
    engine::RegisterSceneContent();
    // The string is the name content files use; renaming it here breaks files that still carry the
    // old one.
    engine::Content::RegisterComponent<SerializeOpenState>("SerializeOpenState");
    engine::Content::RegisterComponent<SerializeDisposableState>("SerializeDisposableState");
    // Editor tools gathering preset states; nothing in play reads the data set.
    engine::Content::RegisterComponent<Data::States::OpeningDataCollector>("OpeningDataCollector");
    engine::Content::RegisterComponent<Data::States::DisposableDataCollector>("DisposableDataCollector");
    // Registered as an asset because collectors refer to it by path instead of holding it as a
    // component.
    engine::Content::RegisterAsset<Data::States::StateDataSet>("StateDataSet");
}

}  // namespace MainGame::Serialization
