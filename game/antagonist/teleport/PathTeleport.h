#pragma once
// One of the antagonist's electric abilities: while it walks to a point or chases (MoveToPoint, Chase) and
// the abilities have switched this on, now and then it skips ahead along its current navigation path in a
// few quick hops, shown in the ghost look, instead of walking that stretch. One object per gameplay scene,
// ticked and disposed by the scene's container.
//
// Each frame (Tick), when IsActive(), the agent is ready (AntagonistBody::PathTeleportReady) and more than
// the drawn pause has passed since the last attempt, in Chase or MoveToPoint: Teleport(), then a new pause
// drawn from the config (the shared generator) counted from now, whether the teleport went ahead or not.
// The first pause is 0, so the first attempt comes in the first such frame.
//
// Teleport() declines on an off-mesh link and within LinkProximity (inclusive) of any link end; otherwise
// it computes the hops (Hops) and runs the hop sequence: the ghost look and the rush sound, each hop placed
// in turn (AntagonistBody::TeleportTo) with StepDelay seconds of game time after it, and the electric look
// again however the sequence ends. At most one sequence runs: a new one cuts the running one short, as does
// a change to CatchPlayer, Stun, Disabled or Linking, and Dispose.

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "game/core/PathTeleportData.h"

namespace engine {
class Scene;
}

namespace MainGame::AntagonistBrain {

class AntagonistBody;
class PathTeleportConfig;

namespace States {
class AntagonistStateMachine;
}

class PathTeleport final : public engine::ITickable, public engine::IDisposable {
public:
    // `antagonistBody` (a scene component) must outlive this object. `linksPositions`: the start and the end
    // of every off-mesh link of the scene (LinksPositionsOf). Subscribes to the machine's OnStateChanged.
    PathTeleport(std::shared_ptr<const PathTeleportConfig> config, AntagonistBody& antagonistBody,
                 std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
                 std::vector<engine::Vector3> linksPositions);
    ~PathTeleport() override;
    PathTeleport(const PathTeleport&) = delete;
    PathTeleport& operator=(const PathTeleport&) = delete;

    // The start and the end position of every off-mesh link of `scene` (inactive ones too), in scene order.
    [[nodiscard]] static std::vector<engine::Vector3> LinksPositionsOf(const engine::Scene& scene);

    // Switched by the antagonist's abilities; off at first.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    void Tick() override;
    // The agent can be teleported along its path now, and the pause since the last attempt is over.
    [[nodiscard]] bool TeleportReady() const;
    // One attempt (see the header comment); nothing without an agent.
    void Teleport();
    // The hops a teleport would make now: from the antagonist's position toward the path's corners from the
    // second on (the first is the path's start), StepDistance apart, StepsNumber at most, none at or past a
    // corner strictly closer than LinkProximity to a link end. Empty without an agent or a path.
    [[nodiscard]] std::vector<PathTeleportData> Hops() const;
    // A change to CatchPlayer, Stun, Disabled or Linking ends a running hop sequence.
    void OnAntagonistStateChanged();
    // Unsubscribes and ends a running hop sequence; repeatable.
    void Dispose() override;

    [[nodiscard]] const std::vector<engine::Vector3>& LinksPositions() const { return _linksPositions; }

private:
    engine::Task<> RunHops(std::vector<PathTeleportData> hops, engine::CancellationToken token);

    bool _isActive = false;
    std::shared_ptr<const PathTeleportConfig> _config;
    AntagonistBody& _antagonistBody;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistStateMachine;
    std::vector<engine::Vector3> _linksPositions;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    float _lastTeleportTime = 0;
    float _nextTeleportTime = 0;
    engine::Subscription _stateChanged;
};

}  // namespace MainGame::AntagonistBrain
