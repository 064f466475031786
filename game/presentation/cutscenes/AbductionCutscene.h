#pragma once
// The camera rig of a catch cutscene: its first virtual camera and its reference point ("null point") are
// anchored at run time to the player and the antagonist by the catch cutscene manager.

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/presentation/cutscenes/Cutscene.h"

namespace MainGame::Cutscenes {

class AbductionCutscene : public Cutscene {
public:
    static void Describe(engine::Fields<AbductionCutscene>& f) {
        f.Base<Cutscene>()
            .Ref("_firstCamera", &AbductionCutscene::_firstCamera)
            .Ref("_nullPoint", &AbductionCutscene::_nullPoint);
    }

    // The first camera, or the null point, under `parent` at zero local position and identity local
    // rotation; nothing when it is absent.
    void SetCameraToParent(engine::Transform& parent);
    void SetNullToParent(engine::Transform& parent);

private:
    engine::Ref<engine::Transform> _firstCamera;
    engine::Ref<engine::Transform> _nullPoint;
};

}  // namespace MainGame::Cutscenes
