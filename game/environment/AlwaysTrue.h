#pragma once
// The dispose condition that runs every event in order and always answers "dispose".

#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Environment {

class AlwaysTrue final : public Interaction::IDisposeEventCondition {
public:
    bool TryDispose(const Events::EventList& events) override {
        for (const auto& event : events)
            if (event) event->TryInvoke();
        return true;
    }
};

}  // namespace MainGame::Environment
