/*
 * Drives the alpha of one image through a ScreenFade that exists from Awake to OnDestroy; Enable
 * and Disable switch touch blocking directly on the image, then share FadeTo.
 */
#include "game/ui/presentation/SwitchBlackScreen.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::Animations {

void SwitchBlackScreen::OnCloned(const engine::CloneMap& map) {
    map.Remap(_image);
}

engine::Image& SwitchBlackScreen::Image() const {
    return engine::Required(_image, "SwitchBlackScreen", "_image");
}

void SwitchBlackScreen::Awake() {
    engine::Image& image = Image();
    _fade = std::make_unique<ScreenFade>(image, /*ignoreTimeScale*/ false);
    image.SetRaycastTarget(false);
    image.SetAlpha(_fadeOut);
}

void SwitchBlackScreen::Enable() {
    Image().SetRaycastTarget(true);
    FadeTo(_fadeIn);
}

void SwitchBlackScreen::Disable() {
    Image().SetRaycastTarget(false);
    FadeTo(_fadeOut);
}

void SwitchBlackScreen::FadeTo(float alpha) {
    if (!_fade) return;  // before Awake: the image is only switched
    // The earlier fade is stopped first, so that Enable followed at once by Disable does not leave
    // two fades writing the same alpha.
    _fade->Stop();
    _fade->Fade(alpha, _duration).Forget();
}

void SwitchBlackScreen::OnDestroy() {
    _fade.reset();
}

}  // namespace MainGame::Animations
