#pragma once
// On a volumetric light beam: the beam's object is active on the graphics levels whose settings ask for it.
//
// Content ("type": "SwitchLightBeam"): "_beam", the LightBeam.

#include "engine/render/LightEffects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/game_state/graphics/GraphicsFollower.h"

namespace MainGame::Graphics {

class SwitchLightBeam final : public GraphicsFollower {
public:
    SwitchLightBeam() = default;
    SwitchLightBeam(const SwitchLightBeam& other) : GraphicsFollower(other), _beam(other._beam) {}
    HUSH_CLONABLE(SwitchLightBeam)

    static void Describe(engine::Fields<SwitchLightBeam>& f) { f.Ref("_beam", &SwitchLightBeam::_beam); }

    // The beam's object is active exactly when the level's LaightBeam is set; without a beam, nothing.
    void UpdateGraphics() override;

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_beam); }

private:
    engine::Ref<engine::LightBeam> _beam;
};

}  // namespace MainGame::Graphics
