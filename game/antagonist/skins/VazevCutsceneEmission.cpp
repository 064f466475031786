/*
 * Pulses the glow of a cutscene model for as long as it is updated. Start fills the property block
 * from the skin slot, and Update then changes only the glow strength in it before writing it back.
 */
#include "game/antagonist/skins/VazevCutsceneEmission.h"

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/skins/EmissionBlink.h"
#include "game/antagonist/skins/SkinChecks.h"

namespace MainGame::AntagonistBrain {
namespace {

constexpr std::string_view kCutsceneEmissionType = "VazevCutsceneEmission";

}  // namespace

void VazevCutsceneEmission::Start() {
    engine::Renderer& mesh =
        SkinChecks::Required(_meshRenderer, *this, kCutsceneEmissionType, "_meshRenderer");
    SkinChecks::CheckSlot(mesh, _skinMaterialIndex, *this, kCutsceneEmissionType, "_skinMaterialIndex");
    mesh.GetPropertyBlock(_materialPropertyBlock, _skinMaterialIndex);
}

void VazevCutsceneEmission::Update() {
    engine::Renderer& mesh =
        SkinChecks::Required(_meshRenderer, *this, kCutsceneEmissionType, "_meshRenderer");
    // Checked again each frame, before the phase moves, so a frame that throws leaves the blink
    // where it was.
    SkinChecks::CheckSlot(mesh, _skinMaterialIndex, *this, kCutsceneEmissionType, "_skinMaterialIndex");

    StepEmissionBlink(_emission, _sign, engine::Time::deltaTime(), _blinkEmissionSpeed);
    // With the default linear curve, phase 0.5 and factor 3 give a strength of 1.5.
    _materialPropertyBlock.SetFloat(kEmissionStrength, _emissionCurve.Evaluate(_emission) * _emissionFactor);
    mesh.SetPropertyBlock(_materialPropertyBlock, _skinMaterialIndex);
    // The mask is optional, hence a plain Get instead of Required.
    if (engine::Renderer* mask = _mask.Get()) mask->SetPropertyBlock(_materialPropertyBlock);
}

void VazevCutsceneEmission::OnCloned(const engine::CloneMap& map) {
    map.Remap(_meshRenderer);
    map.Remap(_mask);
}

}  // namespace MainGame::AntagonistBrain
