#include "game/antagonist/restore/DefaultRestore.h"

#include "engine/core/Exception.h"
#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame {

void DefaultRestore::OnCloned(const engine::CloneMap& map) {
    BaseRestore::OnCloned(map);
    map.Remap(_cutscene);
}

engine::Task<> DefaultRestore::OnRestore(engine::CancellationToken token, const Events::EventList& events) {
    Cutscenes::CutScenePlayer* cutscene = _cutscene.Get();
    if (!cutscene) throw engine::InvalidOperationException("Restore place " + name() + " has no cutscene");
    const auto life = Life();
    auto play = cutscene->Play();
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    Extensions::ExtensionUtilities::Invoke(events);
}

}  // namespace MainGame
