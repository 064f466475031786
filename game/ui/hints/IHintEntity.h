#pragma once
// An object a hint waits for: it reports when the player has dealt with it.

#include "engine/core/Event.h"

namespace MainGame::Interaction {
class IInteractable;
}

namespace MainGame::Hints {

class IHintEntity {
public:
    virtual ~IHintEntity() = default;
    virtual engine::Event<Interaction::IInteractable&>& OnComplete() = 0;
};

}  // namespace MainGame::Hints
