/*
 * Checks an input map for mistakes and supplies the element names its bindings are checked
 * against. Check gathers categories, action names and controller tags first, because each map is
 * then resolved against them. The first problem found throws a ContentException with the file and
 * the path of the member, so one call reports one problem. Name lists of built-in controllers are
 * built on first use and kept, while those of custom controllers and touch joysticks come from the
 * map data itself.
 */
#include "engine/input/InputMapping.h"

#include <cmath>
#include <set>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// Keeps the order EnumEntries yields. The lists built from this are promised in index order, so
// sorting them here would break that.
template <class E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<E>()) names.emplace_back(entry.name);
    return names;
}

// Numbered("Axis", 8) gives "Axis0" to "Axis7"; a count of 0 gives an empty list.
std::vector<std::string> Numbered(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(std::string(prefix) + std::to_string(i));
    return names;
}

// The comparison is exact, so "w" does not match the key name "W".
bool Contains(const std::vector<std::string>& names, std::string_view name) {
    for (const auto& n : names) {
        if (n == name) return true;
    }
    return false;
}

class Checker {
public:
    explicit Checker(std::string_view file) : _file(file) {}

    // Never returns, so code after a failed test can rely on the tested condition. With file
    // "input map" and where "actions[2].deadZone", the message starts "input map:
    // $.actions[2].deadZone: ".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw ContentException(Format("{0}: $.{1}: {2}", _file, where, problem));
    }

    // A list of names that must be non-empty and distinct.
    void Names(const std::vector<std::string>& names, const std::string& where, std::string_view what) const {
        // The views point into `names`, which must stay unchanged while the set lives.
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string at = Format("{0}[{1}]", where, i);
            if (names[i].empty()) Fail(at, Format("a {0} needs a name", what));
            // The later duplicate is the one reported: ["Default", "Spin", "Default"] under
            // "categories" fails at categories[2].
            if (!seen.insert(names[i]).second)
                Fail(at, Format("{0} \"{1}\" is listed twice", what, names[i]));
        }
    }

private:
    std::string _file;
};

}  // namespace

const std::vector<std::string>& KeyboardButtonNames() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid between calls.
    static const auto names = NamesOf<KeyCode>();
    return names;
}
const std::vector<std::string>& MouseAxisNames() {
    static const auto names = NamesOf<MouseAxis>();
    return names;
}
const std::vector<std::string>& MouseButtonNames() {
    static const auto names = NamesOf<MouseButton>();
    return names;
}
const std::vector<std::string>& JoystickAxisNames() {
    static const auto names = Numbered("Axis", kJoystickAxisCount);
    return names;
}
const std::vector<std::string>& JoystickButtonNames() {
    static const auto names = Numbered("Button", kJoystickButtonCount);
    return names;
}

// Stick i gets axes 2i and 2i + 1: for sticks ["Move", "Look"], "Look.X" is axis 2 and "Look.Y"
// axis 3. Returned by value because the names depend on the data passed in.
std::vector<std::string> TouchJoystickAxisNames(const TouchJoystickData& data) {
    std::vector<std::string> names;
    for (const auto& stick : data.sticks) {
        names.push_back(stick + ".X");
        names.push_back(stick + ".Y");
    }
    return names;
}

