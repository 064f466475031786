/*
 * Turns raw pointer positions into press, drag and click events for UI or world objects. Down
 * picks the object, and the later Move and Up send their events from that same object, wherever
 * the pointer has gone. It is held together with its life, so events stop if it is destroyed
 * during the press. Attach connects a pointer to an input manager and records it in a shared list
 * that does not keep it alive.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The input is only compared by address, and the weak pointer leaves ownership with whoever called
// Attach.
struct Attachment {
    const InputManager* input;
    std::weak_ptr<UiPointer> pointer;
};
std::vector<Attachment> g_attached;

// Whether anything at or above the object takes a pointer event of some kind.
bool AnyReceiver(GameObject& object) {
    return UI::ReceiverAbove<IPointerDownHandler>(object) || UI::ReceiverAbove<IPointerUpHandler>(object) ||
           UI::ReceiverAbove<IBeginDragHandler>(object) || UI::ReceiverAbove<IDragHandler>(object) ||
           UI::ReceiverAbove<IEndDragHandler>(object);
}

}  // namespace

std::shared_ptr<UiPointer> UiPointer::AttachedTo(const InputManager& input) {
    // Expired entries go first, so a match below gives a live pointer and the list does not grow
    // with dead ones.
    std::erase_if(g_attached, [](const Attachment& a) { return a.pointer.expired(); });
    for (const Attachment& attachment : g_attached) {
        if (attachment.input == &input) return attachment.pointer.lock();
    }
    return nullptr;
}

std::shared_ptr<UiPointer> UiPointer::Attach(const SceneManager& scenes, InputManager& input) {
    if (auto existing = AttachedTo(input)) return existing;
    auto pointer = std::make_shared<UiPointer>(scenes);
    // The subscription goes with the pointer, so an event after it is gone reaches nothing.
    UiPointer* self = pointer.get();
    // The lambda holds a raw pointer because a shared one, stored in the event, would keep the
    // UiPointer alive and its subscription would never end.
    pointer->_input = input.PointerInput.Connect([self](PointerPhase phase, Vector2 position) {
        switch (phase) {
            case PointerPhase::Down:
                (void)self->Down(position);
                break;
            case PointerPhase::Move:
                self->Move(position);
                break;
            case PointerPhase::Up:
                self->Up(position);
                break;
        }
    });
    g_attached.push_back({&input, pointer});
    return pointer;
}

UiPointer::Held UiPointer::Hold(GameObject* object) {
    return object ? Held{object, object->Life()} : Held{};
}

// Sets the camera only when an object is hit, so a null object always comes with a null camera.
GameObject* UiPointer::PickWorld(Vector2 position, const Camera** camera) {
    *camera = nullptr;
    if (!Application::TryCurrent()) return nullptr;
    Camera* main = Camera::main();
    if (!main) return nullptr;
    const Ray ray = main->ScreenPointToRay(position);
    // The ray is as long as the span between the clip planes: near 0.5 and far 100 give 99.5. The
    // max keeps planes given in the wrong order from yielding a negative length.
    const auto hit = Physics::Raycast(ray.origin, ray.direction,
                                      std::max(main->farClipPlane() - main->nearClipPlane(), 0.0f),
                                      Physics::DefaultRaycastLayers);
    if (!hit || !hit->collider) return nullptr;
    *camera = main;
    return &hit->collider->gameObject();
}

bool UiPointer::Takes(Vector2 position) const {
    // Any UI hit counts, even without a handler, whereas a world object must have a receiver. Down
    // returns by the same rule.
    if (UI::Raycast(_scenes, position)) return true;
    const Camera* camera = nullptr;
    GameObject* hit = PickWorld(position, &camera);
    return hit && AnyReceiver(*hit);
}

bool UiPointer::Down(Vector2 position) {
    if (_pressed) Up(_data.position);  // a down without its up: the old press ends first
    _pressed = true;
    _dragging = false;
    _world = false;
    _data = {position, position, {0, 0}, nullptr};
    GameObject* hit = UI::Raycast(_scenes, position);
    if (hit) {
        _data.pressEventCamera = UI::EventCamera(*hit);
    } else {
        hit = PickWorld(position, &_data.pressEventCamera);
        _world = hit != nullptr;
    }
    // A press that hits nothing still counts as pressed, with an empty Held, so Move and Up track
    // it but send no events.
    _pressedOn = Hold(hit);
    if (!hit) return false;
    UI::SendUpwards<IPointerDownHandler>(*hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    return !_world || AnyReceiver(*hit);
}

void UiPointer::Move(Vector2 position) {
    if (!_pressed) return;
    // The delta must be taken before the position is overwritten. Both are updated even below the
    // threshold, so a world press at x = 100 moved to 106 and then 112 begins its drag at 112 with
    // a delta of 6, not 12.
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* pressedOn = _pressedOn.Get();
    if (!pressedOn || _data.delta == Vector2(0, 0)) return;
    if (!_dragging) {
        // The UI's widgets follow the first move; a world press waits for the threshold, so a tap that
        // wobbles is no drag.
        if (_world && glm::length(position - _data.pressPosition) < kDragThreshold) return;
        // The move that begins a drag falls through to OnDrag as well, so its distance is not
        // lost.
        _dragging = true;
        UI::SendUpwards<IBeginDragHandler>(*pressedOn, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    UI::SendUpwards<IDragHandler>(*pressedOn, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void UiPointer::Up(Vector2 position) {
    if (!_pressed) return;
    // The press is cleared before any event goes out, so a handler already sees pressed() as false
    // and a new Down from it does not end this press twice.
    _pressed = false;
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* pressedOn = _pressedOn.Get();
    _pressedOn = {};
    const bool dragging = std::exchange(_dragging, false);
    if (!pressedOn) return;
    UI::SendUpwards<IPointerUpHandler>(*pressedOn, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    if (dragging) {
        UI::SendUpwards<IEndDragHandler>(*pressedOn, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
        return;
    }
    // A press on the world ends here, since only the UI gets clicks.
    if (_world) return;
    // A click needs the pointer still over what would take it: the same receiver, or the object pressed.
    GameObject* hit = UI::Raycast(_scenes, position);
    // Pressing a button's icon and releasing on its label still clicks: the label is not inside
    // the icon, but both lead up to the same click receiver.
    GameObject* taker = UI::ReceiverAbove<IPointerClickHandler>(*pressedOn);
    const bool over = hit && (hit->transform().IsChildOf(pressedOn->transform()) ||
                              (taker && UI::ReceiverAbove<IPointerClickHandler>(*hit) == taker));
    if (over)
        UI::SendUpwards<IPointerClickHandler>(*pressedOn,
                                              [](IPointerClickHandler& h) { h.OnPointerClick(); });
}

}  // namespace engine
