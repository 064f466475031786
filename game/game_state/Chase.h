#pragma once
// The chase as the rest of the game sees it: four events and whether a chase runs now. Music, the
// antagonist's speed and voice, doors and triggers follow the events. One per gameplay scene, created
// eagerly with the antagonist's bindings.
//
// For now nothing turns the antagonist's state changes into these events (the grace period after a chase
// comes with the chase itself); StartChase and StopChase are the two ways in, and tests may raise the
// events directly.

#include "engine/core/Event.h"

namespace MainGame {

class Chase {
public:
    engine::Event<> OnChaseStarted;
    // Raised when the antagonist leaves its chase (the grace period starts) and again right before
    // OnChaseEnded.
    engine::Event<> OnChaseEnding;
    engine::Event<> OnChaseEnded;
    // The antagonist came back to its chase while one ran.
    engine::Event<> OnChaseResume;

    [[nodiscard]] bool IsChase() const { return _isChase; }

    // IsChase becomes true, then OnChaseStarted.
    void StartChase() {
        _isChase = true;
        OnChaseStarted.Invoke();
    }

    // Ends the chase at once: IsChase false, then OnChaseEnding and OnChaseEnded, also when none ran.
    void StopChase() {
        _isChase = false;
        OnChaseEnding.Invoke();
        OnChaseEnded.Invoke();
    }

private:
    bool _isChase = false;
};

}  // namespace MainGame
