/*
 * Moves the antagonist ahead along its path in timed hops. Tick checks the switch, the pause and
 * the state, then calls Teleport, which takes the hop list from Hops and hands it to a detached
 * HopSequence. `_token` ties the two together: refreshing it cancels the running sequence and
 * provides the source for the next. State changes and Dispose use the same token to stop the hops.
 */
#include "game/antagonist/teleport/PathTeleport.h"

#include <exception>
#include <span>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::AntagonistBrain {

using Extensions::Async::AsyncExtensions;
using States::EnemyState;

namespace {

// The walk of a teleport starts toward the corner after the path's start.
constexpr int FirstCorner = 1;

// Runs without its owner: a state change or Dispose cancels it from inside the owner, and the body may be
// gone by the time an Application shutting down aborts the wait.
engine::Task<> HopSequence(engine::Ref<AntagonistBody> body, std::vector<PathTeleportData> hops,
                           float stepDelay, engine::CancellationToken token) {
    // The coroutine takes its arguments by value, so the hops stay as computed even if the agent's
    // path changes during the sequence.
    body->ActiveGhostSkin();
    std::exception_ptr error;
    try {
        for (const PathTeleportData& hop : hops) {
            // The body can be destroyed during a delay, so the reference is tested again before
            // each hop.
            if (!body) co_return;
            body->TeleportTo(hop.TargetPosition, hop.TargetRotation);
            // The wait follows the last hop too: three hops with a delay of 0.1 keep the ghost
            // look for about 0.3 seconds. With no hops there is no wait and the electric look
            // returns at once.
            co_await engine::Delay(stepDelay, token);
        }
    } catch (const engine::OperationCanceledException&) {
        error = std::current_exception();
    }
    // A cancellation through this token is an ordinary end and goes on to restore the look. One
    // that came from elsewhere is passed on without touching the body.
    if (error && !token.IsCancellationRequested()) std::rethrow_exception(error);
    if (body) body->ActiveElectricSkin();
}

}  // namespace

PathTeleport::PathTeleport(std::shared_ptr<const PathTeleportConfig> config, AntagonistBody& antagonistBody,
                           std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
                           std::vector<engine::Vector3> linksPositions)
    : _config(std::move(config)),
      _antagonistBody(antagonistBody),
      _antagonistStateMachine(std::move(antagonistStateMachine)),
      _linksPositions(std::move(linksPositions)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    // The handler captures `this`, so the subscription must end before the object does; the
    // destructor sees to that through Dispose. Without a state machine nothing is connected, and
    // Tick does nothing either.
    if (_antagonistStateMachine)
        _stateChanged =
            _antagonistStateMachine->OnStateChanged.Connect([this] { OnAntagonistStateChanged(); });
}

PathTeleport::~PathTeleport() {
    Dispose();
}

std::vector<engine::Vector3> PathTeleport::LinksPositionsOf(const engine::Scene& scene) {
    std::vector<engine::Vector3> positions;
    for (const engine::OffMeshLink* link : scene.FindObjectsOfType<engine::OffMeshLink>(true)) {
        positions.push_back(link->StartPosition());
        positions.push_back(link->EndPosition());
    }
    return positions;
}

void PathTeleport::Tick() {
    if (!_isActive || !TeleportReady() || !_antagonistStateMachine) return;
    const EnemyState state = _antagonistStateMachine->CurrentStateType();
    // Returning here leaves the times alone, so an overdue attempt comes in the first frame that
    // finds a fitting state.
    if (state != EnemyState::Chase && state != EnemyState::MoveToPoint) return;
    Teleport();
    // Also after a declined attempt: the next one waits a whole new pause.
    _lastTeleportTime = engine::Time::time();
    // With bounds of 4 and 8, an attempt at 20 seconds that draws 6 allows the next once the clock
    // has passed 26.
    _nextTeleportTime = _config->GetRandomTeleportTime();
}

// The comparison is strict, so the frame in which exactly the drawn pause has passed is still too
// early. The clock also runs while the ability is off.
bool PathTeleport::TeleportReady() const {
    return _antagonistBody.PathTeleportReady() &&
           engine::Time::time() - _lastTeleportTime > _nextTeleportTime;
}

void PathTeleport::Teleport() {
    const engine::NavAgent* agent = _antagonistBody.Agent();
    if (!agent || agent->isOnOffMeshLink()) return;
    const engine::Vector3 position = _antagonistBody.Position();
    for (const engine::Vector3& end : _linksPositions) {
        // These checks come before the token is refreshed, so a declined attempt leaves a sequence
        // that is already running alone.
        if (engine::Vector::Distance(end, position) <= _config->LinkProximity()) return;
    }
    // One sequence at a time: hops of two along one path would throw the antagonist back and forth.
    _token = AsyncExtensions::Refresh(std::move(_token));
    HopSequence(engine::Ref<AntagonistBody>(&_antagonistBody), Hops(), _config->StepDelay(), _token->Token())
        .Forget();
}

std::vector<PathTeleportData> PathTeleport::Hops() const {
    std::vector<PathTeleportData> hops;
    const engine::NavAgent* agent = _antagonistBody.Agent();
    if (!agent || !agent->hasPath()) return hops;
    // A reference into the agent's own path, used just within this call; the hops returned are
    // separate values.
    const std::vector<engine::Vector3>& corners = agent->path().corners();
    Extensions::ExtensionUtilities::GetIntermediatePoints(
        hops, _antagonistBody.Position(), std::span<const engine::Vector3>(_linksPositions),
        std::span<const engine::Vector3>(corners), FirstCorner, _config->StepsNumber(),
        _config->StepDistance(), _config->StepDistance(), _config->LinkProximity());
    return hops;
}

// Reads the state machine without a null test, which holds for the subscription because it exists
// only when there is a machine. States not listed, such as a switch between Chase and MoveToPoint,
// let the hops run on.
void PathTeleport::OnAntagonistStateChanged() {
    switch (_antagonistStateMachine->CurrentStateType()) {
        case EnemyState::CatchPlayer:
        case EnemyState::Stun:
        case EnemyState::Disabled:
        case EnemyState::Linking:
            _token = AsyncExtensions::Refresh(std::move(_token));
            break;
        default:
            break;
    }
}

void PathTeleport::Dispose() {
    // Unsubscribing comes first, so no later state change can refresh the token once it has been
    // cancelled.
    _stateChanged.Reset();
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::AntagonistBrain
