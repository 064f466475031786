#pragma once
// A character that walks the navigation mesh (NavMesh.h): one agent's own steering over the mesh's query,
// without crowd avoidance (a game has one or a few agents and they do not avoid each other).
//
//   agent.SetSpeed(2.5f);
//   if (agent.SetDestination(door)) ...           // a path now, or false
//   if (agent.hasPath() && agent.remainingDistance() <= agent.stoppingDistance()) ...
//
// Rules.
// - Paths are synchronous: SetDestination plans at once (pathPending() is always false). A destination
//   whose end cannot be reached gives the Partial path to the nearest reachable point; one with no mesh near
//   either end gives no path and false. The path stays after arrival, until ResetPath or a new destination.
// - remainingDistance() runs along the corners, from the agent to the path's end; 0 without a path.
// - Stepping. Enabled agents on active objects step once a frame in Phase::Navigation (after the update
//   routines, before late update; Application.h), by the frame's scaled delta time, in the order they were
//   enabled. A step accelerates toward `speed` by `acceleration` along the path, brakes near its end
//   (autoBraking) so that it comes to rest at the end, and turns the object toward its travel at
//   `angularSpeed` degrees a second (updateRotation). It walks the corners themselves, so it never leaves
//   the path. `stoppingDistance` is only for callers to compare against: the agent walks on to the end (so
//   "remaining <= stopping" always comes true, also for 0). With `acceleration` 0 its speed never changes.
//   Without a path it brakes to a halt where it is. No wall clock: the same steps give the same poses.
// - The mesh changing under it (a bake, an obstacle carving or clearing, a link switched) re-plans the path
//   to the same destination at its next step, so a blocked way turns Partial and a cleared one Complete.
// - An object moved by someone else (a teleport) takes the agent along: it goes on, or re-plans, from there.
//   Steps and commands (SetDestination, Warp, CalculatePath) notice such changes; the state getters report
//   the agent as the last of them left it.
// - Off-mesh links. A step that reaches a link's start ends there, with isOnOffMeshLink() true and
//   currentOffMeshLinkData() naming the link; an agent with autoTraverseOffMeshLink crosses it from the next
//   step, in a straight line at its speed, and goes on along its path. Without it the agent waits at the
//   start until CompleteOffMeshLink() (which puts it at the link's end). So a component that takes the link
//   over in its Update finds the agent at the start. isStopped holds it on the link too.
// - Disabling the agent (or deactivating its object) drops its path and link; enabling it again snaps it to
//   the mesh at its object's position. Without `updatePosition` the agent does not move its object: it
//   follows the object (its position is read from it each step), and only its velocity says where it would
//   go; it crosses no link by itself then. isOnNavMesh() is whether it stands on a polygon of the mesh.
// - Reach: snapping, Warp and the path's ends look for the mesh within the baked agent's reach (NavMesh.h);
//   `radius` and `height` are kept for content and callers (there is no avoidance).
// - isStopped holds the agent where it is (velocity 0) and keeps its path. Setting `velocity` overrides the
//   steering for that step; steering takes over from it.
// - Main thread only.
//
// Content: {"type": "NavAgent", "speed": 3.5, "angularSpeed": 120, "acceleration": 8,
//           "stoppingDistance": 0, "autoBraking": true, "radius": 0.5, "height": 2, "areaMask": -1,
//           "autoTraverseOffMeshLink": true}

#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class T>
class Fields;

// The link an agent stands on (NavAgent::currentOffMeshLinkData).
struct OffMeshLinkData {
    bool valid = false;  // false when the agent is on no link
    bool activated = false;
    Vector3 startPos{0, 0, 0};  // the end the agent entered by
    Vector3 endPos{0, 0, 0};
    Ref<OffMeshLink> offMeshLink;  // the link component; null when it has gone

    // The link's object: where a game looks for its own link component.
    [[nodiscard]] GameObject* owner() const;
};

class NavAgent final : public Behaviour {
public:
    HUSH_CLONABLE(NavAgent)
    static void Describe(Fields<NavAgent>& f);

    NavAgent();
    NavAgent(const NavAgent& other);
    ~NavAgent() override;

    // ---- Settings.
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    [[nodiscard]] float angularSpeed() const { return _angularSpeed; }  // degrees a second
    void SetAngularSpeed(float degrees) { _angularSpeed = degrees; }
    [[nodiscard]] float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    [[nodiscard]] bool autoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool value) { _autoBraking = value; }
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    [[nodiscard]] int areaMask() const { return _areaMask; }
    void SetAreaMask(int mask) { _areaMask = mask; }
    [[nodiscard]] bool autoTraverseOffMeshLink() const { return _autoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool value) { _autoTraverseOffMeshLink = value; }
    [[nodiscard]] bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool value) { _updatePosition = value; }
    [[nodiscard]] bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }

    // ---- Moving.
    [[nodiscard]] bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }
    // Plans a path from the agent to the point (see the rules). False, with no path, while disabled.
    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Moves the agent (and its object) to the mesh point nearest `position`; false, moving nothing, when
    // there is none within the agent's reach or while disabled. Drops the path and any link; velocity 0.
    bool Warp(const Vector3& position);
    // A path from the agent to the point, as NavMesh::CalculatePath with the agent's area mask; false
    // while disabled or off the mesh.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    void CompleteOffMeshLink();

    // ---- State.
    [[nodiscard]] bool pathPending() const { return false; }
    [[nodiscard]] bool hasPath() const;
    [[nodiscard]] NavMeshPathStatus pathStatus() const;
    [[nodiscard]] const NavMeshPath& path() const;
    // The point asked for, and the end of the path planned to it (they differ on a Partial path); the
    // agent's position without a path.
    [[nodiscard]] Vector3 destination() const;
    [[nodiscard]] Vector3 pathEndPosition() const;
    [[nodiscard]] float remainingDistance() const;
    // The next corner the agent walks to; its position without a path.
    [[nodiscard]] Vector3 steeringTarget() const;
    // The agent's simulated position (its object's, while it moves the object).
    [[nodiscard]] Vector3 nextPosition() const;
    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    [[nodiscard]] bool isOnNavMesh() const;
    [[nodiscard]] bool isOnOffMeshLink() const;
    [[nodiscard]] OffMeshLinkData currentOffMeshLinkData() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;
    friend struct NavAgentStepper;

    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.5f;
    float _height = 2;
    int _areaMask = NavMesh::AllAreas;
    bool _autoTraverseOffMeshLink = true;
    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _isStopped = false;
    std::unique_ptr<Runtime> _run;  // path, link and motion; made at first use
};

}  // namespace engine
