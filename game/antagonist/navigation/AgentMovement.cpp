/*
 * Turns movement commands into NavAgent destinations, and watches the agent each frame to report
 * arrival and link crossings by events. MoveTo sets one destination, ChaseTo starts a loop that
 * keeps renewing it, and Stop ends either. `_linking` ties the parts together: while it is set,
 * Update checks only for the end of the crossing and the chase loop finishes. The methods use
 * `_agent` without a null check, so it must be set in content or found by Awake first.
 */
#include "game/antagonist/navigation/AgentMovement.h"

#include <span>

#include "engine/async/Wait.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::AntagonistBrain::Movement {

namespace {

constexpr float ArrivedAtOnce = 0.01f;
constexpr float PlacementReach = 0.5f;

}  // namespace

void AgentMovement::Describe(engine::Fields<AgentMovement>& f) {
    f.Ref("_agent", &AgentMovement::_agent).Field("_updateDelay", &AgentMovement::_updateDelay);
}

// The chase target, token and link state are left out, so a clone starts idle.
AgentMovement::AgentMovement(const AgentMovement& other)
    : engine::Behaviour(other), _agent(other._agent), _updateDelay(other._updateDelay) {}

std::unique_ptr<engine::Component> AgentMovement::CloneInto(engine::GameObject&) const {
    return std::make_unique<AgentMovement>(*this);
}

void AgentMovement::OnCloned(const engine::CloneMap& map) {
    map.Remap(_agent);
}

// ---- Queries.

engine::Vector3 AgentMovement::Position() const {
    return transform().position();
}

engine::Quaternion AgentMovement::Rotation() const {
    return transform().rotation();
}

engine::Vector3 AgentMovement::LastPoint() const {
    return _agent->pathEndPosition();
}

bool AgentMovement::AgentEnabled() const {
    return _agent->enabled();
}

bool AgentMovement::IsOnNavMesh() const {
    return _agent->isOnNavMesh();
}

bool AgentMovement::PathTeleportReady() const {
    return _agent->enabled() && _agent->hasPath() && !_agent->isStopped() && !_agent->isOnOffMeshLink();
}

// A disabled agent reports its configured speed here, not zero.
float AgentMovement::Velocity() const {
    return _agent->enabled() ? glm::length(_agent->velocity()) : _agent->speed();
}

float AgentMovement::StoppingDistance() const {
    return _agent->stoppingDistance();
}

float AgentMovement::RemainingDistance() const {
    return _agent->remainingDistance();
}

void AgentMovement::Awake() {
    if (!_agent) _agent = GetComponent<engine::NavAgent>();
}

// ---- The per-frame check.

void AgentMovement::Update() {
    engine::NavAgent& agent = *_agent;
    // A stopped agent returns here, so arrival is not reported again on the frames after Stop. The
    // end of a crossing also goes unnoticed for as long as the agent is stopped or disabled.
    if (!agent.enabled() || agent.isStopped() || agent.pathPending()) return;
    if (_linking) {
        CheckLink();
        return;
    }
    // An agent at rest with no path only counts as arrived when it cannot accelerate at all; otherwise it
    // would report arrival before its first path.
    const bool complete = agent.hasPath()
                              ? agent.remainingDistance() <= agent.stoppingDistance()
                              : agent.velocity() == engine::Vector3(0, 0, 0) && agent.acceleration() == 0;
    if (complete) {
        // Stop comes before the event so that a handler calling MoveTo keeps its new path; the
        // other order would wipe it. With a stopping distance of 0.5, a path with 0.3 left
        // completes here.
        Stop();
        OnPathComplete.Invoke();
        return;
    }
    CheckLink();
}

