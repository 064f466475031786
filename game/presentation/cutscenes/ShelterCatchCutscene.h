#pragma once
// The camera rig of a catch in a hiding place: its first virtual camera is anchored at run time to the
// shelter's view.

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/presentation/cutscenes/Cutscene.h"

namespace MainGame::Cutscenes {

class ShelterCatchCutscene : public Cutscene {
public:
    static void Describe(engine::Fields<ShelterCatchCutscene>& f) {
        f.Base<Cutscene>().Ref("_firstCamera", &ShelterCatchCutscene::_firstCamera);
    }

    // The first camera under `parent` at zero local position and identity local rotation; nothing when it
    // is absent.
    void SetCameraToParent(engine::Transform& parent);

private:
    engine::Ref<engine::Transform> _firstCamera;
};

}  // namespace MainGame::Cutscenes
