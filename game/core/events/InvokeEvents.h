#pragma once
// Runs a designer list of actions when something calls Invoke (events wired in editor data).

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Events {

class InvokeEvents final : public engine::Behaviour {
public:
    HUSH_CLONABLE(InvokeEvents)
    static void Describe(engine::Fields<InvokeEvents>& f) { f.Field("_events", &InvokeEvents::_events); }

    explicit InvokeEvents(EventList events = {}) : _events(std::move(events)) {}

    void Invoke();
    void OnCloned(const engine::CloneMap& map) override;

private:
    EventList _events;
};

}  // namespace MainGame::Events
