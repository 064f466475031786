#pragma once
// The transformation states of the doors' Open, Closed and Locked: all openings open, all close, nothing.
// A door's navigation obstacle (when it has one) blocks from the start of an open until a close ends
// uncancelled, so a door stopped mid-swing still blocks.

#include <vector>

#include "engine/async/Task.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Ref.h"
#include "game/interaction/ITransformationState.h"
#include "game/interaction/Opening.h"

namespace MainGame::States::Opening {

class OpenState final : public ITransformationState {
public:
    OpenState(std::vector<engine::Ref<Interaction::Opening>> opening,
              engine::Ref<engine::NavMeshObstacle> obstacle)
        : _opening(std::move(opening)), _obstacle(std::move(obstacle)) {}

    // Obstacle on, then every opening opens over its default duration; ends when all have.
    engine::Task<> Transform(engine::CancellationToken token) override;

private:
    std::vector<engine::Ref<Interaction::Opening>> _opening;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
};

class CloseState final : public ITransformationState {
public:
    CloseState(std::vector<engine::Ref<Interaction::Opening>> opening,
               engine::Ref<engine::NavMeshObstacle> obstacle)
        : _opening(std::move(opening)), _obstacle(std::move(obstacle)) {}

    // Every opening closes; when all have ended and `token` was not cancelled, the obstacle goes off.
    engine::Task<> Transform(engine::CancellationToken token) override;

private:
    std::vector<engine::Ref<Interaction::Opening>> _opening;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
};

// Locked moves nothing; it ends at once.
class LockState final : public ITransformationState {
public:
    engine::Task<> Transform(engine::CancellationToken token) override;
};

}  // namespace MainGame::States::Opening
