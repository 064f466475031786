#pragma once
// The input layer: controllers, players and the input map, updated once per frame in Phase::Input.
//
// The owner of the Application makes one after it and keeps it while the Application runs
// (`Application app; InputManager input(app);`); InputManager::Current() is the manager of
// Application::Current(). Until Configure gives it an input map it has no actions and IsReady() is false.
//
// One input update, in this order:
//   1. last update's deferred releases (a button pressed and released within one update stays pressed for
//      that update and is released in this one), then the steps of the playing script for this update;
//   2. InputSourceUpdate: sources that poll (custom controllers fed by the game) queue their values;
//   3. every queued event is applied to its controller, in the order queued (recorded when recording);
//   4. custom controllers with update callbacks take their values from them;
//   5. each player computes its actions through its enabled maps, then runs its handlers.
// Events queued at any other time wait for the next update, so everything a frame reads was fixed at its
// start, and a run fed the same events at the same updates reads the same input. Main thread only.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputScript.h"
#include "engine/input/Player.h"

namespace engine {

class InputManager {
public:
    // A keyboard, a mouse and player 0. Throws InvalidOperationException when `app` has one already.
    explicit InputManager(Application& app);
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The manager of Application::Current(); InvalidOperationException when there is none.
    static InputManager& Current();
    static InputManager* TryCurrent();

    // Takes the input map: its actions, custom controllers and maps. Once only (InvalidOperationException
    // after that); a map that fails InputMapping::Check throws ContentException and changes nothing.
    void Configure(std::shared_ptr<const InputMapping> mapping, std::string_view file = "input map");
    // The asset content/assets/<path>.json, read and checked.
    void Configure(std::string_view assetPath);
    [[nodiscard]] bool IsReady() const { return _mapping != nullptr; }
    [[nodiscard]] const InputMapping* mapping() const { return _mapping.get(); }

    // Player 0 is the only one; another id throws ArgumentOutOfRangeException.
    [[nodiscard]] Player& GetPlayer(int id);

    [[nodiscard]] Controller& keyboard() { return *_keyboard; }
    [[nodiscard]] Controller& mouse() { return *_mouse; }
    // A front end adds one per connected device; the name must be new (ArgumentException).
    Controller& AddJoystick(std::string name);
    [[nodiscard]] Controller* FindJoystick(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Controller>>& joysticks() const { return _joysticks; }
    [[nodiscard]] CustomController* FindCustomController(std::string_view tag) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CustomController>>& customControllers() const {
        return _custom;
    }

    // Raised in each update before the queued events are applied (step 2 above).
    Event<> InputSourceUpdate;
    // A pointer event (InputScript.h) as it is applied, in order with the others of step 1 or 3; whoever
    // dispatches the pointer listens (engine/ui/UiPointer.h). Without a listener pointer events do nothing.
    Event<PointerPhase, Vector2> PointerInput;

    // Queues an event (see the header comment). An event naming nothing known is logged as a warning, once
    // per element, when it is applied, and skipped.
    void Push(InputEvent event);
    void PushKey(KeyCode key, bool pressed) { Push(InputEvent::Key(key, pressed)); }
    void PushMouseMove(Vector2 delta);
    void PushMouseWheel(float delta) { Push(InputEvent::Mouse(MouseAxis::Wheel, delta)); }
    void PushMouseButton(MouseButton button, bool pressed) { Push(InputEvent::Mouse(button, pressed)); }
    void PushPointer(PointerPhase phase, Vector2 position) { Push(InputEvent::Pointer(phase, position)); }

    // Plays a script from the next update on, replacing one that plays. Throws ArgumentException naming the
    // step for a negative frame or an event that names nothing known.
    void Play(const InputScript& script);
    void StopScript();
    [[nodiscard]] bool IsPlaying() const { return _script.has_value(); }

    // Records every event applied from the next update on, at the update it was applied in, as a script
    // that Play replays.
    void StartRecording();
    InputScript StopRecording();
    [[nodiscard]] bool IsRecording() const { return _recording.has_value(); }

    // Input updates run since the manager was made.
    [[nodiscard]] std::int64_t updateCount() const { return _updateCount; }

private:
    friend class Controller;
    friend class CustomController;
    friend class Player;

    // Where an event goes: a controller element, or a player's action.
    struct Target {
        Controller* controller = nullptr;
        bool axis = false;
        int index = -1;  // element, or action
    };
    [[nodiscard]] std::optional<Target> Resolve(const InputEvent& event, std::string* problem) const;
    void Update();
    void Apply(const InputEvent& event);
    void Record(const InputEvent& event);

    Application& _app;
    std::unique_ptr<Controller> _keyboard;
    std::unique_ptr<Controller> _mouse;
    std::vector<std::unique_ptr<Controller>> _joysticks;
    std::vector<std::unique_ptr<CustomController>> _custom;
    std::unique_ptr<Player> _player;
    std::shared_ptr<const InputMapping> _mapping;

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _deferred;  // releases of buttons pressed and released within the last update
    std::set<std::string, std::less<>> _reported;

    struct Playing {
        std::vector<InputScriptStep> steps;  // in frame order
        std::size_t next = 0;
        std::int64_t firstUpdate = 0;  // the update that is frame 0
    };
    std::optional<Playing> _script;
    std::optional<InputScript> _recording;
    std::int64_t _recordingFirstUpdate = 0;
    std::int64_t _updateCount = 0;
    std::shared_ptr<void> _phase;
};

}  // namespace engine
