#pragma once
// The hints' way in for the scene puzzles, which sit below the hints' area: completes the hint that waits
// for an object. The scene container binds it over the scene's hints update.

namespace MainGame::Interaction {
class IInteractable;
}

namespace MainGame::Puzzles {

class IHintCompleting {
public:
    virtual ~IHintCompleting() = default;
    // An interactable without data names no hint and completes nothing.
    virtual void SetHintCompleted(const Interaction::IInteractable& interactable) = 0;
};

}  // namespace MainGame::Puzzles
