#pragma once
// The prop the antagonist wakes up beside (a higher area implements it): the animator driver makes it
// available when the wake-up animation reaches the moment the player may use it.

namespace MainGame::Interaction {

class IAgentWakeUpInteraction {
public:
    virtual ~IAgentWakeUpInteraction() = default;
    virtual void ActivateInteraction() = 0;
};

}  // namespace MainGame::Interaction
