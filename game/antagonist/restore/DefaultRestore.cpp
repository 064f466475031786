/*
 * Supplies the simplest restore scene: one cutscene handed to the base, which checks that it
 * exists and runs the events afterwards.
 */
#include "game/antagonist/restore/DefaultRestore.h"

#include "engine/scene/Instantiate.h"

namespace MainGame {

void DefaultRestore::OnCloned(const engine::CloneMap& map) {
    BaseRestore::OnCloned(map);
    map.Remap(_cutscene);
}

engine::Task<> DefaultRestore::OnRestore(engine::CancellationToken token, const Events::EventList& events) {
    co_await PlayThenInvoke(_cutscene.Get(), "cutscene", token, events);
}

}  // namespace MainGame
