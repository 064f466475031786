#pragma once
// Something the HUD shows and hides.

namespace MainGame::UI {

class ISwitchable {
public:
    virtual ~ISwitchable() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace MainGame::UI
