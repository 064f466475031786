#pragma once
// The HUD's screen effects: the vignette pulses while its animator's bool "Pulse" is set. A scene without a
// vignette animator keeps the flag alone.

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/game_state/IVisualizationService.h"

namespace MainGame::UI {

class VisualizationService final : public IVisualizationService {
public:
    explicit VisualizationService(engine::Ref<engine::Animator> vignette = {})
        : _vignette(std::move(vignette)) {}

    void PlayVignetteAnimation() override { SetPulse(true); }
    void StopVignetteAnimation() override { SetPulse(false); }

    [[nodiscard]] bool IsVignettePulsing() const { return _pulse; }

private:
    void SetPulse(bool pulse) {
        _pulse = pulse;
        if (auto* animator = _vignette.Get()) animator->SetBool("Pulse", pulse);
    }

    engine::Ref<engine::Animator> _vignette;
    bool _pulse = false;
};

}  // namespace MainGame::UI
