#pragma once
// The player's firecrackers as the antagonist meets them: where the last one went off, and an event when
// one does. The launch, the flight and the fuse come with the petard box; a scripted scene can already set
// one off at a point (ExplodeAtPoint), which distracts the antagonist like a real one but shows nothing.

#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace MainGame::Character {

class DropPetard {
public:
    DropPetard() = default;
    DropPetard(const DropPetard&) = delete;
    DropPetard& operator=(const DropPetard&) = delete;

    engine::Event<engine::Vector3> OnExploded;

    // Zero before the first explosion; kept until the next one.
    [[nodiscard]] engine::Vector3 LastExplodedPosition() const { return _lastExplodedPosition; }

    // Sets LastExplodedPosition, then raises OnExploded(position).
    void ExplodeAtPoint(const engine::Vector3& position) {
        _lastExplodedPosition = position;
        OnExploded.Invoke(position);
    }

private:
    engine::Vector3 _lastExplodedPosition{0, 0, 0};
};

}  // namespace MainGame::Character
