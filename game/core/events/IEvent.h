#pragma once
// A scene event action: one small operation that designers put in a list on a scene component (open a door,
// play a phrase, make a noise). Owners run their lists with ExtensionUtilities::Invoke.

#include <memory>
#include <vector>

namespace MainGame::Events {

class IEvent {
public:
    virtual ~IEvent() = default;
    // Runs the action; whether it did its work. List runners ignore the answer, some conditions read it.
    virtual bool TryInvoke() = 0;
};

// A designer list of actions. Content writes each inline by its registered type name
// (engine::Content::RegisterValue); a copied component gets copies of its own (engine::CloneValues).
using EventList = std::vector<std::shared_ptr<IEvent>>;

}  // namespace MainGame::Events
