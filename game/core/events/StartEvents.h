#pragma once
// Runs a designer list of actions once, when the component starts (before its first frame).

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Events {

class StartEvents final : public engine::Behaviour {
public:
    HUSH_CLONABLE(StartEvents)
    static void Describe(engine::Fields<StartEvents>& f) { f.Field("_events", &StartEvents::_events); }

    explicit StartEvents(EventList events = {}) : _events(std::move(events)) {}

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    EventList _events;
};

}  // namespace MainGame::Events
