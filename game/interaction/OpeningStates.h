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

// What the open and close states move: the door's openings and its navigation obstacle.
class OpeningsTransformation : public ITransformationState {
public:
    OpeningsTransformation(std::vector<engine::Ref<Interaction::Opening>> opening,
                           engine::Ref<engine::NavMeshObstacle> obstacle)
        : _opening(std::move(opening)), _obstacle(std::move(obstacle)) {}

protected:
    std::vector<engine::Ref<Interaction::Opening>> _opening;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
};

class OpenState final : public OpeningsTransformation {
public:
    using OpeningsTransformation::OpeningsTransformation;
    // Obstacle on, then every opening opens over its default duration; ends when all have.
    engine::Task<> Transform(engine::CancellationToken token) override;
};

class CloseState final : public OpeningsTransformation {
public:
    using OpeningsTransformation::OpeningsTransformation;
    // Every opening closes; when all have ended and `token` was not cancelled, the obstacle goes off.
    engine::Task<> Transform(engine::CancellationToken token) override;
};

// Locked moves nothing; it ends at once.
class LockState final : public ITransformationState {
public:
    engine::Task<> Transform(engine::CancellationToken token) override;
};

}  // namespace MainGame::States::Opening
