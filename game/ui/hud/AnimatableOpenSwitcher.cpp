/*
 * Switches a canvas group by handing its fader to ActivateCanvas with alpha 1 and input on, or
 * alpha 0 and input off.
 */
#include "game/ui/hud/AnimatableOpenSwitcher.h"

#include "engine/scene/Instantiate.h"
#include "game/core/extensions/RenderExtensions.h"

namespace MainGame::UI {

using Extensions::Render::RenderExtensions;

void AnimatableOpenSwitcher::OnCloned(const engine::CloneMap& map) {
    map.Remap(_open);
}

Animations::CanvasFader& AnimatableOpenSwitcher::Open() const {
    return engine::Required(_open, "AnimatableOpenSwitcher", "_open");
}

void AnimatableOpenSwitcher::Enable() {
    if (_isActive) RenderExtensions::ActivateCanvas(Open(), 1, true);
}

void AnimatableOpenSwitcher::Disable() {
    if (_isActive) RenderExtensions::ActivateCanvas(Open(), 0, false);
}

void AnimatableOpenSwitcher::Dispose() {
    // An unset fader is accepted here, unlike in Enable and Disable, which go through Open and
    // require one.
    if (auto* open = _open.Get()) open->Dispose();
}

}  // namespace MainGame::UI
