#pragma once
// A player of the input manager: the actions of the input map as this update's state, read by name, handlers
// for button events of named actions, and the player's controllers with their controller maps.
//
// All of it changes only in the input update (Phase::Input): reading an action any time during a frame
// gives the same answer, and handlers run inside that update.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputMapping.h"

namespace engine {

class Controller;
class CustomController;
class InputManager;
class Player;
class TouchJoystick;

enum class InputActionEventType {
    ButtonJustPressed,
    ButtonJustReleased,
    NegativeButtonJustPressed,
    NegativeButtonJustReleased,
};
HUSH_ENUM_NAMES(InputActionEventType, ButtonJustPressed, ButtonJustReleased, NegativeButtonJustPressed,
                NegativeButtonJustReleased)

struct InputActionEventData {
    int playerId = 0;
    int actionId = 0;  // the action's place in the input map
    std::string_view actionName;
    InputActionEventType eventType = InputActionEventType::ButtonJustPressed;
};

// One map of the input map as this player has it: which controller it reads and whether it is on.
class ControllerMap {
public:
    [[nodiscard]] const std::string& name() const { return _data->name; }
    [[nodiscard]] const std::string& category() const { return _data->category; }
    [[nodiscard]] int categoryId() const { return _categoryId; }
    [[nodiscard]] ControllerType controllerType() const { return _data->controller; }
    [[nodiscard]] const std::string& controllerTag() const { return _data->tag; }
    // Takes effect at the next update.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    friend class Player;
    struct Binding {
        int action;
        bool axis;  // an axis element, else a button
        int element;
        bool negative;  // a button that drives the negative direction
        bool invert;
    };
    const ControllerMapData* _data = nullptr;
    int _categoryId = 0;
    Controller* _controller = nullptr;  // null for joystick maps: they read every joystick
    std::vector<Binding> _bindings;
    bool _enabled = true;
};

class ControllerMaps {
public:
    void SetAllMapsEnabled(bool enabled);
    // Every map of the category. An unknown category is logged as a warning and changes nothing.
    void SetMapsEnabled(bool enabled, std::string_view category);
    void SetMapsEnabled(bool enabled, int categoryId);
    [[nodiscard]] const std::vector<ControllerMap>& GetAllMaps() const { return _maps; }
    // True when some map of the category is enabled.
    [[nodiscard]] bool AnyEnabled(std::string_view category) const;

private:
    friend class Player;
    friend class PlayerControllers;
    explicit ControllerMaps(Player& player) : _player(player) {}
    Player& _player;
    std::vector<ControllerMap> _maps;
};

class PlayerControllers {
public:
    [[nodiscard]] ControllerMaps& maps() { return _maps; }
    [[nodiscard]] const ControllerMaps& maps() const { return _maps; }
    [[nodiscard]] Controller& keyboard() const;
    [[nodiscard]] Controller& mouse() const;
    [[nodiscard]] std::vector<Controller*> joysticks() const;
    // The custom controller (touch joysticks included) with the tag, or null.
    [[nodiscard]] CustomController* GetControllerWithTag(std::string_view tag) const;
    [[nodiscard]] TouchJoystick* GetTouchJoystick(std::string_view tag) const;

private:
    friend class Player;
    explicit PlayerControllers(Player& player) : _player(player), _maps(player) {}
    Player& _player;
    ControllerMaps _maps;
};

class Player {
public:
    using Handler = std::function<void(const InputActionEventData&)>;

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    [[nodiscard]] int id() const { return _id; }

    // The positive direction: held this update, went down this update, went up this update. An unknown
    // action is logged as an error (once per name) and reads as not pressed / 0.
    [[nodiscard]] bool GetButton(std::string_view action) const;
    [[nodiscard]] bool GetButtonDown(std::string_view action) const;
    [[nodiscard]] bool GetButtonUp(std::string_view action) const;
    [[nodiscard]] bool GetNegativeButton(std::string_view action) const;
    [[nodiscard]] bool GetNegativeButtonDown(std::string_view action) const;
    [[nodiscard]] bool GetNegativeButtonUp(std::string_view action) const;
    // Processed by the action's dead zone and sensitivity (an axis action), or 1 / -1 / 0 (a button action).
    [[nodiscard]] float GetAxis(std::string_view action) const;
    // The strongest element's value as the controller reports it (after "invert"), unprocessed.
    [[nodiscard]] float GetAxisRaw(std::string_view action) const;

    // Calls `handler` in each update in which the event happens to the action, after every action of the
    // update has its new state. Handlers run in the order they were added; one added by a handler runs from
    // the next update, one removed by a handler does not run again, not even later in the same update. An
    // exception from a handler is logged and the others still run. An unknown action is logged as an error
    // (when the input map is known) and the handler never runs.
    EventToken AddInputEventDelegate(Handler handler, InputActionEventType type, std::string_view action);
    // Removing an unknown or removed token does nothing.
    void RemoveInputEventDelegate(EventToken token);
    void RemoveAllInputEventDelegates();

    [[nodiscard]] PlayerControllers& controllers() { return _controllers; }
    [[nodiscard]] const PlayerControllers& controllers() const { return _controllers; }

private:
    friend class InputManager;
    friend class ControllerMaps;
    friend class PlayerControllers;

    struct ActionState {
        float raw = 0;
        float value = 0;
        bool positive = false;
        bool negative = false;
        bool previousPositive = false;
        bool previousNegative = false;
        float script = 0;  // the value of InputSource::Action events
    };
    // What the elements of one update give an action.
    struct Sum {
        bool digitalPositive = false;
        bool digitalNegative = false;
        bool analogPositive = false;
        bool analogNegative = false;
        float analog = 0;  // the strongest analog value
    };
    struct HandlerEntry {
        std::uint64_t id;
        InputActionEventType type;
        std::string action;
        int actionIndex;  // -1 while unknown
        std::shared_ptr<Handler> handler;
        std::shared_ptr<bool> live;
    };

    Player(InputManager& manager, int id);
    // Takes the actions and maps of the manager's input map.
    void Configure(const InputMapping& mapping);
    // Computes every action from the controllers, then runs the handlers.
    void Update();
    [[nodiscard]] const ActionState* Find(std::string_view action) const;
    [[nodiscard]] int ActionIndex(std::string_view action) const;
    [[nodiscard]] bool Happened(const ActionState& state, InputActionEventType type) const;

    InputManager& _manager;
    int _id;
    const InputMapping* _mapping = nullptr;
    std::map<std::string, int, std::less<>> _actionIndex;
    std::vector<ActionState> _actions;
    std::vector<Sum> _sums;  // scratch of Update
    std::vector<HandlerEntry> _handlers;
    std::uint64_t _nextHandlerId = 1;
    mutable std::set<std::string, std::less<>> _reportedUnknown;
    PlayerControllers _controllers;
};

}  // namespace engine
