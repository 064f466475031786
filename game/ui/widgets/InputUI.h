#pragma once
// The text-input form: an animation whose play holds the form open until it is stopped, skipped or its
// token is cancelled. Its apply button raises OnInput (the owner reads Text and decides); its back button
// stops it. The field's text lives in the form, shown through the optional `_inputField` text.
//
// Content ("type": "InputUI"): "_inputField" (a Text, optional).

#include <string>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::UI {

class InputUI final : public Animations::BaseAnimation {
public:
    static void Describe(engine::Fields<InputUI>& f) { f.Ref("_inputField", &InputUI::_inputField); }

    InputUI() = default;
    // The settings, not the text or an open play.
    InputUI(const InputUI& other) : BaseAnimation(other), _inputField(other._inputField) {}
    HUSH_CLONABLE(InputUI)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_inputField); }

    // The apply button.
    engine::Event<> OnInput;

    [[nodiscard]] const std::string& Text() const { return _text; }
    // What the player typed (the window's text entry, a script or a test).
    void SetText(std::string text);
    void Clear() { SetText({}); }

    void Apply() { OnInput.Invoke(); }
    void Return() { Stop(); }

    // A fresh source, then the wait until it is cancelled.
    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

protected:
    void Destroy() override;

private:
    engine::Ref<engine::Text> _inputField;
    std::string _text;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::UI
