#pragma once
// A real pointer (mouse, or one finger): where it goes down, moves and comes up, in screen pixels (Canvas.h),
// and events go where the pointer's hit test puts them. The UI first: each event goes to the nearest
// receiver of its kind at or above the object hit on down: down; a move while pressed begins a drag, then
// drags; up, then the end of a drag, or a click when no drag began and the pointer is still over what takes
// the click.
//
// A press on no UI follows the main camera's ray through the point (Physics::DefaultRaycastLayers, as far as
// the camera sees): the collider hit is pressed, and its object, or the nearest above it with a receiver of
// the kind, gets down; a drag begins once the pointer is kDragThreshold pixels or more from the press point,
// then drags, and up ends it (no clicks in the world). No camera, or nothing hit: the press reaches nothing.
//
// Attached to an input manager, the pointer follows its pointer events (InputManager::PointerInput), so a
// script, a replay and the window's mouse and fingers (engine/window/InputBridge.h) drive one pointer:
//   auto pointer = engine::UiPointer::Attach(scenes, input);   // keep it while the run goes on

#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class GameObject;
class InputManager;
class SceneManager;

class UiPointer {
public:
    // Pixels a world press moves before it is a drag.
    static constexpr float kDragThreshold = 10;

    explicit UiPointer(const SceneManager& scenes) : _scenes(scenes) {}
    UiPointer(const UiPointer&) = delete;
    UiPointer& operator=(const UiPointer&) = delete;

    // The pointer that follows `input`'s pointer events: the one attached already while it lives (whatever
    // scenes it was given), else a new one over `scenes`.
    static std::shared_ptr<UiPointer> Attach(const SceneManager& scenes, InputManager& input);
    // The pointer attached to `input`, or null.
    [[nodiscard]] static std::shared_ptr<UiPointer> AttachedTo(const InputManager& input);

    // Returns whether the press reached anything: the UI, or a world object with a pointer receiver (the
    // caller may keep the press from the game then). A down while pressed lets go of the old press first.
    bool Down(Vector2 position);
    void Move(Vector2 position);
    void Up(Vector2 position);
    [[nodiscard]] bool pressed() const { return _pressed; }
    [[nodiscard]] bool dragging() const { return _dragging; }
    // What a press at the point would reach (see Down), without pressing.
    [[nodiscard]] bool Takes(Vector2 position) const;

private:
    // An object held across events, with its life: it may be destroyed while the pointer is down.
    struct Held {
        GameObject* object = nullptr;
        std::shared_ptr<const ObjectLife> life;
        [[nodiscard]] GameObject* Get() const { return life && life->alive ? object : nullptr; }
    };
    static Held Hold(GameObject* object);
    // The object the main camera's ray hits at the point, and that camera; null when none.
    static GameObject* PickWorld(Vector2 position, const Camera** camera);

    const SceneManager& _scenes;
    bool _pressed = false;
    bool _dragging = false;
    bool _world = false;  // the press is on a world object
    Held _pressedOn;      // the object hit on down: up, drags and the click start from it
    PointerEventData _data;
    Subscription _input;
};

}  // namespace engine