// A mapping with every list empty passes, since each test runs per entry.
void InputMapping::Check(std::string_view file) const {
    const Checker check(file);
    check.Names(categories, "categories", "category");

    std::vector<std::string> actionNames;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto& action = actions[i];
        const std::string at = Format("actions[{0}]", i);
        actionNames.push_back(action.name);
        // Written as a negated range so that NaN, for which both comparisons are false, fails too.
        // 0 passes and 1 does not.
        if (!(action.deadZone >= 0 && action.deadZone < 1)) {
            check.Fail(at + ".deadZone", "must be at least 0 and below 1");
        }
        // Zero and negative sensitivities pass; only infinities and NaN are refused.
        if (!std::isfinite(action.sensitivity)) check.Fail(at + ".sensitivity", "must be a finite number");
    }
    check.Names(actionNames, "actions", "action");

    // Custom controllers and touch joysticks share one set of tags.
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < customControllers.size(); ++i) {
        const auto& custom = customControllers[i];
        const std::string at = Format("customControllers[{0}]", i);
        if (custom.tag.empty()) check.Fail(at + ".tag", "a custom controller needs a tag");
        if (Contains(tags, custom.tag))
            check.Fail(at + ".tag", Format("tag \"{0}\" is used twice", custom.tag));
        tags.push_back(custom.tag);
        check.Names(custom.axes, at + ".axes", "axis");
        check.Names(custom.buttons, at + ".buttons", "button");
    }
    for (std::size_t i = 0; i < touchJoysticks.size(); ++i) {
        const auto& touch = touchJoysticks[i];
        const std::string at = Format("touchJoysticks[{0}]", i);
        if (touch.tag.empty()) check.Fail(at + ".tag", "a touch joystick needs a tag");
        if (Contains(tags, touch.tag))
            check.Fail(at + ".tag", Format("tag \"{0}\" is used twice", touch.tag));
        tags.push_back(touch.tag);
        // Checking the stick names is enough for the axes: distinct sticks give distinct names
        // once ".X" and ".Y" are appended.
        check.Names(touch.sticks, at + ".sticks", "stick");
        check.Names(touch.buttons, at + ".buttons", "button");
    }

    for (std::size_t i = 0; i < maps.size(); ++i) {
        const auto& map = maps[i];
        const std::string at = Format("maps[{0}]", i);
        if (!Contains(categories, map.category)) {
            check.Fail(at + ".category", Format("no category \"{0}\" in \"categories\"", map.category));
        }
        // Start empty for each map. A keyboard leaves `axes` empty, so none of its bindings can
        // count as an axis below.
        std::vector<std::string> axes;
        std::vector<std::string> buttons;
        switch (map.controller) {
            case ControllerType::Keyboard:
                buttons = KeyboardButtonNames();
                break;
            case ControllerType::Mouse:
                axes = MouseAxisNames();
                buttons = MouseButtonNames();
                break;
            // The names come from the fixed counts, not from connected devices, so "Axis8" is
            // refused whatever is plugged in.
            case ControllerType::Joystick:
                axes = JoystickAxisNames();
                buttons = JoystickButtonNames();
                break;
            case ControllerType::Custom: {
                bool found = false;
                for (const auto& custom : customControllers) {
                    // Tags were proved unique across both lists above, so at most one entry in
                    // these two loops matches and nothing overwrites its names.
                    if (custom.tag != map.tag) continue;
                    found = true;
                    axes = custom.axes;
                    buttons = custom.buttons;
                }
                for (const auto& touch : touchJoysticks) {
                    if (touch.tag != map.tag) continue;
                    found = true;
                    axes = TouchJoystickAxisNames(touch);
                    buttons = touch.buttons;
                }
                // A Custom map without a tag ends here as well, because no controller can have an
                // empty one.
                if (!found) check.Fail(at + ".tag", Format("no custom controller with tag \"{0}\"", map.tag));
                break;
            }
        }
        if (map.controller != ControllerType::Custom && !map.tag.empty()) {
            check.Fail(at + ".tag", "only a map of a custom controller has a tag");
        }
        for (std::size_t b = 0; b < map.bindings.size(); ++b) {
            const auto& binding = map.bindings[b];
            const std::string bindingAt = Format("{0}.bindings[{1}]", at, b);
            if (!Contains(actionNames, binding.action)) {
                check.Fail(bindingAt + ".action", Format("no action \"{0}\"", binding.action));
            }
            const bool isAxis = Contains(axes, binding.element);
            if (!isAxis && !Contains(buttons, binding.element)) {
                check.Fail(bindingAt + ".element",
                           Format("{0} has no element \"{1}\"", EnumName(map.controller), binding.element));
            }
            // A button needs a contribution to pick its direction, but an axis value already
            // carries a sign. So "S" on a keyboard may be Negative, while "Move.Y" of a touch
            // joystick may not.
            if (isAxis && binding.contribution == AxisContribution::Negative) {
                check.Fail(bindingAt + ".contribution", "an axis drives both directions: use \"invert\"");
            }
        }
    }
}

// These strings are what an asset's "type" member holds, so renaming one means changing the assets
// too.
void RegisterInputContent() {
    Content::RegisterAsset<InputMapping>("InputMapping");
    Content::RegisterAsset<InputScript>("InputScript");
}

}  // namespace engine
