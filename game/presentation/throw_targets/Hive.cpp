/*
 * Switches a hive's parts off, either in stages around a cutscene or all at once when the hive is
 * restored as used up. Both paths go through the same references, and an empty one is skipped, so
 * a hive may lack parts.
 */
#include "game/presentation/throw_targets/Hive.h"

#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

void Hive::OnCloned(const engine::CloneMap& map) {
    map.Remap(_beesAura);
    map.Remap(_particlesZone);
    map.Remap(_obstacle);
    map.Remap(_dangerZone);
    map.Remap(_killBeesAnimation);
    map.Remap(_killDroppedBeesAnimation);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_endInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
}

void Hive::Hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* alive = object.Get()) alive->SetActive(false);
}

engine::Task<> Hive::KillBees(Cutscenes::CutScenePlayer& cutscene) {
    ExtensionUtilities::Invoke(_startInteraction);
    if (DeathZone* zone = _dangerZone.Get()) zone->SetActive(false);
    Hide(_obstacle);
    // Taken before the wait because the hive may be destroyed while the cutscene plays; after it,
    // members may be touched only if this still reads alive. Otherwise the end events never run.
    const auto life = Life();
    co_await cutscene.Play();
    if (!life->alive) co_return;
    Hide(_beesAura);
    Hide(_particlesZone);
    ExtensionUtilities::Invoke(_endInteraction);
}

void Hive::OnDisposeInitialize() {
    SetIsAvailable(false);
    Hide(_beesAura);
    if (DeathZone* zone = _dangerZone.Get()) zone->SetActive(false);
    Hide(_obstacle);
    Hide(_particlesZone);
}

}  // namespace MainGame::Interaction
