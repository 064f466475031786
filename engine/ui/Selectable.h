#pragma once
// The base of the widgets a player works: buttons, toggles, sliders, dropdowns, input fields. A selectable
// that is not interactable takes no pointer hits and ignores the pointer; a canvas group above it that takes
// no input makes it so too.
//
// Content: "interactable" (true), on every selectable.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class Selectable : public Behaviour {
public:
    Selectable() = default;
    HUSH_CLONABLE(Selectable)

    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { UiRevision::Set(_interactable, interactable); }
    // Its own flag and every canvas group that counts for its object.
    [[nodiscard]] bool IsInteractable() const;

    static void Describe(Fields<Selectable>& f) { f.Field("interactable", &Selectable::_interactable); }

private:
    bool _interactable = true;
};

}  // namespace engine
