/*
 * Finds a UI element by path, tests whether a pointer at its centre would reach it, and then sends
 * it events or works its widget. Target makes that decision for Check and for the actions, which
 * carry on from the Aim it returns. The pointer actions send events upwards from the object hit,
 * while the widget actions call the component on the element directly. No aim is kept between
 * calls, so each action tests the tree as it then stands. Describe and Dump do not aim: they walk
 * the tree parent first and append to one shared string.
 */
#include "engine/ui/UiDriver.h"

#include <charconv>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEffect.h"

namespace engine {
namespace {

// The nearest enabled group at or above `object` that counts for it and fails `test`.
template <class Test>
const CanvasGroup* FailingGroup(const GameObject& object, Test test) {
    // Disabled groups are skipped entirely, so one neither fails the test nor cuts off the groups
    // above it through ignoreParentGroups.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool last = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!test(*group)) return group;
            last = last || group->ignoreParentGroups();
        }
        // Checked only after the whole inner loop, so a second group on the same object is still
        // tested when the first one ignores its parents.
        if (last) break;
    }
    return nullptr;
}

// The selectable that takes the element's events: on the element or the nearest above with one.
const Selectable* OwningSelectable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // A disabled selectable is returned too, and it hides any selectable further up; the
        // caller has to look at enabled() itself.
        if (const auto* selectable = t->gameObject().GetComponent<Selectable>()) return selectable;
    }
    return nullptr;
}

// Searches depth-first and stops at the first match. Inactive branches are cut off, but alpha,
// size and position are not looked at: whether such a graphic is really hit is left to the raycast
// in Target.
bool AnyTargetGraphic(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled() && graphic->raycastTarget()) return true;
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (AnyTargetGraphic(t.GetChild(i).gameObject())) return true;
    }
    return false;
}

bool IsWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Both halves are needed: "3.5" parses as 3 but stops at the dot, so ptr is not at the end,
    // and a number too large for long long sets an error. "-12" passes; "+3" and " 3" fail, as
    // from_chars accepts neither a plus sign nor leading spaces.
    return error == std::errc() && ptr == end;
}

bool Shown(const GameObject& object) {
    if (!object.activeInHierarchy() || CanvasGroup::EffectiveAlpha(object) <= 0) return false;
    bool anyGraphic = false;
    bool anyVisible = false;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        // Set for disabled graphics as well, so an object whose graphics are all disabled is not
        // shown, while a plain container without graphics is.
        anyGraphic = true;
        anyVisible = anyVisible || (graphic->enabled() && graphic->alpha() > 0);
    }
    return !anyGraphic || anyVisible;
}

void DescribeInto(const GameObject& object, const std::vector<std::string>& names, std::string& out) {
    // Prunes the whole branch. A root that is active itself but sits under an inactive parent gets
    // past this, and Shown then rejects its nodes through activeInHierarchy.
    if (!object.activeSelf()) return;
    bool named = false;
    for (const auto& name : names) named = named || name == object.name();
    if (named && Shown(object)) {
        // The string is shared by the whole recursion, so testing it for emptiness puts a space
        // between entries and none before the first.
        if (!out.empty()) out += ' ';
        out += object.name();
        const auto* text = object.GetComponent<Text>();
        const auto* image = object.GetComponent<Image>();
        // Text wins over Image, but a disabled or empty Text falls through, so the sprite name can
        // still be given. A text of 12 on a node Score gives Score=12, and 12/20 gives
        // Score="12/20".
        if (text && text->enabled() && !text->text().empty()) {
            out += IsWholeNumber(text->text()) ? "=" + text->text() : "=\"" + text->text() + "\"";
        } else if (image && image->enabled() && !image->sprite().name.empty()) {
            out += "=" + image->sprite().name;
        }
    }
    // The children are visited even when this node is unnamed or not shown; only an inactive node
    // ends the walk.
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) DescribeInto(t.GetChild(i).gameObject(), names, out);
}

