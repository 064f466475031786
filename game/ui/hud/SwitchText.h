#pragma once
// One line of HUD text (the view, dialog and system messages) that fades in when given words and out when
// cleared. It starts hidden, at _fadeOut, as soon as it is created, and follows scaled game time. Once
// disposed it ignores every call, so a messenger torn down with its scene shows nothing more.
//
// Content ("type": "SwitchText"): "_text" (the Text), "_localize" (the Localizer on the Text's object, which
// then keeps the words in the current language; may be left out),
// "_duration" (seconds of one fade, 0.2), "_fadeIn" (alpha when shown, 1), "_fadeOut" (alpha when hidden, 0).

#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "game/core/animation/ScreenFade.h"

namespace MainGame::UI {

class SwitchText : public engine::Behaviour {
public:
    SwitchText() = default;
    SwitchText(engine::Text& text, engine::Localizer* localize, float duration, float fadeIn, float fadeOut)
        : _text(text), _localize(localize), _duration(duration), _fadeIn(fadeIn), _fadeOut(fadeOut) {}
    // A copy has the settings; it builds its own fade when it is created.
    SwitchText(const SwitchText& other)
        : engine::Behaviour(other),
          _text(other._text),
          _localize(other._localize),
          _duration(other._duration),
          _fadeIn(other._fadeIn),
          _fadeOut(other._fadeOut) {}
    HUSH_CLONABLE(SwitchText)
    void OnCloned(const engine::CloneMap& map) override;

    // Whether a localized text has words in the current language: an empty or unknown term has none.
    [[nodiscard]] static bool Resolves(const std::string& term) {
        return engine::Localization::Translate(term).has_value();
    }

    // Shows the term's words, fading in; a term without words fades the line out and leaves the old words
    // on it while they fade.
    void SetText(const std::string& term);
    // Fades the line out.
    void Disable();
    // Stops a running fade where it is; every call does nothing from now on.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    static void Describe(engine::Fields<SwitchText>& f) {
        f.Ref("_text", &SwitchText::_text)
            .Ref("_localize", &SwitchText::_localize)
            .Field("_duration", &SwitchText::_duration)
            .Field("_fadeIn", &SwitchText::_fadeIn)
            .Field("_fadeOut", &SwitchText::_fadeOut);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Text& Text() const;
    void FadeTo(float alpha);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Localizer> _localize;
    float _duration = 0.2f;
    float _fadeIn = 1;
    float _fadeOut = 0;
    std::unique_ptr<Animations::ScreenFade> _fade;  // made in Awake
    bool _isDisposed = false;
};

}  // namespace MainGame::UI
