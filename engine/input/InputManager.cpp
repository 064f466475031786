/*
 * Collects input from devices, scripts and game code and turns it into controller and action
 * values once per input phase. Push only queues; Update applies events through Apply, which uses
 * Resolve to find the target element and Record to copy the applied event into a running
 * recording. Script steps and queued events share that path, so played input can be recorded
 * again. The player's actions are updated last, when the controller values of this update are
 * settled. Configure may succeed only once per manager.
 */
#include "engine/input/InputManager.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The live managers, at most one per application; TryCurrent searches it by application.
std::vector<InputManager*> g_managers;

}  // namespace

InputManager::InputManager(Application& app) : _app(app) {
    if (std::any_of(g_managers.begin(), g_managers.end(),
                    [&app](InputManager* manager) { return &manager->_app == &app; })) {
        throw InvalidOperationException("The application has an input manager already");
    }
    // The controller constructors are not public and are reached through friendship, which
    // std::make_unique does not have, hence the plain new.
    _keyboard.reset(new Controller(*this, ControllerType::Keyboard, "Keyboard", {}, KeyboardButtonNames()));
    _mouse.reset(new Controller(*this, ControllerType::Mouse, "Mouse", MouseAxisNames(), MouseButtonNames()));
    _player.reset(new Player(*this, 0));
    _phase = app.AddPhaseHandler(Phase::Input, [this] { Update(); });
    // Registered last, so that an exception earlier in the constructor leaves no dangling pointer
    // in the list.
    g_managers.push_back(this);
}

// The phase handler captures this, so it is dropped before the members it uses are destroyed.
InputManager::~InputManager() {
    std::erase(g_managers, this);
    _phase.reset();
}

InputManager* InputManager::TryCurrent() {
    Application* app = Application::TryCurrent();
    if (!app) return nullptr;
    for (InputManager* manager : g_managers) {
        if (&manager->_app == app) return manager;
    }
    return nullptr;
}

InputManager& InputManager::Current() {
    if (InputManager* manager = TryCurrent()) return *manager;
    throw InvalidOperationException("The application has no input manager");
}

// The map is checked before any controller is created from it. The manager keeps the shared
// pointer, so the mapping passed to the player by reference stays alive with the manager.
void InputManager::Configure(std::shared_ptr<const InputMapping> mapping, std::string_view file) {
    if (_mapping) throw InvalidOperationException("The input map is already configured");
    if (!mapping) throw ArgumentNullException("mapping");
    mapping->Check(file);
    for (const auto& data : mapping->customControllers) {
        _custom.emplace_back(new CustomController(*this, data.tag, data.axes, data.buttons));
    }
    for (const auto& data : mapping->touchJoysticks) _custom.emplace_back(new TouchJoystick(*this, data));
    _mapping = std::move(mapping);
    _player->Configure(*_mapping);
}

void InputManager::Configure(std::string_view assetPath) {
    auto mapping = Content::LoadAsset<InputMapping>(assetPath);
    // The path is handed on for Check: asset "input/Main" gives <root>/assets/input/Main.json.
    const auto file = Content::Root() / "assets" / (std::string(assetPath) + ".json");
    Configure(std::move(mapping), file.string());
}

Player& InputManager::GetPlayer(int id) {
    if (id != 0) throw ArgumentOutOfRangeException(Format("No input player {0}", id));
    return *_player;
}

// Events address a joystick by name and FindJoystick returns the first match, so a second one of
// the same name could not be reached. The returned reference survives later additions, because the
// vector holds pointers.
Controller& InputManager::AddJoystick(std::string name) {
    if (name.empty()) throw ArgumentException("A joystick needs a name");
    if (FindJoystick(name)) throw ArgumentException(Format("A joystick \"{0}\" exists already", name));
    _joysticks.emplace_back(new Controller(*this, ControllerType::Joystick, std::move(name),
                                           JoystickAxisNames(), JoystickButtonNames()));
    return *_joysticks.back();
}

Controller* InputManager::FindJoystick(std::string_view name) const {
    for (const auto& joystick : _joysticks) {
        if (joystick->name() == name) return joystick.get();
    }
    return nullptr;
}

CustomController* InputManager::FindCustomController(std::string_view tag) const {
    for (const auto& custom : _custom) {
        if (custom->tag() == tag) return custom.get();
    }
    return nullptr;
}

