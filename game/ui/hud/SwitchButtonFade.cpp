/*
 * Fades an image between two alphas and keeps its raycast flag in step with the shown state. Awake
 * builds the fade that Switch needs; Enable and Disable both go through Switch, and Dispose closes
 * that path for good.
 */
#include "game/ui/hud/SwitchButtonFade.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

void SwitchButtonFade::OnCloned(const engine::CloneMap& map) {
    map.Remap(_image);
}

engine::Image& SwitchButtonFade::Image() const {
    return engine::Required(_image, "SwitchButtonFade", "_image");
}

void SwitchButtonFade::Awake() {
    engine::Image& image = Image();
    _fade = std::make_unique<Animations::ScreenFade>(image, false);
    _isActive = false;
    image.SetRaycastTarget(false);
    _fade->Fade(_fadeOut, 0).Forget();
}

void SwitchButtonFade::Enable() {
    Switch(true, _fadeIn);
}

void SwitchButtonFade::Disable() {
    Switch(false, _fadeOut);
}

void SwitchButtonFade::Switch(bool active, float alpha) {
    // Awake has run whenever the object is active, so the fade is there past this guard.
    if (_isDisposed || !gameObject().activeInHierarchy() || !_fade) return;
    // Both flags change before the fade begins, so an image being hidden stops taking hits while
    // it is still partly visible.
    _isActive = active;
    Image().SetRaycastTarget(active);
    _fade->Stop();
    _fade->Fade(alpha, _duration).Forget();
}

void SwitchButtonFade::SetSprite(engine::Sprite sprite) {
    Image().SetSprite(std::move(sprite));
}

void SwitchButtonFade::Dispose() {
    if (_fade) _fade->Stop();
    _isDisposed = true;
    _isActive = false;
}

void SwitchButtonFade::OnDestroy() {
    _fade.reset();
}

}  // namespace MainGame::UI
