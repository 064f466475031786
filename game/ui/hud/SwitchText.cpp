/*
 * Shows a term's translation on one text and fades it by alpha. SetText and Disable both end in
 * FadeTo, which runs the fade built in Awake or, before that, sets the alpha directly.
 */
#include "game/ui/hud/SwitchText.h"

#include <optional>

#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

void SwitchText::OnCloned(const engine::CloneMap& map) {
    map.Remap(_text);
    map.Remap(_localize);
}

engine::Text& SwitchText::Text() const {
    return engine::Required(_text, "SwitchText", "_text");
}

void SwitchText::Awake() {
    _fade = std::make_unique<Animations::ScreenFade>(Text(), false);
    _fade->Fade(_fadeOut, 0).Forget();
}

void SwitchText::SetText(const std::string& term) {
    if (_isDisposed) return;
    const std::optional<std::string> words = engine::Localization::Translate(term);
    if (!words) {
        FadeTo(_fadeOut);
        return;
    }
    // The localizer gets the term, not the words, so it can translate again by itself; without one
    // the words are written once and stay in the language of this call.
    if (engine::Localizer* localize = _localize.Get())
        localize->SetTerm(term);
    else
        Text().SetText(*words);
    FadeTo(_fadeIn);
}

void SwitchText::Disable() {
    if (_isDisposed) return;
    FadeTo(_fadeOut);
}

void SwitchText::FadeTo(float alpha) {
    // No fade before Awake (an inactive object): the alpha is set where it stands.
    if (!_fade) {
        Text().SetAlpha(alpha);
        return;
    }
    _fade->Fade(alpha, _duration).Forget();
}

void SwitchText::Dispose() {
    _isDisposed = true;
    if (_fade) _fade->Stop();
}

void SwitchText::OnDestroy() {
    _fade.reset();
}

}  // namespace MainGame::UI