// The target is not looked up here but when the event is applied, so an event may be queued before
// its joystick is added, as long as the joystick exists by then.
void InputManager::Push(InputEvent event) {
    _queue.push_back(std::move(event));
}

void InputManager::PushMouseMove(Vector2 delta) {
    Push(InputEvent::Mouse(MouseAxis::X, delta.x));
    Push(InputEvent::Mouse(MouseAxis::Y, delta.y));
}

// Finds what an event addresses without changing any state, so Play can use it as a check. On
// failure it returns nothing and writes the reason to `problem`, which must not be null. An action
// gives a target with a null controller and the action's index; a pointer event gives an empty
// target.
std::optional<InputManager::Target> InputManager::Resolve(const InputEvent& event,
                                                          std::string* problem) const {
    Controller* controller = nullptr;
    switch (event.source) {
        case InputSource::Action: {
            const int index = _player->ActionIndex(event.element);
            if (index >= 0) return Target{nullptr, false, index};
            *problem = _mapping ? Format("no action \"{0}\"", event.element)
                                : Format("no action \"{0}\" (no input map yet)", event.element);
            return std::nullopt;
        }
        case InputSource::Keyboard:
            controller = _keyboard.get();
            break;
        case InputSource::Mouse:
            controller = _mouse.get();
            break;
        case InputSource::Joystick:
            controller = FindJoystick(event.controller);
            if (!controller) *problem = Format("no joystick \"{0}\"", event.controller);
            break;
        case InputSource::Custom:
            controller = FindCustomController(event.controller);
            if (!controller) *problem = Format("no custom controller with tag \"{0}\"", event.controller);
            break;
        case InputSource::Pointer:
            if (TryParseEnum<PointerPhase>(event.element)) return Target{};
            *problem = Format("the pointer has no element \"{0}\" (Down, Move or Up)", event.element);
            return std::nullopt;
    }
    if (!controller) return std::nullopt;
    // Axes are searched first, so a name used for both an axis and a button means the axis.
    if (const int axis = controller->FindAxis(event.element); axis >= 0)
        return Target{controller, true, axis};
    if (const int button = controller->FindButton(event.element); button >= 0) {
        return Target{controller, false, button};
    }
    *problem = Format("{0} \"{1}\" has no element \"{2}\"", event.source, controller->name(), event.element);
    return std::nullopt;
}

// Frames count from the first recorded update: with _recordingFirstUpdate 11, an event applied in
// update 13 gets frame 2, the numbering that Play expects.
void InputManager::Record(const InputEvent& event) {
    if (_recording) _recording->At(static_cast<int>(_updateCount - _recordingFirstUpdate), event);
}

