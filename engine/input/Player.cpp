/*
 * Turns controller input into per-action state once per update, then calls the handlers whose
 * events that change of state causes. Configure has to run first: it resolves the names in an
 * InputMapping to indices and keeps pointers into that mapping, which must stay alive and in place
 * while the player uses it. Update gathers the bindings of the enabled maps into one Sum per
 * action, derives each new ActionState from it and runs handlers last. The getters only look up
 * that stored state by name, so they read no controller themselves.
 */
#include "engine/input/Player.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Controller.h"
#include "engine/input/InputManager.h"

namespace engine {
namespace {

// The dead zone cut off, the rest stretched back to reach 1 at 1, then scaled.
float Process(float raw, float deadZone, float sensitivity) {
    // With dead zone 0.2 and sensitivity 2, a raw -0.6 stretches to (0.6 - 0.2) / 0.8 = 0.5, gets
    // its sign back and ends as -1.
    const float magnitude = std::fabs(raw);
    // With a dead zone of 1, raw values from -1 to 1 all return here, before the division by zero
    // below.
    if (magnitude <= deadZone) return 0.0f;
    const float stretched = (magnitude - deadZone) / (1.0f - deadZone);
    return std::copysign(stretched, raw) * sensitivity;
}

}  // namespace

// --- ControllerMaps -------------------------------------------------------------------------------------

void ControllerMaps::SetAllMapsEnabled(bool enabled) {
    for (auto& map : _maps) map.SetEnabled(enabled);
}

void ControllerMaps::SetMapsEnabled(bool enabled, std::string_view category) {
    const InputMapping* mapping = _player._mapping;
    if (mapping) {
        for (std::size_t i = 0; i < mapping->categories.size(); ++i) {
            // A category's id is its position in the mapping's list, so the first match hands over
            // to the overload that takes an id.
            if (mapping->categories[i] == category) return SetMapsEnabled(enabled, static_cast<int>(i));
        }
    }
    Log::Warning(Format("No controller map category \"{0}\"", category));
}

void ControllerMaps::SetMapsEnabled(bool enabled, int categoryId) {
    const InputMapping* mapping = _player._mapping;
    // Before Configure there is no mapping, so any id ends in the warning.
    if (!mapping || categoryId < 0 || categoryId >= static_cast<int>(mapping->categories.size())) {
        Log::Warning(Format("No controller map category {0}", categoryId));
        return;
    }
    for (auto& map : _maps) {
        if (map.categoryId() == categoryId) map.SetEnabled(enabled);
    }
}

// Compares names rather than ids, so an unknown category is simply false, with no warning.
bool ControllerMaps::AnyEnabled(std::string_view category) const {
    for (const auto& map : _maps) {
        if (map.enabled() && map.category() == category) return true;
    }
    return false;
}

// --- PlayerControllers ----------------------------------------------------------------------------------

Controller& PlayerControllers::keyboard() const {
    return _player._manager.keyboard();
}
Controller& PlayerControllers::mouse() const {
    return _player._manager.mouse();
}

// The vector is a fresh copy, but the pointers are borrowed: the manager's smart pointers still
// own the joysticks.
std::vector<Controller*> PlayerControllers::joysticks() const {
    std::vector<Controller*> found;
    for (const auto& joystick : _player._manager.joysticks()) found.push_back(joystick.get());
    return found;
}

CustomController* PlayerControllers::GetControllerWithTag(std::string_view tag) const {
    return _player._manager.FindCustomController(tag);
}

TouchJoystick* PlayerControllers::GetTouchJoystick(std::string_view tag) const {
    // Null both when no controller has the tag and when the one found is not a TouchJoystick.
    return dynamic_cast<TouchJoystick*>(GetControllerWithTag(tag));
}

// --- Player ---------------------------------------------------------------------------------------------

Player::Player(InputManager& manager, int id) : _manager(manager), _id(id), _controllers(*this) {}

// Can run again for another mapping: action states and maps are rebuilt from nothing, while
// handlers stay and are resolved anew. Since the old state is dropped, a button held across the
// call counts as just pressed in the next update.
void Player::Configure(const InputMapping& mapping) {
    _mapping = &mapping;
    _actionIndex.clear();
    for (std::size_t i = 0; i < mapping.actions.size(); ++i) {
        // emplace keeps an existing entry, so of two actions with the same name the first one is
        // found.
        _actionIndex.emplace(mapping.actions[i].name, static_cast<int>(i));
    }
    _actions.assign(mapping.actions.size(), ActionState{});

    auto& maps = _controllers._maps._maps;
    maps.clear();
    for (const auto& data : mapping.maps) {
        ControllerMap map;
        map._data = &data;
        map._enabled = data.enabled;
        for (std::size_t i = 0; i < mapping.categories.size(); ++i) {
            if (mapping.categories[i] == data.category) map._categoryId = static_cast<int>(i);
        }
        // A joystick map is bound to no single controller, so its element names are looked up in
        // the shared joystick lists and the resulting indices serve for every joystick.
        const std::vector<std::string>* axes = &JoystickAxisNames();
        const std::vector<std::string>* buttons = &JoystickButtonNames();
        switch (data.controller) {
            case ControllerType::Keyboard:
                map._controller = &_manager.keyboard();
                break;
            case ControllerType::Mouse:
                map._controller = &_manager.mouse();
                break;
            case ControllerType::Joystick:
                break;
            case ControllerType::Custom:
                map._controller = _manager.FindCustomController(data.tag);
                break;
        }
        if (map._controller) {
            axes = &map._controller->AxisNames();
            buttons = &map._controller->ButtonNames();
        }
        // InputMapping::Check has seen that every action and element exists.
        for (const auto& binding : data.bindings) {
            ControllerMap::Binding resolved{ActionIndex(binding.action), false, -1,
                                            binding.contribution == AxisContribution::Negative,
                                            binding.invert};
            // Axis names are searched first, and a hit stops the button loop from running: a name
            // in both lists means the axis.
            for (std::size_t i = 0; i < axes->size(); ++i) {
                if ((*axes)[i] == binding.element) {
                    resolved.axis = true;
                    resolved.element = static_cast<int>(i);
                }
            }
            for (std::size_t i = 0; i < buttons->size() && !resolved.axis; ++i) {
                if ((*buttons)[i] == binding.element) resolved.element = static_cast<int>(i);
            }
            // Only fully resolved bindings are kept, which lets Update index its sums by
            // binding.action without a check.
            if (resolved.action >= 0 && resolved.element >= 0) map._bindings.push_back(resolved);
        }
        maps.push_back(std::move(map));
    }

    // Indices from an earlier mapping may now mean other actions, and handlers added before the
    // first mapping still have -1, so each is looked up again by its stored name.
    for (auto& entry : _handlers) {
        entry.actionIndex = ActionIndex(entry.action);
        if (entry.actionIndex < 0) Log::Error(Format("Input action \"{0}\" does not exist", entry.action));
    }
}

int Player::ActionIndex(std::string_view action) const {
    // The map's transparent comparison (std::less<>) finds a string_view without building a
    // string.
    const auto found = _actionIndex.find(action);
    return found == _actionIndex.end() ? -1 : found->second;
}

// The pointer goes into _actions, which Configure refills, so it is for immediate use only.
const Player::ActionState* Player::Find(std::string_view action) const {
    const int index = ActionIndex(action);
    if (index >= 0) return &_actions[static_cast<std::size_t>(index)];
    // insert reports true only for a name not yet in the set, which keeps an action polled every
    // frame from flooding the log.
    if (_reportedUnknown.insert(std::string(action)).second) {
        Log::Error(Format("Input action \"{0}\" does not exist", action));
    }
    return nullptr;
}

bool Player::GetButton(std::string_view action) const {
    const auto* state = Find(action);
    return state && state->positive;
}
bool Player::GetButtonDown(std::string_view action) const {
    const auto* state = Find(action);
    return state && Happened(*state, InputActionEventType::ButtonJustPressed);
}
bool Player::GetButtonUp(std::string_view action) const {
    const auto* state = Find(action);
    return state && Happened(*state, InputActionEventType::ButtonJustReleased);
}
bool Player::GetNegativeButton(std::string_view action) const {
    const auto* state = Find(action);
    return state && state->negative;
}
bool Player::GetNegativeButtonDown(std::string_view action) const {
    const auto* state = Find(action);
    return state && Happened(*state, InputActionEventType::NegativeButtonJustPressed);
}
bool Player::GetNegativeButtonUp(std::string_view action) const {
    const auto* state = Find(action);
    return state && Happened(*state, InputActionEventType::NegativeButtonJustReleased);
}
float Player::GetAxis(std::string_view action) const {
    const auto* state = Find(action);
    return state ? state->value : 0.0f;
}
float Player::GetAxisRaw(std::string_view action) const {
    const auto* state = Find(action);
    return state ? state->raw : 0.0f;
}

// Compares the last two updates, so an event is true for exactly the update in which the direction
// changed.
bool Player::Happened(const ActionState& state, InputActionEventType type) const {
    switch (type) {
        case InputActionEventType::ButtonJustPressed:
            return state.positive && !state.previousPositive;
        case InputActionEventType::ButtonJustReleased:
            return !state.positive && state.previousPositive;
        case InputActionEventType::NegativeButtonJustPressed:
            return state.negative && !state.previousNegative;
        case InputActionEventType::NegativeButtonJustReleased:
            return !state.negative && state.previousNegative;
    }
    return false;
}

EventToken Player::AddInputEventDelegate(Handler handler, InputActionEventType type,
                                         std::string_view action) {
    const int index = ActionIndex(action);
    // Without a mapping the name cannot be judged yet; Configure resolves it later and reports it
    // then if it is unknown.
    if (index < 0 && _mapping) Log::Error(Format("Input action \"{0}\" does not exist", action));
    const EventToken token{_nextHandlerId++};
    // The function and the live flag are shared, so the copies Update makes of an entry are cheap
    // and see a removal made through the original.
    _handlers.push_back(HandlerEntry{token.id, type, std::string(action), index,
                                     std::make_shared<Handler>(std::move(handler)),
                                     std::make_shared<bool>(true)});
    return token;
}

void Player::RemoveInputEventDelegate(EventToken token) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
        if (it->id != token.id) continue;
        *it->live = false;
        // Erasing alone would not stop a copy in Update's running snapshot; the cleared live flag
        // does.
        _handlers.erase(it);
        return;
    }
}

