#pragma once
// The HUD opacity setting for widgets that fade in but must not grow more opaque than the HUD (the
// temporary indicators, the timelines' fade clips): the options' opacity once injected, else the stored
// preference "Opacity" read at injection (1 before that).
//
// Content ("type": "SettingsTransparencyGetter"), no fields.

#include <memory>

#include "engine/scene/Component.h"
#include "game/ui/options/SecondaryOptions.h"

namespace MainGame::UI {

class SettingsTransparencyGetter final : public engine::Behaviour {
public:
    SettingsTransparencyGetter() = default;
    SettingsTransparencyGetter(const SettingsTransparencyGetter& other) : engine::Behaviour(other) {}
    HUSH_CLONABLE(SettingsTransparencyGetter)

    // Injection by the scene's container.
    void Construct(std::shared_ptr<CompositeRoot::SecondaryOptions> options);

    [[nodiscard]] float Opacity() const { return _options ? _options->Opacity() : _defaultValue; }

private:
    std::shared_ptr<CompositeRoot::SecondaryOptions> _options;
    float _defaultValue = 1;
};

}  // namespace MainGame::UI