void InputManager::Apply(const InputEvent& event) {
    std::string problem;
    const auto target = Resolve(event, &problem);
    if (!target) {
        // The set holds the message text, so a source that repeats the same bad event every frame
        // logs it once.
        if (_reported.insert(problem).second) Log::Warning(Format("Input event skipped: {0}", problem));
        return;
    }
    if (event.source == InputSource::Pointer) {
        // Recorded before the handlers run, so an exception in one of them does not lose the event
        // from the recording.
        Record(event);
        try {
            PointerInput.Invoke(*TryParseEnum<PointerPhase>(event.element), event.position);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        return;
    }
    // Pointer events have returned above, so a null controller here means an action.
    if (!target->controller) {
        _player->_actions[static_cast<std::size_t>(target->index)].script = event.value;
        Record(event);
        return;
    }
    Controller& controller = *target->controller;
    const auto index = static_cast<std::size_t>(target->index);
    if (target->axis) {
        // Mouse axes are movement: what arrives within one update adds up.
        if (controller.type() == ControllerType::Mouse) {
            // Movements of 3 and -1 in one update give 2; on other controllers the last value
            // wins.
            controller._axes[index] += event.value;
        } else {
            controller._axes[index] = event.value;
        }
        Record(event);
        return;
    }
    // Any nonzero value is a press. Only the change from up to down sets the mark, so a button
    // held since an earlier update is released at once. A deferred release is not recorded here
    // but in the next update, when it takes effect; a recording therefore has the press at frame n
    // and the release at n + 1.
    if (event.value != 0) {
        if (!controller._buttons[index]) {
            controller._buttons[index] = 1;
            controller._pressedThisUpdate[index] = 1;
        }
    } else if (controller._pressedThisUpdate[index]) {
        // Pressed and released within this update: the press counts here, the release in the next one.
        _deferred.push_back(event);
        return;
    } else {
        controller._buttons[index] = 0;
    }
    Record(event);
}

// Every step is checked before the running script is replaced, so a bad script throws and leaves
// the current one playing. Joysticks and custom controllers named by the steps must exist already.
// An empty script just stops the current one.
void InputManager::Play(const InputScript& script) {
    Playing playing;
    playing.steps = script.Steps();
    for (std::size_t i = 0; i < playing.steps.size(); ++i) {
        const auto& step = playing.steps[i];
        if (step.frame < 0) {
            throw ArgumentException(
                Format("Input script step {0}: frame {1} is before the first", i, step.frame));
        }
        std::string problem;
        if (!Resolve(step.ToEvent(), &problem))
            throw ArgumentException(Format("Input script step {0}: {1}", i, problem));
    }
    // Steps may come in any frame order, but those of one frame keep their given order, which
    // matters for a press followed by a release.
    std::stable_sort(playing.steps.begin(), playing.steps.end(),
                     [](const InputScriptStep& a, const InputScriptStep& b) { return a.frame < b.frame; });
    // Update increments the counter first: when called between updates at count 10, firstUpdate is
    // 11 and frame 0 plays in the next update.
    playing.firstUpdate = _updateCount + 1;
    if (playing.steps.empty()) {
        _script.reset();
        return;
    }
    _script = std::move(playing);
}

void InputManager::StopScript() {
    _script.reset();
}

void InputManager::StartRecording() {
    _recording = InputScript{};
    _recordingFirstUpdate = _updateCount + 1;
}

// Returns an empty script when no recording is running.
InputScript InputManager::StopRecording() {
    InputScript recorded = _recording ? std::move(*_recording) : InputScript{};
    _recording.reset();
    return recorded;
}

void InputManager::Update() {
    ++_updateCount;
    // The marks must be cleared before the deferred releases are applied, or Apply would defer
    // them again.
    auto newUpdate = [](Controller& controller) {
        std::fill(controller._pressedThisUpdate.begin(), controller._pressedThisUpdate.end(), 0);
    };
    newUpdate(*_keyboard);
    newUpdate(*_mouse);
    for (const auto& joystick : _joysticks) newUpdate(*joystick);
    for (const auto& custom : _custom) newUpdate(*custom);
    // Only the mouse starts each update from zero; other axes keep their value until a new event
    // or callback sets it.
    std::fill(_mouse->_axes.begin(), _mouse->_axes.end(), 0.0f);

    // 1. Releases held back from the last update, then the script's steps of this update.
    std::vector<InputEvent> events;
    // Swapped out because Apply may append to _deferred while this loop runs.
    events.swap(_deferred);
    for (const auto& event : events) Apply(event);
    if (_script) {
        const std::int64_t frame = _updateCount - _script->firstUpdate;
        auto& steps = _script->steps;
        // The steps are sorted by frame, so the loop stops at the first one that lies ahead.
        while (_script->next < steps.size() && steps[_script->next].frame <= frame) {
            Apply(steps[_script->next++].ToEvent());
        }
        if (_script->next == steps.size()) _script.reset();
    }

    // 2. and 3. Polling sources queue their values, then everything queued is applied.
    try {
        // What the handlers push lands in the queue taken just below, and so still counts in this
        // update. An exception is logged and the update goes on.
        InputSourceUpdate.Invoke();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Cleared first so that the swap leaves _queue empty. Events pushed while this batch is
    // applied, for example by a pointer handler, wait for the next update. Since the batch follows
    // the script, a queued value replaces a script value on the same non-mouse axis.
    events.clear();
    events.swap(_queue);
    for (const auto& event : events) Apply(event);

    // 4. Controllers that ask the game for their values.
    for (const auto& custom : _custom) {
        // Callback values overwrite what the events set. If a callback throws, the rest of that
        // controller keeps its values, and the next controller is still asked.
        try {
            if (custom->_axisCallback) {
                for (int i = 0; i < custom->axisCount(); ++i) {
                    custom->_axes[static_cast<std::size_t>(i)] = custom->_axisCallback(i);
                }
            }
            if (custom->_buttonCallback) {
                for (int i = 0; i < custom->buttonCount(); ++i) {
                    custom->_buttons[static_cast<std::size_t>(i)] = custom->_buttonCallback(i) ? 1 : 0;
                }
            }
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    // 5. The actions, then their handlers.
    _player->Update();
}

}  // namespace engine