void AgentMovement::CheckLink() {
    engine::NavAgent& agent = *_agent;
    if (!_linking) {
        if (!agent.isOnOffMeshLink()) return;
        engine::GameObject* owner = agent.currentOffMeshLinkData().owner();
        // Without an owner or a link component nothing fires and `_linking` stays false, so the
        // lookup is repeated on the next check.
        if (!owner) return;
        auto* link = owner->GetComponent<Links::INavigationLink>();
        if (!link) return;
        engine::Log::Info(engine::Format("Linking: {0}", owner->name()));
        // Set before the event, because a handler may end the crossing at once through
        // SetPosition, which clears the flag. Setting it afterwards would make a later check fire
        // OnLinkingEnd again.
        _linking = true;
        OnLinkingStart.Invoke(*link);
        return;
    }
    if (agent.isOnOffMeshLink()) return;
    engine::Log::Info("Stop linking");
    _linking = false;
    OnLinkingEnd.Invoke();
}

// ---- Commands.

void AgentMovement::MoveTo(const engine::Vector3& point) {
    engine::NavAgent& agent = *_agent;
    if (!agent.enabled()) return;
    // Without a target a running Chase loop ends at its next test; otherwise it would overwrite
    // the destination set here.
    SetTarget(nullptr);
    agent.SetIsStopped(false);
    const bool set = agent.SetDestination(point);
    engine::Log::Info(engine::Format("MoveTo, path {0},", agent.hasPath()) +
                      engine::Format(" remainingDistance {0},", agent.remainingDistance()) +
                      engine::Format(" SetDestination {0},", set) + engine::Format(" Position {0}", point));
    // Here the event fires before MoveTo returns, so a caller's state must be ready before the
    // call.
    if (engine::Vector::Distance(transform().position(), point) <= ArrivedAtOnce) OnPathComplete.Invoke();
}

void AgentMovement::MoveTo(const engine::Transform& target) {
    MoveTo(target.position());
}

void AgentMovement::ChaseTo(ITransform& target) {
    if (!_agent->enabled()) return;
    // The stop flag and the target must be settled before Chase starts, since its loop condition
    // tests both and would end at once.
    _agent->SetIsStopped(false);
    SetTarget(&target);
    _token = Extensions::Async::AsyncExtensions::Refresh(_token);
    Chase(_token->Token()).Forget();
}

engine::Task<void> AgentMovement::Chase(engine::CancellationToken token) {
    // A crossing ends the loop rather than pausing it, so chasing on afterwards takes another
    // ChaseTo. The target is fetched anew each round because it may vanish during the delay.
    while (!token.IsCancellationRequested() && !_linking && Target() && !_agent->isStopped()) {
        const ITransform* target = Target();
        // While the target cannot be reached the last destination stands, and the test is repeated
        // after the delay.
        if (CanMoveTo(*target)) _agent->SetDestination(target->Position());
        co_await engine::DelayMs(_updateDelay, token);
    }
}

void AgentMovement::Stop() {
    engine::NavAgent& agent = *_agent;
    // Off the mesh the call returns before it clears the chase target or cancels the token.
    if (!agent.isOnNavMesh()) return;
    SetTarget(nullptr);
    agent.ResetPath();
    agent.SetIsStopped(true);
    Extensions::Async::AsyncExtensions::TryCancel(_token);
}

bool AgentMovement::TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!PathTeleportReady()) return false;
    engine::NavAgent& agent = *_agent;
    // The speed is measured before the move and then applied along the new facing: a velocity of
    // (3, 0, 4) becomes 5 units per second forward.
    const float speed = glm::length(agent.velocity());
    agent.transform().SetPositionAndRotation(position, rotation);
    agent.SetVelocity(agent.transform().forward() * speed);
    return true;
}

