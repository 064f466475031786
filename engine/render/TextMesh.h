#pragma once
// A text placed in the world (a sign's lettering, a billboard's caption). Headless nothing is drawn: the
// text is kept for a front end that draws and for tests. It shows while enabled on an object active in the
// hierarchy, so the game shows and hides it with its object.
//
// Content: "TextMesh" with "text" (empty when left out). Main thread only.

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class TextMesh final : public Behaviour {
public:
    HUSH_CLONABLE(TextMesh)

    static void Describe(Fields<TextMesh>& f) { f.Field("text", &TextMesh::_text); }

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    // True while it would be drawn: enabled on an active object.
    [[nodiscard]] bool isShown() const { return isActiveAndEnabled(); }

private:
    std::string _text;
};

}  // namespace engine
