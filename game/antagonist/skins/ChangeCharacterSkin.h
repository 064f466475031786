#pragma once
// The antagonist model's looks: default, electric (while its electric abilities are on; the skin glows with
// a blinking emission) and ghost (during a path teleport), and showing or hiding the whole model.
//
// A look sets three material slots of the body mesh (clothes, skin, skirt), the first material of the
// alternative mask, which of the two masks shows, and the emission of the two particle sets:
//
//   look      clothes  skin      skirt    alternative mask  masks shown  ghost particles  electric particles
//   Default   default  default   default  unchanged         default      off              off
//   Electric  default  electric  default  electric skin     alternative  off              on
//   Ghost     ghost    ghost     ghost    ghost skin        alternative  on               on
//
// A look is chosen at any time but applies only while the model is shown; showing it applies the electric
// look for any choice but Default, so a ghost look remembered through a hide comes back electric (the
// choice itself stays Ghost). While the choice is Electric the glow blinks every frame (EmissionBlink.h),
// written as "_EmissionStrength" into the body's skin slot and the whole alternative mask; otherwise it
// stands where it was and resumes from there.
//
// Content ("type": "ChangeCharacterSkin"): the editor fields of Describe. Renderers, the model object and
// the particle systems are refs into the same file, materials are Material asset paths, the curve as
// engine/content writes curves. A missing ref or a slot index outside the body's slots throws when a look
// applies, before anything changes.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::AntagonistBrain {

class ChangeCharacterSkin final : public engine::Behaviour {
public:
    HUSH_CLONABLE(ChangeCharacterSkin)

    enum class SkinType { Default = 0, Electric = 1, Ghost = 2 };
    HUSH_NESTED_ENUM_NAMES(SkinType, Default, Electric, Ghost)

    using MaterialAsset = std::shared_ptr<const engine::Material>;
    using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

    static void Describe(engine::Fields<ChangeCharacterSkin>& f) {
        f.Ref("_meshRenderer", &ChangeCharacterSkin::_meshRenderer)
            .Ref("_defaultMask", &ChangeCharacterSkin::_defaultMask)
            .Ref("_alternativeMask", &ChangeCharacterSkin::_alternativeMask)
            .Ref("_mesh", &ChangeCharacterSkin::_mesh)
            .Asset("_defaultClothesMaterial", &ChangeCharacterSkin::_defaultClothesMaterial)
            .Asset("_defaultSkinMaterial", &ChangeCharacterSkin::_defaultSkinMaterial)
            .Asset("_defaultSkirtMaterial", &ChangeCharacterSkin::_defaultSkirtMaterial)
            .Asset("_electricSkinMaterial", &ChangeCharacterSkin::_electricSkinMaterial)
            .Asset("_ghostClothesMaterial", &ChangeCharacterSkin::_ghostClothesMaterial)
            .Asset("_ghostSkinMaterial", &ChangeCharacterSkin::_ghostSkinMaterial)
            .Asset("_ghostSkirtMaterial", &ChangeCharacterSkin::_ghostSkirtMaterial)
            .Ref("_ghostParticles", &ChangeCharacterSkin::_ghostParticles)
            .Ref("_electricParticles", &ChangeCharacterSkin::_electricParticles)
            .Field("_clothesMaterialIndex", &ChangeCharacterSkin::_clothesMaterialIndex)
            .Field("_skinMaterialIndex", &ChangeCharacterSkin::_skinMaterialIndex)
            .Field("_skirtMaterialIndex", &ChangeCharacterSkin::_skirtMaterialIndex)
            .Field("_emissionFactor", &ChangeCharacterSkin::_emissionFactor)
            .Field("_blinkEmissionSpeed", &ChangeCharacterSkin::_blinkEmissionSpeed)
            .Field("_emissionCurve", &ChangeCharacterSkin::_emissionCurve);
    }

    // The chosen look.
    [[nodiscard]] SkinType Skin() const { return _skin; }

    // Shows or hides the model. Shown, it takes the electric look when Skin() is not Default and the
    // default look otherwise; hidden, both particle sets stop emitting.
    void SetActive(bool active);
    // Choose the look; while the model is shown it applies at once, while hidden at the next SetActive(true).
    void ActivateDefaultSkin();
    void ActiveElectricSkin();
    void ActiveGhostSkin();

    // Switches the emission module of every system of `particles` (destroyed ones skipped).
    static void SetActiveParticles(const Particles& particles, bool active);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyLook(SkinType look);
    void Blink(float deltaTime);

    engine::Ref<engine::Renderer> _meshRenderer;  // the body, with several material slots
    engine::Ref<engine::Renderer> _defaultMask;
    engine::Ref<engine::Renderer> _alternativeMask;  // takes the special looks' skin material
    engine::Ref<engine::GameObject> _mesh;           // the model object shown or hidden
    MaterialAsset _defaultClothesMaterial;
    MaterialAsset _defaultSkinMaterial;
    MaterialAsset _defaultSkirtMaterial;
    MaterialAsset _electricSkinMaterial;
    MaterialAsset _ghostClothesMaterial;
    MaterialAsset _ghostSkinMaterial;
    MaterialAsset _ghostSkirtMaterial;
    Particles _ghostParticles;
    Particles _electricParticles;
    int _clothesMaterialIndex = 0;
    int _skinMaterialIndex = 1;
    int _skirtMaterialIndex = 2;
    float _emissionFactor = 1;      // peak glow
    float _blinkEmissionSpeed = 1;  // phase per second
    engine::AnimationCurve _emissionCurve =
        engine::AnimationCurve::Linear(0, 0, 1, 1);  // glow over the phase
    engine::MaterialPropertyBlock _materialPropertyBlock;
    float _emission = 0;  // blink phase, 0..1
    bool _sign = false;   // the phase rises
    bool _isActive = false;
    SkinType _skin = SkinType::Default;
};

}  // namespace MainGame::AntagonistBrain
