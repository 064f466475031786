#pragma once
// The catch cutscene on a navigation link: an abduction rig whose look-at camera aims at a target set at
// run time.

#include "engine/content/Fields.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"

namespace MainGame::Cutscenes {

class LookAtCutscene : public AbductionCutscene {
public:
    static void Describe(engine::Fields<LookAtCutscene>& f) {
        f.Base<AbductionCutscene>().Ref("_lookAtCamera", &LookAtCutscene::_lookAtCamera);
    }

    // Nothing without a look-at camera.
    void SetLookAt(engine::Transform& target);

private:
    engine::Ref<engine::VirtualCamera> _lookAtCamera;
};

}  // namespace MainGame::Cutscenes
