#pragma once
// On the camera: its lens flare shows on the graphics levels whose settings ask for it.
//
// Content ("type": "ChangeCameraGraphics"): "_flareLair", the camera's LensFlare.

#include "engine/render/LightEffects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/game_state/graphics/GraphicsFollower.h"

namespace MainGame::Graphics {

class ChangeCameraGraphics final : public GraphicsFollower {
public:
    ChangeCameraGraphics() = default;
    ChangeCameraGraphics(const ChangeCameraGraphics& other)
        : GraphicsFollower(other), _flareLair(other._flareLair) {}
    HUSH_CLONABLE(ChangeCameraGraphics)

    static void Describe(engine::Fields<ChangeCameraGraphics>& f) {
        f.Ref("_flareLair", &ChangeCameraGraphics::_flareLair);
    }

    // The flare is enabled exactly when the level's FlareLair is set; without a flare, nothing.
    void UpdateGraphics() override;

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_flareLair); }

private:
    engine::Ref<engine::LensFlare> _flareLair;
};

}  // namespace MainGame::Graphics
