/*
 * Switches the container between its resting look, closed with the phrase object shown, and the
 * abduction look, closed with the phrase hidden and the box ready. The second is set up in full
 * before the wake-up cutscene starts.
 */
#include "game/antagonist/restore/ContainerAbduction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace MainGame {

void ContainerAbduction::OnCloned(const engine::CloneMap& map) {
    BaseRestore::OnCloned(map);
    map.Remap(_wakeCutscene);
    map.Remap(_containerPhrase);
    map.Remap(_boxInteraction);
    map.Remap(_openAnimation);
}

void ContainerAbduction::CloseContainer() {
    if (auto* open = _openAnimation.Get()) open->Evaluate(0);
}

void ContainerAbduction::Initialize() {
    CloseContainer();
    if (auto* phrase = _containerPhrase.Get()) phrase->gameObject().SetActive(true);
}

engine::Task<> ContainerAbduction::OnRestore(engine::CancellationToken token,
                                             const Events::EventList& events) {
    // A restore cancelled before it starts leaves the phrase, box and container as they were.
    if (token.IsCancellationRequested()) co_return;
    if (auto* phrase = _containerPhrase.Get()) phrase->gameObject().SetActive(false);
    if (auto* box = _boxInteraction.Get()) {
        box->SetIsAvailable(true);
        box->gameObject().SetActive(true);
    }
    CloseContainer();
    co_await PlayThenInvoke(_wakeCutscene.Get(), "wake-up cutscene", token, events);
}

}  // namespace MainGame
