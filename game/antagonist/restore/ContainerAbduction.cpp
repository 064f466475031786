#include "game/antagonist/restore/ContainerAbduction.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"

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
    if (token.IsCancellationRequested()) co_return;
    if (auto* phrase = _containerPhrase.Get()) phrase->gameObject().SetActive(false);
    if (auto* box = _boxInteraction.Get()) {
        box->SetIsAvailable(true);
        box->gameObject().SetActive(true);
    }
    CloseContainer();
    Cutscenes::CutScenePlayer* cutscene = _wakeCutscene.Get();
    if (!cutscene)
        throw engine::InvalidOperationException("Restore place " + name() + " has no wake-up cutscene");
    const auto life = Life();
    auto play = cutscene->Play();
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    Extensions::ExtensionUtilities::Invoke(events);
}

}  // namespace MainGame
