#pragma once
// The blinking glow of the character model in Vazev's cutscenes: the electric skin's blink
// (EmissionBlink.h), always on, written as "_EmissionStrength" into the mesh's skin slot and, when there is
// one, the whole mask.
//
// Content ("type": "VazevCutsceneEmission"): the editor fields of Describe; "_mask" may be left out.

#include "engine/content/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::AntagonistBrain {

class VazevCutsceneEmission final : public engine::Behaviour {
public:
    HUSH_CLONABLE(VazevCutsceneEmission)

    static void Describe(engine::Fields<VazevCutsceneEmission>& f) {
        f.Ref("_meshRenderer", &VazevCutsceneEmission::_meshRenderer)
            .Ref("_mask", &VazevCutsceneEmission::_mask)
            .Field("_skinMaterialIndex", &VazevCutsceneEmission::_skinMaterialIndex)
            .Field("_emissionFactor", &VazevCutsceneEmission::_emissionFactor)
            .Field("_blinkEmissionSpeed", &VazevCutsceneEmission::_blinkEmissionSpeed)
            .Field("_emissionCurve", &VazevCutsceneEmission::_emissionCurve);
    }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<engine::Renderer> _mask;  // may be absent
    int _skinMaterialIndex = 1;
    float _emissionFactor = 1;
    float _blinkEmissionSpeed = 1;
    engine::AnimationCurve _emissionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::MaterialPropertyBlock _materialPropertyBlock;
    float _emission = 0;
    bool _sign = false;
};

}  // namespace MainGame::AntagonistBrain