// Writes one line for the object and then recurses. Unlike DescribeInto it goes on into inactive
// objects, so the dump covers the full tree.
void DumpInto(const GameObject& object, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object.name();
    if (!object.activeSelf()) out += " inactive";
    const float alpha = CanvasGroup::EffectiveAlpha(object);
    if (alpha < 1) out += Format(" alpha={0}", alpha);
    // Each component takes the first branch that fits, and its text is added in the order the
    // components are visited. The branches that return skip the common suffixes after the chain.
    object.ForEachComponent<const Component>([&](const Component& component) {
        // A component that is not a Behaviour has no enabled flag, so it is never marked as
        // disabled.
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        const bool disabled = behaviour && !behaviour->enabled();
        if (const auto* text = dynamic_cast<const Text*>(&component)) {
            out += Format(" text=\"{0}\"", text->text());
        } else if (const auto* image = dynamic_cast<const Image*>(&component)) {
            if (!image->sprite().name.empty())
                out += " sprite=" + image->sprite().name;
            else
                out += " image";
        } else if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
            out += toggle->isOn() ? " on" : " off";
        } else if (const auto* slider = dynamic_cast<const Slider*>(&component)) {
            out += Format(" value={0}", slider->value());
        } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(&component)) {
            out += Format(" option={0}", dropdown->value());
        } else if (const auto* input = dynamic_cast<const InputField*>(&component)) {
            out += Format(" input=\"{0}\"", input->text());
        } else if (const auto* effect = dynamic_cast<const UiEffect*>(&component)) {
            if (effect->effectMode() == UiEffectMode::Grayscale) out += " grayscale";
        } else if (const auto* raycaster = dynamic_cast<const GraphicRaycaster*>(&component)) {
            if (!raycaster->enabled()) out += " raycaster-off";
            // Returns early because a disabled raycaster already has its own word and should not
            // also get "(disabled)".
            return;
        } else {
            return;  // the rest show nothing of their own
        }
        if (disabled) out += "(disabled)";
        if (const auto* selectable = dynamic_cast<const Selectable*>(&component);
            selectable && !selectable->interactable()) {
            out += " not-interactable";
        }
    });
    // The chain above has no branch for Button, so its state is added here, after the components.
    if (const auto* button = object.GetComponent<Button>(); button && !button->interactable()) {
        out += " not-interactable";
    }
    out += '\n';
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) DumpInto(t.GetChild(i).gameObject(), depth + 1, out);
}

}  // namespace

std::string UiResult::ToString() const {
    std::string text(EnumName(outcome));
    if (!detail.empty()) text += "(" + detail + ")";
    return text;
}

// Runs the checks in order and returns at the first that fails. The element stays set in the Aim
// even then, which lets the widget actions look for their component before they report the
// failure; hit is set only for Clicked.
UiDriver::Aim UiDriver::Target(std::string_view path) const {
    Aim aim;
    aim.element = UI::FindByPath(_scenes, path);
    if (!aim.element) {
        aim.result = {UiOutcome::NotFound, {}};
        return aim;
    }
    const GameObject& element = *aim.element;
    if (!element.activeInHierarchy()) {
        aim.result = {UiOutcome::Inactive, {}};
        return aim;
    }
    if (!UI::RaycasterOn(element)) {
        aim.result = {UiOutcome::RaycasterOff, {}};
        return aim;
    }
    if (const CanvasGroup* group =
            FailingGroup(element, [](const CanvasGroup& g) { return g.blocksRaycasts(); })) {
        aim.result = {UiOutcome::BlockedBy, UI::PathOf(group->gameObject())};
        return aim;
    }
    // The selectable may sit above the element, as when the path names a label inside a button. A
    // disabled one does not count as refusing input, whatever its interactable flag says.
    const Selectable* selectable = OwningSelectable(element);
    if (FailingGroup(element, [](const CanvasGroup& g) { return g.interactable(); }) ||
        (selectable && selectable->enabled() && !selectable->interactable())) {
        aim.result = {UiOutcome::NotInteractable, {}};
        return aim;
    }
    if (!AnyTargetGraphic(element)) {
        aim.result = {UiOutcome::NoTarget, {}};
        return aim;
    }
    aim.centre = UI::ScreenCentre(element);
    // The raycast covers all the scenes, not just this element, which is how something lying on
    // top is found.
    GameObject* hit = UI::Raycast(_scenes, aim.centre);
    if (!hit) {
        aim.result = {UiOutcome::NoTarget, {}};
        return aim;
    }
    // The test runs one way only: for HUD/Crouch a hit on HUD/Crouch/Icon passes, but a hit on HUD
    // itself is reported as CoveredBy(HUD).
    if (!hit->transform().IsChildOf(element.transform())) {
        aim.result = {UiOutcome::CoveredBy, UI::PathOf(*hit)};
        return aim;
    }
    aim.hit = hit;
    aim.result = {UiOutcome::Clicked, {}};
    return aim;
}

