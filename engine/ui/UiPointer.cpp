#include "engine/ui/UiPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiPointer::Held UiPointer::Hold(GameObject* object) {
    return object ? Held{object, object->Life()} : Held{};
}

bool UiPointer::Down(Vector2 position) {
    _pressed = true;
    _dragging = false;
    _data = {position, position, {0, 0}};
    GameObject* hit = UI::Raycast(_scenes, position);
    _pressedOn = Hold(hit);
    if (!hit) return false;
    UI::SendUpwards<IPointerDownHandler>(*hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    return true;
}

void UiPointer::Move(Vector2 position) {
    if (!_pressed) return;
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* pressedOn = _pressedOn.Get();
    if (!pressedOn || _data.delta == Vector2(0, 0)) return;
    if (!_dragging) {
        _dragging = true;
        UI::SendUpwards<IBeginDragHandler>(*pressedOn, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    UI::SendUpwards<IDragHandler>(*pressedOn, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void UiPointer::Up(Vector2 position) {
    if (!_pressed) return;
    _pressed = false;
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* pressedOn = _pressedOn.Get();
    _pressedOn = {};
    if (!pressedOn) return;
    UI::SendUpwards<IPointerUpHandler>(*pressedOn, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    if (_dragging) {
        UI::SendUpwards<IEndDragHandler>(*pressedOn, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
        return;
    }
    // A click needs the pointer still over what would take it: the same receiver, or the object pressed.
    GameObject* hit = UI::Raycast(_scenes, position);
    GameObject* taker = UI::ReceiverAbove<IPointerClickHandler>(*pressedOn);
    const bool over = hit && (hit->transform().IsChildOf(pressedOn->transform()) ||
                              (taker && UI::ReceiverAbove<IPointerClickHandler>(*hit) == taker));
    if (over)
        UI::SendUpwards<IPointerClickHandler>(*pressedOn,
                                              [](IPointerClickHandler& h) { h.OnPointerClick(); });
}

}  // namespace engine
