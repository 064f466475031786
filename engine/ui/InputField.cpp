/*
 * Holds the typed text, cuts it to the character limit and mirrors it to the text component. Text
 * set through Set passes Limited before it is compared or stored, and Show runs before the event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/UiRevision.h"

namespace engine {

void InputField::OnCloned(const CloneMap& map) {
    map.Remap(_textComponent);
}

std::string InputField::Limited(std::string text) const {
    if (_characterLimit <= 0) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before
        // Tested only where a character starts, so a cut never splits one: at limit 2, "aéb" (4
        // bytes) keeps its first 3 bytes.
        if (characters == _characterLimit) {
            text.resize(i);
            break;
        }
        ++characters;
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Compared after the cut, so adding characters to the end of a full field changes and reports
    // nothing.
    if (text == _text) return;
    _text = std::move(text);
    UiRevision::Touch();
    Show();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    _text = Limited(std::move(_text));
    Show();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    Show();
}

void InputField::Show() {
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
}

}  // namespace engine
