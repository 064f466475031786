#pragma once
// The show/hide contract of HUD widgets, message pads and the timelines' fade clips: Enable and Disable
// fade the widget in and out; IsActive says whether it takes those calls (or, for a button, whether it is
// shown).

#include "engine/di/Lifecycle.h"
#include "game/ui/hud/ISwitchable.h"

namespace MainGame::UI {

class IAnimatableSwitcher : public ISwitchable, public engine::IDisposable {
public:
    [[nodiscard]] virtual bool IsActive() const = 0;
};

}  // namespace MainGame::UI
