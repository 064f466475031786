#pragma once
// Runs a designer list of actions when something calls Invoke (events wired in editor data).

#include <utility>

#include "engine/scene/Component.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Events {

class InvokeEvents final : public engine::Behaviour {
public:
    explicit InvokeEvents(EventList events = {}) : _events(std::move(events)) {}

    void Invoke();

private:
    EventList _events;
};

}  // namespace MainGame::Events