void Player::RemoveAllInputEventDelegates() {
    for (auto& entry : _handlers) *entry.live = false;
    _handlers.clear();
}

void Player::Update() {
    if (!_mapping) return;
    std::vector<Sum>& sums = _sums;
    // Every sum starts from zero, so input that is no longer present releases its action. The
    // member vector keeps its memory between updates.
    sums.assign(_actions.size(), Sum{});
    auto analog = [&](int action, float value) {
        Sum& sum = sums[static_cast<std::size_t>(action)];
        const float threshold = _mapping->actions[static_cast<std::size_t>(action)].deadZone;
        // The value farthest from zero wins, and a tie keeps the earlier one: 0.4 followed by -0.7
        // leaves -0.7.
        if (std::fabs(value) > std::fabs(sum.analog)) sum.analog = value;
        // Each element sets the direction flags by itself, so with a threshold of 0.2 the values
        // 0.4 and -0.7 from two elements set both.
        if (value > threshold) sum.analogPositive = true;
        if (value < -threshold) sum.analogNegative = true;
    };
    auto read = [&](const ControllerMap& map, const Controller& controller) {
        if (!controller.enabled()) return;
        for (const auto& binding : map._bindings) {
            if (binding.axis) {
                const float value = controller.GetAxis(binding.element);
                // For an axis the sign of the value gives the direction; binding.negative plays no
                // part here.
                analog(binding.action, binding.invert ? -value : value);
            } else if (controller.GetButton(binding.element)) {
                // Invert swaps the direction: a negative binding that is also inverted drives the
                // positive side.
                Sum& sum = sums[static_cast<std::size_t>(binding.action)];
                (binding.negative != binding.invert ? sum.digitalNegative : sum.digitalPositive) = true;
            }
        }
    };
    for (const auto& map : _controllers._maps._maps) {
        if (!map.enabled()) continue;
        if (map._controller) {
            read(map, *map._controller);
        } else {
            // All joysticks feed the same sums, so any of them can press the action and the
            // strongest axis value counts.
            for (const auto& joystick : _manager.joysticks()) read(map, *joystick);
        }
    }

    for (std::size_t i = 0; i < _actions.size(); ++i) {
        ActionState& state = _actions[i];
        // Joins after the controllers under the same rules as an axis element. The value is not
        // cleared here, so it goes on counting in later updates until it is changed.
        if (state.script != 0) analog(static_cast<int>(i), state.script);
        const Sum& sum = sums[i];
        const auto& data = _mapping->actions[i];
        // Opposite buttons held together cancel out: 1 - 1 = 0.
        const float digital = (sum.digitalPositive ? 1.0f : 0.0f) - (sum.digitalNegative ? 1.0f : 0.0f);
        // The old flags must be saved before the new ones overwrite them, or Happened would never
        // see a change.
        state.previousPositive = state.positive;
        state.previousNegative = state.negative;
        state.positive = sum.digitalPositive || sum.analogPositive;
        state.negative = sum.digitalNegative || sum.analogNegative;
        // On equal strength the digital side wins: an analog -1 against a held positive button
        // gives 1.
        state.raw = std::fabs(sum.analog) > std::fabs(digital) ? sum.analog : digital;
        if (data.type == InputActionType::Axis) {
            state.value = Process(state.raw, data.deadZone, data.sensitivity);
        } else {
            // Both directions at once give 0, although GetButton and GetNegativeButton are then
            // both true.
            state.value = (state.positive ? 1.0f : 0.0f) - (state.negative ? 1.0f : 0.0f);
        }
    }

    // Most updates have no button event: only then is the list copied, since handlers may change it.
    auto due = [this](const HandlerEntry& entry) {
        // The index test comes before Happened because an unresolved handler has -1, which must
        // not reach _actions.
        return *entry.live && entry.actionIndex >= 0 &&
               Happened(_actions[static_cast<std::size_t>(entry.actionIndex)], entry.type);
    };
    bool any = false;
    for (const auto& entry : _handlers) any = any || due(entry);
    if (!any) return;
    const std::vector<HandlerEntry> snapshot = _handlers;
    for (const auto& entry : snapshot) {
        // Asked again right before the call, since an earlier handler in this loop may have
        // removed this one.
        if (!due(entry)) continue;
        const auto index = static_cast<std::size_t>(entry.actionIndex);
        // actionName is a view, so a handler that keeps the name for later should copy the text.
        const InputActionEventData data{_id, entry.actionIndex, _mapping->actions[index].name, entry.type};
        try {
            (*entry.handler)(data);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace engine