UiResult UiDriver::Check(std::string_view path) const {
    return Target(path).result;
}

// Success is reported as Clicked although only the down event is sent.
UiResult UiDriver::PointerDown(std::string_view path) {
    const Aim aim = Target(path);
    if (!aim.result.ok()) return aim.result;
    const PointerEventData data{aim.centre, aim.centre, {0, 0}, UI::EventCamera(*aim.hit)};
    UI::SendUpwards<IPointerDownHandler>(*aim.hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    return aim.result;
}

// Aims again rather than reusing an earlier PointerDown, so it sends nothing if the element has
// been covered or deactivated in the meantime.
UiResult UiDriver::PointerUp(std::string_view path) {
    const Aim aim = Target(path);
    if (!aim.result.ok()) return aim.result;
    const PointerEventData data{aim.centre, aim.centre, {0, 0}, UI::EventCamera(*aim.hit)};
    UI::SendUpwards<IPointerUpHandler>(*aim.hit, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    return aim.result;
}

// One hit test serves all three events, so what the down handler changes does not redirect the up
// or the click. Each event climbs on its own and may end at a different object.
UiResult UiDriver::Click(std::string_view path) {
    const Aim aim = Target(path);
    if (!aim.result.ok()) return aim.result;
    const PointerEventData data{aim.centre, aim.centre, {0, 0}, UI::EventCamera(*aim.hit)};
    GameObject& hit = *aim.hit;
    UI::SendUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    UI::SendUpwards<IPointerUpHandler>(hit, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    UI::SendUpwards<IPointerClickHandler>(hit, [](IPointerClickHandler& h) { h.OnPointerClick(); });
    return aim.result;
}

UiResult UiDriver::Drag(std::string_view path, Vector2 delta) {
    const Aim aim = Target(path);
    if (!aim.result.ok()) return aim.result;
    GameObject& hit = *aim.hit;
    // With the centre at (100, 50) and a delta of (30, 0), press is at (100, 50), moved is at
    // (130, 50) with delta (30, 0), and ended is at (130, 50) with no delta. All three keep (100,
    // 50) as the press position.
    const PointerEventData press{aim.centre, aim.centre, {0, 0}, UI::EventCamera(hit)};
    const PointerEventData moved{aim.centre + delta, aim.centre, delta, press.pressEventCamera};
    const PointerEventData ended{aim.centre + delta, aim.centre, {0, 0}, press.pressEventCamera};
    UI::SendUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(press); });
    // The whole drag is a single move without a threshold. Each event starts from the object first
    // hit, even if the end point lies outside it, and no click follows.
    UI::SendUpwards<IBeginDragHandler>(hit, [&](IBeginDragHandler& h) { h.OnBeginDrag(press); });
    UI::SendUpwards<IDragHandler>(hit, [&](IDragHandler& h) { h.OnDrag(moved); });
    UI::SendUpwards<IEndDragHandler>(hit, [&](IEndDragHandler& h) { h.OnEndDrag(ended); });
    UI::SendUpwards<IPointerUpHandler>(hit, [&](IPointerUpHandler& h) { h.OnPointerUp(ended); });
    return aim.result;
}

// Looks on the element itself, not above or below it. The aim must have an element, so callers
// return on NotFound first; kind is used only in the message.
template <class Widget>
Widget& UiDriver::WidgetAt(const Aim& aim, const char* kind) const {
    auto* widget = aim.element->GetComponent<Widget>();
    if (!widget) {
        throw InvalidOperationException(Format("{0} has no {1}", UI::PathOf(*aim.element), kind));
    }
    return *widget;
}

UiResult UiDriver::SetToggle(std::string_view path, bool on) {
    const Aim aim = Target(path);
    if (!aim.element) return aim.result;
    // The widget is looked up before the result is tested, so a path to the wrong kind of element
    // throws even while that element is inactive or covered.
    Toggle& toggle = WidgetAt<Toggle>(aim, "Toggle");
    if (!aim.result.ok()) return aim.result;
    // A toggle already in the wanted state gets no click, yet the result is still Clicked.
    if (toggle.isOn() != on) toggle.OnPointerClick();
    return aim.result;
}

UiResult UiDriver::DragSlider(std::string_view path, float value, bool release) {
    const Aim aim = Target(path);
    if (!aim.element) return aim.result;
    Slider& slider = WidgetAt<Slider>(aim, "Slider");
    if (!aim.result.ok()) return aim.result;
    // The value is set between down and up, as in a real drag. Without release the slider stays
    // pressed until Release is called.
    slider.PointerDown();
    slider.SetValue(value);
    if (release) slider.PointerUp();
    return aim.result;
}

UiResult UiDriver::Release(std::string_view path) {
    const Aim aim = Target(path);
    if (!aim.element) return aim.result;
    // A release needs no hit: the pointer lets go wherever it is.
    WidgetAt<Slider>(aim, "Slider").PointerUp();
    // A default result is Clicked, so a slider that is covered or inactive still reports success;
    // NotFound is the only failure returned.
    return {};
}

UiResult UiDriver::ChooseOption(std::string_view path, int index) {
    const Aim aim = Target(path);
    if (!aim.element) return aim.result;
    Dropdown& dropdown = WidgetAt<Dropdown>(aim, "Dropdown");
    if (!aim.result.ok()) return aim.result;
    const int count = static_cast<int>(dropdown.options().size());
    // With three options 0 to 2 are accepted, while -1 and 3 throw. An unreachable dropdown has
    // already returned its result, so its index is not checked.
    if (index < 0 || index >= count) {
        throw ArgumentOutOfRangeException(
            Format("{0}: option {1} of {2}", UI::PathOf(*aim.element), index, count));
    }
    dropdown.SetValue(index);
    return aim.result;
}

UiResult UiDriver::Type(std::string_view path, std::string text) {
    const Aim aim = Target(path);
    if (!aim.element) return aim.result;
    InputField& field = WidgetAt<InputField>(aim, "InputField");
    if (!aim.result.ok()) return aim.result;
    // The text is set in one go, not key by key, and Submit has to come second to end the edit
    // with the new text.
    field.SetText(std::move(text));
    field.Submit();
    return aim.result;
}

std::string UiDriver::Describe(const GameObject& root, const std::vector<std::string>& names) {
    std::string out;
    DescribeInto(root, names, out);
    return out;
}

std::string UiDriver::Dump(const GameObject& root) {
    std::string out;
    DumpInto(root, 0, out);
    return out;
}

std::string UiDriver::Dump() const {
    std::string out;
    auto dumpScene = [&](const Scene& scene) {
        for (int i = 0; i < scene.rootCount(); ++i) DumpInto(scene.GetRootAt(i), 0, out);
    };
    for (int i = 0; i < _scenes.sceneCount(); ++i) dumpScene(_scenes.GetSceneAt(i));
    // The surviving scene is not among those counted by sceneCount, so it needs its own call.
    dumpScene(_scenes.DontDestroyOnLoadScene());
    return out;
}

}  // namespace engine
