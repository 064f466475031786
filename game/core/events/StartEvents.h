#pragma once
// Runs a designer list of actions once, when the component starts (before its first frame).

#include <utility>

#include "engine/scene/Component.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Events {

class StartEvents final : public engine::Behaviour {
public:
    explicit StartEvents(EventList events = {}) : _events(std::move(events)) {}

protected:
    void Start() override;

private:
    EventList _events;
};

}  // namespace MainGame::Events
