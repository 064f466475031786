/*
 * Turns a chosen look into materials, masks and particle emission on the antagonist's model, and
 * pulses the glow of the electric one. The choice (_skin) and the visibility (_isActive) are
 * stored separately, and a change of either leads to ApplyLook, which writes one table row to the
 * renderers. The glow runs beside this: Start loads the property block from the body's skin slot,
 * and Update then advances the phase and writes the block back while the choice is Electric.
 */
#include "game/antagonist/skins/ChangeCharacterSkin.h"

#include <array>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/skins/EmissionBlink.h"
#include "game/antagonist/skins/SkinChecks.h"

namespace MainGame::AntagonistBrain {
namespace {

constexpr std::string_view kChangeSkinType = "ChangeCharacterSkin";

}  // namespace

void ChangeCharacterSkin::Start() {
    engine::Renderer& body = SkinChecks::Required(_meshRenderer, *this, kChangeSkinType, "_meshRenderer");
    SkinChecks::CheckSlot(body, _skinMaterialIndex, *this, kChangeSkinType, "_skinMaterialIndex");
    // Starting from the slot's present values lets Blink change the glow alone and write the rest
    // back with it.
    body.GetPropertyBlock(_materialPropertyBlock, _skinMaterialIndex);
}

void ChangeCharacterSkin::SetActive(bool active) {
    _isActive = active;
    SkinChecks::Required(_mesh, *this, kChangeSkinType, "_mesh").SetActive(active);
    if (active) {
        ApplyLook(_skin == SkinType::Default ? SkinType::Default : SkinType::Electric);
    } else {
        // Hiding switches off only the emission; materials and masks keep the last look until
        // ApplyLook runs again.
        SetActiveParticles(_ghostParticles, false);
        SetActiveParticles(_electricParticles, false);
    }
}

void ChangeCharacterSkin::ActivateDefaultSkin() {
    _skin = SkinType::Default;
    if (_isActive) ApplyLook(_skin);
}

void ChangeCharacterSkin::ActiveElectricSkin() {
    _skin = SkinType::Electric;
    if (_isActive) ApplyLook(_skin);
}

void ChangeCharacterSkin::ActiveGhostSkin() {
    _skin = SkinType::Ghost;
    if (_isActive) ApplyLook(_skin);
}

void ChangeCharacterSkin::SetActiveParticles(const Particles& particles, bool active) {
    for (const auto& system : particles) {
        if (engine::ParticleSystem* target = system.Get()) target->emission().SetEnabled(active);
    }
}

void ChangeCharacterSkin::ApplyLook(SkinType look) {
    using Slot = MaterialAsset ChangeCharacterSkin::*;
    // Pointers to members, not materials, let one static table serve all instances; this->* picks
    // the instance's own assets when the look applies.
    struct Row {
        Slot clothes, skin, skirt;
        Slot alternativeMask;  // null: left as it is
        bool alternativeShown, ghostParticles, electricParticles;
    };
    // By SkinType.
    static constexpr std::array<Row, 3> kLooks = {{
        {&ChangeCharacterSkin::_defaultClothesMaterial, &ChangeCharacterSkin::_defaultSkinMaterial,
         &ChangeCharacterSkin::_defaultSkirtMaterial, nullptr, false, false, false},
        {&ChangeCharacterSkin::_defaultClothesMaterial, &ChangeCharacterSkin::_electricSkinMaterial,
         &ChangeCharacterSkin::_defaultSkirtMaterial, &ChangeCharacterSkin::_electricSkinMaterial, true,
         false, true},
        {&ChangeCharacterSkin::_ghostClothesMaterial, &ChangeCharacterSkin::_ghostSkinMaterial,
         &ChangeCharacterSkin::_ghostSkirtMaterial, &ChangeCharacterSkin::_ghostSkinMaterial, true, true,
         true},
    }};
    // The enum value is the row number, so Electric (1) takes the second row; reordering SkinType
    // means reordering the table. A value without a row makes at() throw.
    const Row& row = kLooks.at(static_cast<std::size_t>(look));

    // Everything is checked before the first change, so bad content never leaves half a look.
    engine::Renderer& body = SkinChecks::Required(_meshRenderer, *this, kChangeSkinType, "_meshRenderer");
    engine::Renderer& defaultMask =
        SkinChecks::Required(_defaultMask, *this, kChangeSkinType, "_defaultMask");
    // Needed for the Default look too: its row leaves this mask's material alone, but the mask
    // still has to be disabled.
    engine::Renderer& alternativeMask =
        SkinChecks::Required(_alternativeMask, *this, kChangeSkinType, "_alternativeMask");
    // The casts and unchecked indexing below rely on these checks: with three slots, index 2
    // passes while 3 and -1 throw.
    SkinChecks::CheckSlot(body, _clothesMaterialIndex, *this, kChangeSkinType, "_clothesMaterialIndex");
    SkinChecks::CheckSlot(body, _skinMaterialIndex, *this, kChangeSkinType, "_skinMaterialIndex");
    SkinChecks::CheckSlot(body, _skirtMaterialIndex, *this, kChangeSkinType, "_skirtMaterialIndex");

    // Editing a local list and setting it once keeps the materials of slots beyond these three. If
    // two indices are equal, the later assignment wins.
    engine::Renderer::MaterialList materials = body.sharedMaterials();
    materials[static_cast<std::size_t>(_clothesMaterialIndex)] = this->*row.clothes;
    materials[static_cast<std::size_t>(_skinMaterialIndex)] = this->*row.skin;
    materials[static_cast<std::size_t>(_skirtMaterialIndex)] = this->*row.skirt;
    body.SetSharedMaterials(std::move(materials));
    // Default can leave the old material in place because the mask is disabled just below.
    if (row.alternativeMask) alternativeMask.SetSharedMaterial(this->*row.alternativeMask);

    defaultMask.SetEnabled(!row.alternativeShown);
    alternativeMask.SetEnabled(row.alternativeShown);
    SetActiveParticles(_ghostParticles, row.ghostParticles);
    // A system listed in both sets ends with the electric setting, since this call comes last:
    // under Electric it is switched off, then on.
    SetActiveParticles(_electricParticles, row.electricParticles);
}

void ChangeCharacterSkin::Update() {
    // _isActive is not tested, so an Electric choice keeps the phase moving on a hidden model
    // whenever Update is called.
    if (_skin == SkinType::Electric) Blink(engine::Time::deltaTime());
}

void ChangeCharacterSkin::Blink(float deltaTime) {
    engine::Renderer& body = SkinChecks::Required(_meshRenderer, *this, kChangeSkinType, "_meshRenderer");
    engine::Renderer& alternativeMask =
        SkinChecks::Required(_alternativeMask, *this, kChangeSkinType, "_alternativeMask");
    SkinChecks::CheckSlot(body, _skinMaterialIndex, *this, kChangeSkinType, "_skinMaterialIndex");

    // At speed 1 and a 0.1 s frame, a rising phase of 0.95 reaches 1.05, is set to 1 and turns;
    // the next such frame gives 0.9.
    StepEmissionBlink(_emission, _sign, deltaTime, _blinkEmissionSpeed);
    _materialPropertyBlock.SetFloat(kEmissionStrength, _emissionCurve.Evaluate(_emission) * _emissionFactor);
    body.SetPropertyBlock(_materialPropertyBlock, _skinMaterialIndex);
    alternativeMask.SetPropertyBlock(_materialPropertyBlock);
}

// Points the copy's refs at the copied objects, so that it does not recolour the original's
// renderers. A new ref field needs a line here; materials are shared assets and need none.
void ChangeCharacterSkin::OnCloned(const engine::CloneMap& map) {
    map.Remap(_meshRenderer);
    map.Remap(_defaultMask);
    map.Remap(_alternativeMask);
    map.Remap(_mesh);
    for (auto& system : _ghostParticles) map.Remap(system);
    for (auto& system : _electricParticles) map.Remap(system);
}

}  // namespace MainGame::AntagonistBrain
