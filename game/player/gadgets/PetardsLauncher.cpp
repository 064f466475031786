/*
 * Holds the box's petard slots and acts on them for PetardsHandler: it shows as many models as
 * there are charges, passes one slot to DropPetard, and moves the whole box between two local
 * positions. A slot whose model is gone is skipped when charges are shown.
 */
#include "game/player/gadgets/PetardsLauncher.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/player/gadgets/DropPetard.h"

namespace MainGame::Character {

void PetardsLauncher::IndicateCharges(int charges) {
    if (charges < 0) {
        engine::Log::Error("Petard Index out of range.");
        return;
    }
    for (int j = 0; j < PetardsCount(); ++j) {
        if (engine::Transform* model = _petards[j].Transform.Get())
            model->gameObject().SetActive(j < charges);
    }
}

void PetardsLauncher::LaunchPetard(DropPetard& dropPetard, int index) {
    if (index < 0) {
        engine::Log::Error("Petard index out of range.");
        return;
    }
    if (_petards.empty()) {
        engine::Log::Error("The petard box " + gameObject().name() + " holds no petard to launch");
        return;
    }
    // Clamps to the last slot: in a box of 5, index 3 throws slot 3, while index 5, a full count
    // used as an index, throws slot 4.
    const int last = PetardsCount() - 1;
    dropPetard.Drop(_petards[index > last ? last : index]);
}

engine::Task<> PetardsLauncher::PlayMoveAnimation(const engine::Transform& position, float duration,
                                                  engine::CancellationToken token) {
    // The target is read once, here, and as a local position, so it matches the point in the world
    // only if box and point share a parent.
    engine::Tween move = engine::Tween::LocalMove(transform(), position.localPosition(), duration);
    try {
        auto done = move.AwaitCompletion(token);
        co_await done;
    } catch (const engine::OperationCanceledException&) {
        // A new launch moves the box from where it is now.
        move.Kill();
    }
}

void PetardsLauncher::OnCloned(const engine::CloneMap& map) {
    // The copied slots still refer to the source box's objects; remapping points them at the
    // clone's own models and wicks.
    for (auto& petard : _petards) {
        map.Remap(petard.Transform);
        map.Remap(petard.WickTransform);
    }
}

}  // namespace MainGame::Character
