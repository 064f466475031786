#pragma once
// A real pointer (mouse, or one finger) on the UI: the window's input layer reports where it goes down,
// moves and comes up, in screen pixels (Canvas.h), and events go where the pointer's hit test puts them.
// Each event goes to the nearest receiver of its kind at or above the object hit on down: down; a move while
// pressed begins a drag, then drags; up, then the end of a drag, or a click when no drag began and the
// pointer is still over what takes the click.

#include <memory>

#include "engine/math/Types.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class GameObject;
class SceneManager;

class UiPointer {
public:
    explicit UiPointer(const SceneManager& scenes) : _scenes(scenes) {}

    // Returns whether the pointer went down on the UI (a hit); the caller may keep it from the game then.
    bool Down(Vector2 position);
    void Move(Vector2 position);
    void Up(Vector2 position);
    [[nodiscard]] bool pressed() const { return _pressed; }

private:
    // An object held across events, with its life: it may be destroyed while the pointer is down.
    struct Held {
        GameObject* object = nullptr;
        std::shared_ptr<const ObjectLife> life;
        [[nodiscard]] GameObject* Get() const { return life && life->alive ? object : nullptr; }
    };
    static Held Hold(GameObject* object);

    const SceneManager& _scenes;
    bool _pressed = false;
    bool _dragging = false;
    Held _pressedOn;  // the object hit on down: up, drags and the click start from it
    PointerEventData _data;
};

}  // namespace engine
