#pragma once
// Drives the UI tree the way a player's pointer would, for tests and scripted runs. Elements are named by
// path ("HUD/Buttons/Crouch", UI::FindByPath). Each action hit-tests the element's centre with the pointer's
// own test (Canvas.h) and acts only when the pointer would reach it; otherwise it says why not, checked in
// this order:
//   NotFound         no object at the path
//   Inactive         the element is not active in the hierarchy
//   RaycasterOff     its canvas has no enabled raycaster (or it is under no canvas)
//   BlockedBy(path)  a canvas group above lets the pointer through (blocksRaycasts off)
//   NotInteractable  a canvas group above, or the element's selectable, takes no input
//   NoTarget         no enabled raycast-target graphic on the element or below it, or nothing hit there
//   CoveredBy(path)  something else is on top at the element's centre
// A hit on the element or on an object inside it is Clicked; the event goes to the nearest handler at or
// above the object hit.
//
// Describe lists what a given set of nodes shows (see the method), Dump the whole tree for golden tests.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Enums.h"
#include "engine/math/Types.h"

namespace engine {

class GameObject;
class SceneManager;

enum class UiOutcome {
    Clicked,
    NotFound,
    Inactive,
    NotInteractable,
    BlockedBy,
    RaycasterOff,
    NoTarget,
    CoveredBy
};
HUSH_ENUM_NAMES(UiOutcome, Clicked, NotFound, Inactive, NotInteractable, BlockedBy, RaycasterOff, NoTarget,
                CoveredBy)

struct UiResult {
    UiOutcome outcome = UiOutcome::Clicked;
    std::string detail;  // BlockedBy: the group's object path; CoveredBy: the covering object's path

    [[nodiscard]] bool ok() const { return outcome == UiOutcome::Clicked; }
    // "Clicked", "NotFound", "BlockedBy(HUD/Pause)", "CoveredBy(Popup/Panel)".
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const UiResult&, const UiResult&) = default;
};

class UiDriver {
public:
    explicit UiDriver(const SceneManager& scenes) : _scenes(scenes) {}

    // Pointer down, up and click on the element.
    UiResult Click(std::string_view path);
    UiResult PointerDown(std::string_view path);
    UiResult PointerUp(std::string_view path);
    // Presses the element, drags by `delta` screen pixels (begin, drag, end) and releases.
    UiResult Drag(std::string_view path, Vector2 delta);
    // Clicks the toggle at the path when it is not already `on`. The element must hold a Toggle (else
    // InvalidOperationException), as each of the following must hold its widget.
    UiResult SetToggle(std::string_view path, bool on);
    // Presses the slider and sets its value; with `release`, lets go (Release lets go later).
    UiResult DragSlider(std::string_view path, float value, bool release = true);
    UiResult Release(std::string_view path);
    // Chooses the dropdown's option; an index outside the options throws ArgumentOutOfRangeException.
    UiResult ChooseOption(std::string_view path, int index);
    // Replaces the input field's text with `text` and ends the edit.
    UiResult Type(std::string_view path, std::string text);

    // Whether the pointer would reach the element, without acting.
    [[nodiscard]] UiResult Check(std::string_view path) const;

    // The nodes under `root` (itself included) whose name is in `names` and that are shown, in tree order,
    // separated by spaces: `Name=3` for a Text on it showing a whole number, `Name="text"` for one showing
    // other text, `Name=sprite` for an Image on it with a sprite, else `Name`. Shown: active in the
    // hierarchy, effective alpha above 0, and, when it has graphics, an enabled one with alpha above 0.
    [[nodiscard]] static std::string Describe(const GameObject& root, const std::vector<std::string>& names);
    // One line per object of every loaded scene (the surviving one last), two spaces per depth: the name,
    // then what it shows and its state ("inactive", "alpha=0.5", "text=\"..\"", "sprite=..", "on"/"off",
    // "value=..", "option=..", "input=\"..\"", "not-interactable", "raycaster-off", "grayscale").
    [[nodiscard]] std::string Dump() const;
    [[nodiscard]] static std::string Dump(const GameObject& root);

private:
    // The element at the path and the result of the hit test at its centre; the object hit when Clicked.
    struct Aim {
        GameObject* element = nullptr;
        GameObject* hit = nullptr;
        Vector2 centre{0, 0};
        UiResult result;
    };
    [[nodiscard]] Aim Target(std::string_view path) const;
    template <class Widget>
    Widget& WidgetAt(const Aim& aim, const char* kind) const;

    const SceneManager& _scenes;
};

}  // namespace engine
