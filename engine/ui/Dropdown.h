#pragma once
// A dropdown: a list of option texts of which one, by index, is chosen. The chosen option's text is shown
// by the caption (a Text, when there is one). onValueChanged reports each change of the index, never a set
// to the same index; a value is kept inside the options as it is set.
//
// Content ("type": "Dropdown"): "options" (["Low", "High"]), "value" (0), "captionText" (a ref to a Text).

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown : public Selectable {
public:
    Dropdown() = default;
    // A copy has the options, value and caption, not the subscribers.
    Dropdown(const Dropdown& other)
        : Selectable(other),
          _options(other._options),
          _value(other._value),
          _captionText(other._captionText) {}
    HUSH_CLONABLE(Dropdown)
    void OnCloned(const CloneMap& map) override;

    // Raised with the new index after it changed.
    Event<int> onValueChanged;

    [[nodiscard]] const std::vector<std::string>& options() const { return _options; }
    // Replaces the option texts (a localizer translating them, say); the index is kept inside the new list
    // without a report, and the caption is refreshed.
    void SetOptions(std::vector<std::string> options);

    // The chosen index; 0 while there are no options. Content may hold one outside: it reads as clamped.
    [[nodiscard]] int value() const;
    // Both clamp into the options and refresh the caption; with no options they do nothing.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    // Shows the chosen option's text on the caption (empty without options).
    void RefreshShownValue();
    [[nodiscard]] Text* captionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* caption);

    static void Describe(Fields<Dropdown>& f) {
        f.Base<Selectable>()
            .Field("options", &Dropdown::_options)
            .Field("value", &Dropdown::_value)
            .Ref("captionText", &Dropdown::_captionText);
    }

protected:
    void Start() override { RefreshShownValue(); }

private:
    [[nodiscard]] int Clamped(int value) const;
    void Set(int value, bool notify);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
};

}  // namespace engine
