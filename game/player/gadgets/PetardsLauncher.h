#pragma once
// The petard box as the player's view shows it while a petard is used: its petard models in order, each
// with its wick. The box shows how many are left and hands one to DropPetard to throw.
//
// Content ("PetardsLauncher"): "_petards" [{"Transform": <object>, "WickTransform": <object>}, ...].

#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Character {

class DropPetard;

// One petard of the box: its model and the point its wick burns at.
struct PetardTransformData {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::Transform> WickTransform;

    static void Describe(engine::Fields<PetardTransformData>& f) {
        f.Ref("Transform", &PetardTransformData::Transform)
            .Ref("WickTransform", &PetardTransformData::WickTransform);
    }
};

class PetardsLauncher final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PetardsLauncher)

    static void Describe(engine::Fields<PetardsLauncher>& f) {
        f.Field("_petards", &PetardsLauncher::_petards);
    }

    [[nodiscard]] int PetardsCount() const { return static_cast<int>(_petards.size()); }
    void SetPetards(std::vector<PetardTransformData> petards) { _petards = std::move(petards); }

    // Petard model j shows exactly when j < charges. Negative: an error, nothing changes.
    void IndicateCharges(int charges);
    // Throws the petard at `index`, the last one when `index` is past the end. Negative: an error, nothing
    // thrown; so is a box without petards.
    void LaunchPetard(DropPetard& dropPetard, int index);
    // Moves the box to `position`'s local position over `duration` (the default ease). A cancelled token
    // stops the move where it is and ends the wait quietly.
    engine::Task<> PlayMoveAnimation(const engine::Transform& position, float duration,
                                     engine::CancellationToken token);

    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<PetardTransformData> _petards;
};

}  // namespace MainGame::Character
