#pragma once
// A text field the player types into. onValueChanged reports each change of the text, onEndEdit the text
// when the player finishes editing (Submit). The text is shown on the text component, when there is one.
// A character limit above 0 cuts longer text at that many characters (code points of UTF-8).
//
// Content ("type": "InputField"): "interactable" (true), "text" (""), "characterLimit" (0), "textComponent"
// (a ref to a Text).

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
public:
    InputField() = default;
    // A copy has the text and settings, not the subscribers.
    InputField(const InputField& other)
        : Selectable(other),
          _text(other._text),
          _characterLimit(other._characterLimit),
          _textComponent(other._textComponent) {}
    HUSH_CLONABLE(InputField)
    void OnCloned(const CloneMap& map) override;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    [[nodiscard]] int characterLimit() const { return _characterLimit; }
    // Below 0 counts as 0; the text is cut to a new limit without a report.
    void SetCharacterLimit(int limit);
    [[nodiscard]] Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);

    // The player finished editing: onEndEdit with the text.
    void Submit() { onEndEdit.Invoke(_text); }

    static void Describe(Fields<InputField>& f) {
        f.Base<Selectable>()
            .Field("text", &InputField::_text)
            .Field("characterLimit", &InputField::_characterLimit)
            .Ref("textComponent", &InputField::_textComponent);
    }

protected:
    void Start() override { Show(); }

private:
    void Set(std::string text, bool notify);
    [[nodiscard]] std::string Limited(std::string text) const;
    void Show();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
};

}  // namespace engine
