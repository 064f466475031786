#pragma once
// The HUD's screen effects as the world's areas ask for them; the service itself belongs to the user
// interface's area, above those that ask it.

namespace MainGame::UI {

class IVisualizationService {
public:
    virtual ~IVisualizationService() = default;
    // The vignette's pulse on or off.
    virtual void PlayVignetteAnimation() = 0;
    virtual void StopVignetteAnimation() = 0;
};

}  // namespace MainGame::UI