void AgentMovement::SetPosition(const engine::Vector3& position) {
    engine::NavAgent& agent = *_agent;
    // A disabled agent is moved directly, with no mesh probe and no link event.
    if (!agent.enabled()) {
        agent.transform().SetPosition(position);
        return;
    }
    engine::Vector3 point;
    // Probing first means that a refused placement leaves the position and the link state
    // untouched.
    if (!CheckNavmesh::CheckPosition(position, PlacementReach, point)) {
        engine::Log::Warning("Cant move agent");
        return;
    }
    _linking = false;
    // Fires even when no crossing was under way, and before the warp, so handlers still see the
    // old position.
    OnLinkingEnd.Invoke();
    if (agent.isOnNavMesh()) {
        // Without a path the end is where the agent stood: going back there would undo the placement.
        const bool moving = !agent.isStopped() && agent.hasPath();
        const engine::Vector3 end = agent.pathEndPosition();
        agent.Warp(point);
        if (moving) agent.SetDestination(end);
    } else {
        agent.Warp(point);
    }
}

void AgentMovement::SetRotation(const engine::Quaternion& rotation) {
    transform().SetRotation(rotation);
}

void AgentMovement::SetPositionAndRotation(const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
    // The rotation is applied even if SetPosition refuses the position.
    SetPosition(position);
    SetRotation(rotation);
}

bool AgentMovement::CanMoveTo(const engine::Vector3& point) const {
    if (!_agent->enabled() || !gameObject().activeInHierarchy()) return false;
    engine::NavMeshPath path;
    // A partial path counts as unreachable.
    return _agent->CalculatePath(point, path) && path.status() == engine::NavMeshPathStatus::Complete;
}

bool AgentMovement::CanMoveTo(const ITransform& target) const {
    return CanMoveTo(target.Position());
}

bool AgentMovement::CanMoveTo(const ITransform& target, float& distance) const {
    // Stays 0 on failure, so the return value, not the distance, tells whether a path exists.
    distance = 0;
    if (!_agent->enabled()) return false;
    engine::NavMeshPath path;
    if (!_agent->CalculatePath(target.Position(), path) ||
        path.status() != engine::NavMeshPathStatus::Complete)
        return false;
    distance = Extensions::ExtensionUtilities::GetDistance(std::span<const engine::Vector3>(path.corners()));
    engine::Log::Info(engine::Format("{0}", distance));
    return true;
}

void AgentMovement::SetSpeed(float speed) {
    _agent->SetSpeed(speed);
}

void AgentMovement::ActiveAgentUpdating(bool active) {
    engine::NavAgent& agent = *_agent;
    agent.SetEnabled(active);
    agent.SetUpdatePosition(active);
    agent.SetUpdateRotation(active);
}

void AgentMovement::OnDestroy() {
    SetTarget(nullptr);
    Extensions::Async::AsyncExtensions::CancelAndDispose(_token);
}

// ---- The chase target.

const ITransform* AgentMovement::Target() const {
    // An engine object may be destroyed while the raw `_target` pointer remains; `_targetLife` is
    // then empty and null is returned. Other targets are not watched and must outlive the chase.
    if (_targetIsObject && !_targetLife) return nullptr;
    return _target;
}

void AgentMovement::SetTarget(ITransform* target) {
    _target = target;
    // An ITransform need not be an engine object, so the cast decides whether its lifetime can be
    // followed. A null target resets all three fields.
    _targetIsObject = target && dynamic_cast<const engine::Object*>(target) != nullptr;
    _targetLife = _targetIsObject ? engine::Ref<ITransform>(target) : engine::Ref<ITransform>();
}

// ---- The path view.

bool AgentMovement::Path::enabled() const {
    return _owner->_agent->enabled();
}

bool AgentMovement::Path::hasPath() const {
    return _owner->_agent->hasPath();
}

bool AgentMovement::Path::isStopped() const {
    return _owner->_agent->isStopped();
}

engine::Vector3 AgentMovement::Path::position() const {
    return _owner->_agent->transform().position();
}

engine::Vector3 AgentMovement::Path::destination() const {
    return _owner->_agent->destination();
}

std::vector<engine::Vector3> AgentMovement::Path::Corners() const {
    return _owner->_agent->path().corners();
}

}  // namespace MainGame::AntagonistBrain::Movement
