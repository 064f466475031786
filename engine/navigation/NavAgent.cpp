/*
 * Moves agents over a Detour navigation mesh. Each Application gets one stepper, run in the
 * navigation phase, which steps the Runtime of its enabled agents. A step first catches up with
 * changes to the mesh and to the object's position, then crosses a link, coasts on a velocity or
 * follows the planned path, and writes the result to the transform. The public methods work on the
 * same Runtime, and those that plan or warp catch up first, so they start from where the object is
 * now.
 */
#include "engine/navigation/NavAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/content/FieldReaders.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/detail/State.h"
#include "engine/navigation/detail/TileMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// As NavMesh::CalculatePath, so an agent and the mesh's own queries agree on what is reachable.
constexpr int kAgentMaxPolys = 256;
// Size of the buffer that records the polygons a single slide passes through.
constexpr int kAgentMaxVisited = 64;
// A move that ends further than this from where it was aimed was stopped by the mesh's edge.
constexpr float kAgentBlocked = 1e-3f;

// Detour polygon flags are 16 bits wide, so the upper half of the mask is dropped. A polygon
// passes when it shares at least one bit with the mask: -1 becomes 0xffff and admits any polygon
// that has a flag set.
dtQueryFilter AgentFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

bool AgentFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 AgentHorizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

}  // namespace

// The enabled agents of one Application, in the order they were enabled; stepped in its navigation phase.
struct NavAgentSlot {
    NavAgent* agent = nullptr;  // null once disabled; the list drops it at the next step
};

// Slots are shared between this list and the agents, so an agent can be disabled while the list is
// being walked: its slot stays valid and just reads null.
struct NavAgentStepper {
    explicit NavAgentStepper(Application& owner);
    ~NavAgentStepper();
    NavAgentStepper(const NavAgentStepper&) = delete;
    NavAgentStepper& operator=(const NavAgentStepper&) = delete;

    static NavAgentStepper& For(Application& app);
    void Step();

    Application* app;
    std::vector<std::shared_ptr<NavAgentSlot>> slots;
    std::shared_ptr<void> phase;
};

namespace {
// Non-owning; the constructor adds an entry and the destructor removes it, so a lookup by
// Application never meets a stepper that is gone.
std::vector<NavAgentStepper*> g_agentSteppers;
}  // namespace

NavAgentStepper::NavAgentStepper(Application& owner) : app(&owner) {
    g_agentSteppers.push_back(this);
}

NavAgentStepper::~NavAgentStepper() {
    std::erase(g_agentSteppers, this);
}

// Finds the Application's stepper or creates it on first use, so an Application without agents
// gets no handler for them.
NavAgentStepper& NavAgentStepper::For(Application& app) {
    for (NavAgentStepper* stepper : g_agentSteppers) {
        if (stepper->app == &app) return *stepper;
    }
    // The mesh re-carves in the same phase: its handler goes first, so agents see this frame's mesh.
    navigation_detail::State::Of(app);
    // The phase handler owns the stepper, so it lives exactly as long as the Application's handlers.
    auto stepper = std::make_shared<NavAgentStepper>(app);
    NavAgentStepper* raw = stepper.get();
    raw->phase = app.AddPhaseHandler(Phase::Navigation, [stepper] { stepper->Step(); });
    return *raw;
}

// ---------------------------------------------------------------------------------------------------------
struct NavAgent::Runtime {
    // Shared with the stepper's list. Disabling clears the pointer inside it and lets go of this
    // end; the list drops its own end later.
    std::shared_ptr<NavAgentSlot> slot;

    // Where the agent stands.
    bool placed = false;
    // Detour's null reference, 0, while unplaced. On a link it still names the polygon the agent
    // left, until LeaveLink replaces it with the landing one.
    dtPolyRef poly = 0;
    Vector3 position{0, 0, 0};
    Vector3 seen{0, 0, 0};  // the object's position when the agent last read or wrote it
    // The mesh revision and mesh object last caught up with. Both are compared, because a
    // different mesh object could carry the same revision number.
    std::uint64_t revision = 0;
    const dtNavMesh* meshSeen = nullptr;

    Vector3 velocity{0, 0, 0};
    bool velocitySet = false;  // by SetVelocity since the last step

    // The path: the polygons from the agent's (or, on a link, from the one it lands on) to the end's.
    bool hasPath = false;
    // The point the caller asked for, kept unsnapped so that each re-plan aims at it again; target
    // is the point on the mesh where the current path really ends.
    Vector3 destination{0, 0, 0};
    Vector3 target{0, 0, 0};
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<dtPolyRef> corridor;
    NavMeshPath path;
    // Flags and polygon references run parallel to the path's corners: entry i of each describes
    // corner i, so the three lists have to be cleared and filled together.
    std::vector<unsigned char> cornerFlags;
    std::vector<dtPolyRef> cornerRefs;

    // The link it stands on.
    bool onLink = false;
    // Once set, the crossing carries on even if automatic traversal is switched off halfway.
    bool crossing = false;
    bool linkStale = false;  // the mesh changed while on the link: plan afresh at its end
    // The first polygon after the link, or 0 when the corridor ended with the link itself.
    dtPolyRef landing = 0;
    Vector3 linkStart{0, 0, 0};
    Vector3 linkEnd{0, 0, 0};
    Ref<OffMeshLink> link;

    int plans = 0;  // counts re-plans, so a walk over old corners can tell

    // ---- Mesh access.
    static const navigation_detail::TileMesh* Mesh() {
        navigation_detail::State* state = navigation_detail::State::TryCurrent();
        return state ? state->mesh.get() : nullptr;
    }
    // Detour takes half extents, so the search box reaches this far in both directions. A radius
    // of 0.5 and a height of 2 search 1 unit to each side and 2 units up and down.
    static void Extents(float* out) {
        const NavMeshSettings& s = navigation_detail::State::Current().settings;
        out[0] = s.agentRadius * 2;
        out[1] = s.agentHeight;
        out[2] = s.agentRadius * 2;
    }
    // The mesh point nearest `p` within an agent's reach.
    static bool Nearest(const NavAgent& a, const Vector3& p, dtPolyRef& ref, Vector3& point) {
        const navigation_detail::TileMesh* mesh = Mesh();
        ref = 0;
        if (!mesh || !AgentFinite(p)) return false;
        float extents[3];
        Extents(extents);
        const dtQueryFilter filter = AgentFilter(a._areaMask);
        float found[3];
        // The status is not needed: a search that finds no polygon in the box leaves the reference
        // at 0, which is tested next.
        mesh->query().findNearestPoly(&p.x, extents, &filter, &ref, found);
        if (ref == 0) return false;
        point = Vector3(found[0], found[1], found[2]);
        return true;
    }

    // ---- Path and link bookkeeping.
    void DropPath() {
        hasPath = false;
        status = NavMeshPathStatus::Invalid;
        corridor.clear();
        path.Clear();
        cornerFlags.clear();
        cornerRefs.clear();
    }
    // Clears the landing polygon and the stale mark but not the position, so a caller that still
    // needs them has to copy them first, as LeaveLink does.
    void DropLink() {
        onLink = false;
        crossing = false;
        linkStale = false;
        landing = 0;
        link.Reset();
    }
    // Forgets the place, the motion, the path and the link, but keeps the slot and the last seen
    // position. The agent goes on being stepped and is tried again when the mesh changes or its
    // object moves.
    void Unplace() {
        placed = false;
        poly = 0;
        velocity = Vector3(0, 0, 0);
        DropPath();
        DropLink();
    }
    // Failure resets the agent completely, path included. Success changes just the place and
    // leaves the old corridor standing, so the caller must re-plan or trim it to match the new
    // polygon.
    bool Place(const NavAgent& a, const Vector3& p) {
        dtPolyRef ref = 0;
        Vector3 point;
        if (!Nearest(a, p, ref, point)) {
            Unplace();
            return false;
        }
        placed = true;
        poly = ref;
        position = point;
        return true;
    }

    // Plans from where the agent stands (from the link's end while on one) to `to`.
    bool Plan(const NavAgent& a, const Vector3& to) {
        const navigation_detail::TileMesh* mesh = Mesh();
        // Counted before anything can fail, so that a walk in progress also notices a plan that
        // ended with the path dropped.
        ++plans;
        dtPolyRef endRef = 0;
        Vector3 end;
        dtPolyRef startRef = poly;
        Vector3 start = position;
        if (onLink) {
            start = linkEnd;
            startRef = landing;
            // After a mesh change the landing reference may no longer exist, so the polygon is
            // looked up again at the link's end. If none is found, startRef is 0 and the path is
            // dropped below.
            if (linkStale || startRef == 0) Nearest(a, linkEnd, startRef, start);
        }
        if (!mesh || !placed || startRef == 0 || !Nearest(a, to, endRef, end)) {
            DropPath();
            return false;
        }
        const dtNavMeshQuery& query = mesh->query();
        const dtQueryFilter filter = AgentFilter(a._areaMask);
        dtPolyRef polys[kAgentMaxPolys];
        int count = 0;
        if (dtStatusFailed(
                query.findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kAgentMaxPolys)) ||
            count == 0) {
            DropPath();
            return false;
        }
        // When the goal can't be reached, findPath returns the way to the polygon closest to it,
        // so a last polygon other than the goal's marks a partial path. The target then moves to
        // that polygon's nearest point to the goal. A partial path still counts as planned and
        // returns true.
        status = polys[count - 1] == endRef ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
        target = end;
        if (status == NavMeshPathStatus::Partial) {
            float closest[3];
            if (dtStatusSucceed(query.closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr)))
                target = Vector3(closest[0], closest[1], closest[2]);
        }
        corridor.assign(polys, polys + count);
        destination = to;
        hasPath = true;
        // Must come last, as it reads the status, target, corridor and hasPath set above.
        UpdateCorners();
        return true;
    }

    // The corners from the agent along the corridor; on a link the first leg is the link.
    void UpdateCorners() {
        path.Clear();
        cornerFlags.clear();
        cornerRefs.clear();
        if (!hasPath) return;
        path._status = status;
        if (onLink) {
            path._corners.push_back(position);
            cornerFlags.push_back(0);
            cornerRefs.push_back(0);
        }
        const navigation_detail::TileMesh* mesh = Mesh();
        const Vector3 from = onLink ? linkEnd : position;
        // With no usable corridor the list simply ends at `from`. On a link that leaves two
        // corners, the agent and the link's end; off a link it leaves one, which FollowPath treats
        // as nothing left to walk.
        if (!mesh || corridor.empty() || (onLink && linkStale)) {
            path._corners.push_back(from);
            cornerFlags.push_back(DT_STRAIGHTPATH_END);
            cornerRefs.push_back(0);
            return;
        }
        // Room for a corner at each edge between two polygons plus both ends: a corridor of 3 has
        // 2 such edges, so 4 points fit in the 5 entries.
        const int max = static_cast<int>(corridor.size()) + 2;
        std::vector<float> straight(static_cast<size_t>(max) * 3);
        std::vector<unsigned char> flags(static_cast<size_t>(max));
        std::vector<dtPolyRef> refs(static_cast<size_t>(max));
        int count = 0;
        mesh->query().findStraightPath(&from.x, &target.x, corridor.data(), static_cast<int>(corridor.size()),
                                       straight.data(), flags.data(), refs.data(), &count, max);
        if (count == 0) {
            path._corners.push_back(from);
            cornerFlags.push_back(DT_STRAIGHTPATH_END);
            cornerRefs.push_back(0);
            return;
        }
        for (int i = 0; i < count; ++i) {
            // The agent's own place and the path's own end, not Detour's copies of them clamped into their
            // polygons' edges.
            const unsigned char flag = flags[static_cast<size_t>(i)];
            Vector3 corner(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
            if (i == 0) {
                corner = from;
                // Detour folds an end within its weld distance into the start; the agent still walks there.
                if ((flag & DT_STRAIGHTPATH_END) && from != target) {
                    path._corners.push_back(from);
                    cornerFlags.push_back(DT_STRAIGHTPATH_START);
                    cornerRefs.push_back(refs[0]);
                }
            }
            if (flag & DT_STRAIGHTPATH_END) corner = target;
            path._corners.push_back(corner);
            cornerFlags.push_back(flag);
            cornerRefs.push_back(refs[static_cast<size_t>(i)]);
        }
    }

    // The polygons a move crossed, joined to the corridor's front (Detour's corridor merge); false when the
    // move left the corridor.
    bool MergeVisited(const dtPolyRef* visited, int count) {
        // Searches from the far end, so the furthest polygon shared with the move wins and any
        // loop before it is cut out. The visited part goes in backwards because the agent now
        // stands on the last one. With corridor A B C D, visiting A B C leaves C D; with corridor
        // A B C, stepping aside from A to X gives X A B C.
        for (int i = static_cast<int>(corridor.size()) - 1; i >= 0; --i) {
            for (int j = count - 1; j >= 0; --j) {
                if (corridor[static_cast<size_t>(i)] != visited[j]) continue;
                std::vector<dtPolyRef> merged;
                for (int k = count - 1; k >= j; --k) merged.push_back(visited[k]);
                merged.insert(merged.end(), corridor.begin() + i + 1, corridor.end());
                corridor = std::move(merged);
                return true;
            }
        }
        return false;
    }

    // Moves over the mesh toward `to`, keeping the corridor; false when the mesh stopped it short.
    bool Slide(const NavAgent& a, const Vector3& to) {
        const navigation_detail::TileMesh* mesh = Mesh();
        if (!mesh || poly == 0) return false;
        const dtNavMeshQuery& query = mesh->query();
        const dtQueryFilter filter = AgentFilter(a._areaMask);
        float result[3];
        dtPolyRef visited[kAgentMaxVisited];
        int count = 0;
        if (dtStatusFailed(query.moveAlongSurface(poly, &position.x, &to.x, &filter, result, visited, &count,
                                                  kAgentMaxVisited)) ||
            count == 0)
            return false;
        poly = visited[count - 1];
        // Compared without height, because the result is not yet on the surface and the aimed
        // point may lie above or below it.
        const bool reached = glm::distance(AgentHorizontal(Vector3(result[0], 0, result[2])),
                                           AgentHorizontal(to)) <= kAgentBlocked;
        // Keep the aimed point when it was reached: corners then stay exact.
        Vector3 p = reached ? to : Vector3(result[0], result[1], result[2]);
        // moveAlongSurface doesn't project its result onto the surface, so the height is read
        // separately. getPolyHeight can fail for a point outside the polygon; the closest point on
        // the polygon then supplies the height.
        float height = 0;
        if (dtStatusSucceed(query.getPolyHeight(poly, &p.x, &height))) {
            p.y = height;
        } else {
            float closest[3];
            if (dtStatusSucceed(query.closestPointOnPoly(poly, &p.x, closest, nullptr))) p.y = closest[1];
        }
        position = p;
        // A move that shares no polygon with the corridor makes the old route useless, so a new
        // one is planned from here. That raises `plans`, which FollowPath checks after each slide.
        if (hasPath && !onLink && !MergeVisited(visited, count)) Plan(a, destination);
        return reached;
    }

    // ---- Keeping in step with the mesh and the object.
    void Sync(const NavAgent& a) {
        navigation_detail::State* state = navigation_detail::State::TryCurrent();
        if (!state || !state->mesh) {
            if (placed) Unplace();
            // Forgetting the mesh makes the next one count as changed, even at the same revision
            // number.
            meshSeen = nullptr;
            return;
        }
        const std::uint64_t revision = static_cast<std::uint64_t>(state->revision());
        const dtNavMesh* meshNow = &state->mesh->mesh();
        // The mesh is handled before the object's position, so that the slide in Follow starts
        // from a polygon of the current mesh.
        if (revision != this->revision || meshNow != meshSeen) {
            this->revision = revision;
            meshSeen = meshNow;
            Revalidate(a);
        }
        const Vector3 objectPosition = a.transform().position();
        // An exact comparison is enough, since Write and Warp store the position as the transform
        // returns it; a difference means that something else moved the object.
        if (objectPosition == seen) return;
        Follow(a, objectPosition);
        UpdateCorners();
    }

    // The mesh changed under the agent: its polygons may be gone or carved.
    void Revalidate(const NavAgent& a) {
        // An agent that found no mesh earlier gets another chance here. Just its own position
        // snaps; the object is not written until a later move.
        if (!placed) {
            Place(a, a.transform().position());
            return;
        }
        if (onLink) {
            // It may be in the air over a jump: it lands first, then finds its way on the new mesh.
            linkStale = true;
            UpdateCorners();
            return;
        }
        const bool hadPath = hasPath;
        // Old polygon references may be gone, so the agent is placed anew and its corridor rebuilt
        // towards the same destination. With no mesh in reach, it ends up unplaced and without a
        // path.
        if (Place(a, position) && hadPath) Plan(a, destination);
    }

    // The object was moved by someone else (or the agent follows it): the agent goes where it is.
    void Follow(const NavAgent& a, const Vector3& objectPosition) {
        seen = objectPosition;
        if (!AgentFinite(objectPosition)) return;
        if (onLink) {
            // There is no polygon to slide over on a link, so the object's position is taken as it
            // is. This lets other code carry the object across.
            position = objectPosition;
            return;
        }
        if (placed) {
            const NavMeshSettings& s = navigation_detail::State::Current().settings;
            const Vector3 before = position;
            Slide(a, objectPosition);
            // A slide that ends within one radius sideways and one height vertically is accepted
            // as an ordinary move. With a radius of 0.5, an object pushed 0.3 past the mesh's edge
            // keeps the agent at the edge, not re-placed.
            const bool close =
                glm::distance(AgentHorizontal(position), AgentHorizontal(objectPosition)) <= s.agentRadius &&
                std::abs(position.y - objectPosition.y) <= s.agentHeight;
            if (close) return;
            position = before;
        }
        // Too far for a walk over the surface (a teleport): stand on the polygon there and find the way anew.
        if (!Place(a, objectPosition)) return;
        if (!hasPath) return;
        // If the polygon stood on now lies on the corridor, the part before it is cut and no new
        // search is needed: standing on C turns A B C D into C D.
        auto it = std::find(corridor.begin(), corridor.end(), poly);
        if (it == corridor.end()) {
            Plan(a, destination);
        } else {
            corridor.erase(corridor.begin(), it);
            UpdateCorners();
        }
    }

    void Write(NavAgent& a) {
        if (!a._updatePosition) return;
        a.transform().SetPosition(position);
        // Read back from the transform instead of copied from position, because Sync compares
        // exactly and would take any difference for an outside move.
        seen = a.transform().position();
    }

    // Toward `heading` (flattened) at the angular speed.
    static void Turn(NavAgent& a, float dt, const Vector3& heading) {
        if (!a._updateRotation) return;
        const Vector3 flat = AgentHorizontal(heading);
        // Shorter than 1e-5 there is no usable direction, and LookRotation would answer a zero
        // vector with the identity, turning the agent towards +Z.
        if (Vector::SqrMagnitude(flat) < 1e-10f) return;
        Transform& t = a.transform();
        t.SetRotation(Rotation::RotateTowards(t.rotation(), Rotation::LookRotation(flat),
                                              std::max(0.0f, a._angularSpeed) * dt));
    }

    // ---- Links.
    void EnterLink(const NavAgent& a, dtPolyRef connection, const Vector3& at) {
        const navigation_detail::TileMesh* mesh = Mesh();
        auto it = std::find(corridor.begin(), corridor.end(), connection);
        if (!mesh || it == corridor.end()) {
            Plan(a, destination);
            return;
        }
        // Detour orders a connection's two ends by the polygon it is entered from, so the one
        // before it on the corridor is needed to tell start from end.
        const dtPolyRef previous = it == corridor.begin() ? poly : *(it - 1);
        // Both ends begin as the entry point, so if Detour can't supply them the link has zero
        // length.
        float start[3] = {at.x, at.y, at.z};
        float end[3] = {at.x, at.y, at.z};
        mesh->mesh().getOffMeshConnectionPolyEndPoints(previous, connection, start, end);
        const dtOffMeshConnection* con = mesh->mesh().getOffMeshConnectionByRef(connection);
        link = con ? navigation_detail::State::Current().FindLink(con->userId) : nullptr;
        // Removes the connection along with what precedes it, so the front is the landing polygon
        // read below. With A B L C and L the link, C remains and becomes the landing.
        corridor.erase(corridor.begin(), it + 1);
        onLink = true;
        crossing = false;
        linkStale = false;
        landing = corridor.empty() ? 0 : corridor.front();
        linkStart = Vector3(start[0], start[1], start[2]);
        linkEnd = Vector3(end[0], end[1], end[2]);
        position = at;
        velocity = Vector3(0, 0, 0);
        UpdateCorners();
    }

    // Puts the agent at the link's end, then either continues on the remaining corridor or, if the
    // mesh changed meanwhile or the corridor ended at the link, looks for a polygon there and
    // plans afresh. The link's values are copied first because DropLink clears them.
    void LeaveLink(const NavAgent& a) {
        const bool stale = linkStale || landing == 0;
        const dtPolyRef land = landing;
        const Vector3 end = linkEnd;
        DropLink();
        position = end;
        poly = land;
        if (!stale) {
            UpdateCorners();
            return;
        }
        const bool hadPath = hasPath;
        if (Place(a, end) && hadPath) Plan(a, destination);
    }

    void StepLink(NavAgent& a, float dt) {
        // Without automatic traversal the agent waits at the start, still on the link, until
        // CompleteOffMeshLink is called or the setting is turned on.
        if (!crossing && !a._autoTraverseOffMeshLink) {
            velocity = Vector3(0, 0, 0);
            return;
        }
        crossing = true;
        const Vector3 leg = linkEnd - position;
        const float length = Vector::Magnitude(leg);
        const Vector3 direction = length > 0 ? leg / length : Vector3(0, 0, 0);
        velocity = direction * a._speed;
        // When something else moves the object, this step just reports the wanted velocity and
        // leaves the link in place; the caller ends it with CompleteOffMeshLink.
        if (!a._updatePosition) return;
        const float step = std::max(0.0f, a._speed * dt);
        // The last stretch lands exactly on the end; what remains of the step's distance is not
        // carried on along the path.
        if (length <= step) {
            LeaveLink(a);
        } else {
            position += direction * step;
            UpdateCorners();
        }
        Write(a);
        Turn(a, dt, direction);
    }

    // ---- Moving.
    void Coast(NavAgent& a, float dt) {
        // A velocity set since the last step is used in full once and then fades at the
        // acceleration rate: 4 units per second with an acceleration of 8 and a step of 0.1
        // becomes 4 - 0.8 = 3.2.
        if (!velocitySet)
            velocity = Vector::MoveTowards(velocity, Vector3(0, 0, 0), std::max(0.0f, a._acceleration) * dt);
        if (a._updatePosition && Vector::SqrMagnitude(velocity) > 0) {
            Slide(a, position + velocity * dt);
            if (hasPath) UpdateCorners();
            Write(a);
        }
        Turn(a, dt, velocity);
    }

    void FollowPath(NavAgent& a, float dt) {
        const std::vector<Vector3>& corners = path._corners;
        const float remaining = path.Length();
        const float acceleration = std::max(0.0f, a._acceleration);
        float desired = std::max(0.0f, a._speed);
        // Braking to rest at the end (not at the stopping distance, which callers compare against): the
        // speed from which braking at `acceleration`, a step at a time, stops within `remaining`.
        if (a._autoBraking && acceleration > 0) {
            const float half = dt * 0.5f;
            // Solves v * v / (2 * acceleration) + v * dt / 2 = remaining for v; the second term
            // covers the distance that stepwise braking adds. With acceleration 8, 1 unit
            // remaining and dt 0.1, it gives about 3.62, where the continuous formula would give
            // 4.
            desired = std::min(desired,
                               acceleration * (std::sqrt(half * half + 2 * remaining / acceleration) - half));
        }
        // Only the size of the velocity is ramped, while its direction follows the corners at
        // once, so a turn costs no speed.
        const float speed = Mathf::MoveTowards(Vector::Magnitude(velocity), desired, acceleration * dt);
        // An agent that has arrived keeps its path and comes through here on later steps, since no
        // length remains.
        if (corners.size() < 2 || remaining <= 0) {
            velocity = Vector3(0, 0, 0);
            return;
        }
        // Reports the velocity towards the next corner and turns, but doesn't advance. The
        // position catches up through Sync once the object has been moved.
        if (!a._updatePosition) {
            velocity = Vector::Normalized(corners[1] - position) * speed;
            Turn(a, dt, velocity);
            return;
        }
        // Walk the corners; copies, since moving re-plans the corners.
        const std::vector<Vector3> walk = corners;
        const std::vector<unsigned char> flags = cornerFlags;
        const std::vector<dtPolyRef> refs = cornerRefs;
        const int plansBefore = plans;
        // The distance this step may cover, spent across corners: a speed of 5 over 0.1 gives 0.5,
        // and a corner 0.2 away leaves 0.3 for the next leg.
        float budget = speed * dt;
        Vector3 heading = Vector::Normalized(walk[1] - position);
        for (size_t i = 1; i < walk.size(); ++i) {
            const Vector3 leg = walk[i] - position;
            const float length = Vector::Magnitude(leg);
            // A leg of zero length keeps the previous heading, which also avoids a division by
            // zero.
            if (length > 0) heading = leg / length;
            if (length > budget) {
                Slide(a, position + heading * budget);
                velocity = heading * speed;
                break;
            }
            budget -= length;
            // If the mesh stopped the move or a re-plan happened, the copied corners no longer
            // apply; the walk ends and the next step uses fresh ones.
            if (!Slide(a, walk[i]) || plans != plansBefore) {
                velocity = heading * speed;
                break;
            }
            if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
                // The step ends at the link's start; crossing begins at the next one.
                EnterLink(a, refs[i], walk[i]);
                velocity = Vector3(0, 0, 0);
                Write(a);
                return;
            }
            if ((flags[i] & DT_STRAIGHTPATH_END) || i + 1 == walk.size()) {
                // Slide sets the height from the surface, which can differ slightly from the
                // corner's. Taking the corner itself makes the remaining length exactly 0 at the
                // end.
                position = walk[i];
                velocity = Vector3(0, 0, 0);
                break;
            }
        }
        UpdateCorners();
        Write(a);
        // The way it went this step, also on the step it arrived.
        Turn(a, dt, heading);
    }

    // The order decides which motion wins. An unplaced or stopped agent doesn't move, a link comes
    // before a set velocity, and a set velocity comes before the path. The velocity mark is
    // cleared on each way out, so SetVelocity counts for a single step; stopping keeps the path
    // for later.
    void Step(NavAgent& a, float dt) {
        Sync(a);
        const bool overridden = velocitySet;
        if (!placed) {
            velocitySet = false;
            return;
        }
        if (a._isStopped) {
            velocity = Vector3(0, 0, 0);
            velocitySet = false;
            return;
        }
        if (onLink) {
            StepLink(a, dt);
        } else if (overridden || !hasPath) {
            Coast(a, dt);
        } else {
            FollowPath(a, dt);
        }
        velocitySet = false;
    }
};

void NavAgentStepper::Step() {
    std::erase_if(slots, [](const auto& slot) { return !slot->agent; });
    // Walks a copy so that agents enabled during a step can't invalidate the iteration; they are
    // first stepped next time. One disabled meanwhile has a null slot and is skipped.
    const auto snapshot = slots;
    const float dt = Time::deltaTime();
    for (const auto& slot : snapshot) {
        NavAgent* agent = slot->agent;
        if (!agent || !agent->_run) continue;
        // A standard exception from one agent is logged against it, and the rest are still
        // stepped.
        try {
            agent->_run->Step(*agent, dt);
        } catch (const std::exception& error) {
            Log::Exception(error, agent);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
GameObject* OffMeshLinkData::owner() const {
    OffMeshLink* link = offMeshLink.Get();
    return link ? &link->gameObject() : nullptr;
}

// Lists the settings that are read by name. The position, rotation and stopped switches are not
// among them, though the copy constructor does carry them over.
void NavAgent::Describe(Fields<NavAgent>& f) {
    f.Field("speed", &NavAgent::_speed)
        .Field("angularSpeed", &NavAgent::_angularSpeed)
        .Field("acceleration", &NavAgent::_acceleration)
        .Field("stoppingDistance", &NavAgent::_stoppingDistance)
        .Field("autoBraking", &NavAgent::_autoBraking)
        .Field("radius", &NavAgent::_radius)
        .Field("height", &NavAgent::_height)
        .Field("areaMask", &NavAgent::_areaMask)
        .Field("autoTraverseOffMeshLink", &NavAgent::_autoTraverseOffMeshLink);
}

NavAgent::NavAgent() = default;

// Copies settings but not the Runtime, so the copy has no place, path or slot of its own until it
// is enabled. A new setting has to be added to this list by hand.
NavAgent::NavAgent(const NavAgent& other)
    : Behaviour(other),
      _speed(other._speed),
      _acceleration(other._acceleration),
      _angularSpeed(other._angularSpeed),
      _stoppingDistance(other._stoppingDistance),
      _autoBraking(other._autoBraking),
      _radius(other._radius),
      _height(other._height),
      _areaMask(other._areaMask),
      _autoTraverseOffMeshLink(other._autoTraverseOffMeshLink),
      _updatePosition(other._updatePosition),
      _updateRotation(other._updateRotation),
      _isStopped(other._isStopped) {}

// Defined here, where Runtime is complete, because the unique pointer to it needs the full type to
// destroy it.
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    if (!_run) _run = std::make_unique<Runtime>();
    Runtime& run = *_run;
    run.Unplace();
    run.velocitySet = false;
    if (Application* app = Application::TryCurrent()) {
        // A fresh slot each time, because the old one was emptied on disable and may still be in
        // the list. Without a current Application the agent can be placed but is not stepped.
        run.slot = std::make_shared<NavAgentSlot>(NavAgentSlot{this});
        NavAgentStepper::For(*app).slots.push_back(run.slot);
    }
    // Snap to the mesh at the object.
    const Vector3 at = transform().position();
    run.seen = at;
    if (navigation_detail::State* state = navigation_detail::State::TryCurrent(); state && state->mesh) {
        // Recording the current mesh now keeps the first Sync from revalidating an agent that has
        // just been placed.
        run.revision = static_cast<std::uint64_t>(state->revision());
        run.meshSeen = &state->mesh->mesh();
    }
    if (run.Place(*this, at)) run.Write(*this);
}

void NavAgent::OnDisable() {
    if (!_run) return;
    // The slot is emptied, not removed, since the stepper may be walking its list. The Runtime
    // stays allocated, so an agent disabled during its own step doesn't lose the object that is
    // running.
    if (_run->slot) _run->slot->agent = nullptr;
    _run->slot.reset();
    _run->Unplace();
    _run->velocitySet = false;
}

bool NavAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !_run) return false;
    _run->Sync(*this);
    // A target that isn't finite, or an agent off the mesh, also discards the path it had, so a
    // false result never leaves the old route active.
    if (!_run->placed || !AgentFinite(target)) {
        _run->DropPath();
        return false;
    }
    return _run->Plan(*this, target);
}

void NavAgent::ResetPath() {
    if (_run) _run->DropPath();
}

bool NavAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled() || !_run) return false;
    Runtime& run = *_run;
    run.Sync(*this);
    dtPolyRef ref = 0;
    Vector3 point;
    // Tested before anything is cleared, so a warp to a place without mesh leaves the path and
    // position as they were. On success, Unplace drops the path, velocity and link.
    if (!Runtime::Nearest(*this, position, ref, point)) return false;
    run.Unplace();
    run.placed = true;
    run.poly = ref;
    run.position = point;
    // Moves the object directly and not through Write, so a warp takes effect even when the agent
    // does not update positions.
    transform().SetPosition(point);
    run.seen = transform().position();
    return true;
}

bool NavAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    path.Clear();
    if (!isActiveAndEnabled() || !_run) return false;
    // Catching up works in a const method because the Runtime sits behind a pointer. The result
    // goes to the caller's path; no new destination is set for the agent.
    _run->Sync(*this);
    if (!_run->placed) return false;
    return NavMesh::CalculatePath(_run->position, target, _areaMask, path);
}

// Jumps to the link's end from wherever the agent is on it. The object follows only if the agent
// updates positions.
void NavAgent::CompleteOffMeshLink() {
    if (!_run || !_run->onLink) return;
    _run->LeaveLink(*this);
    _run->Write(*this);
}

bool NavAgent::hasPath() const {
    return _run && _run->hasPath;
}

NavMeshPathStatus NavAgent::pathStatus() const {
    return hasPath() ? _run->status : NavMeshPathStatus::Invalid;
}

// The reference is to the live path, whose corners are rebuilt as the agent moves, so a caller
// that wants to keep them should copy it.
const NavMeshPath& NavAgent::path() const {
    static const NavMeshPath none;
    return _run ? _run->path : none;
}

Vector3 NavAgent::destination() const {
    return hasPath() ? _run->destination : nextPosition();
}

Vector3 NavAgent::pathEndPosition() const {
    return hasPath() ? _run->target : nextPosition();
}

// 0 without a path as well as on arrival; hasPath tells the two apart.
float NavAgent::remainingDistance() const {
    return hasPath() ? _run->path.Length() : 0;
}

Vector3 NavAgent::steeringTarget() const {
    if (!hasPath() || _run->path.corners().size() < 2) return nextPosition();
    // Corner 0 is the agent's own position, so the next point to head for is corner 1.
    return _run->path.corners()[1];
}

Vector3 NavAgent::nextPosition() const {
    return _run && _run->placed ? _run->position : transform().position();
}

Vector3 NavAgent::velocity() const {
    return _run ? _run->velocity : Vector3(0, 0, 0);
}

void NavAgent::SetVelocity(const Vector3& velocity) {
    // Allows a call before the first enable, but OnEnable clears the velocity again.
    if (!_run) _run = std::make_unique<Runtime>();
    if (!AgentFinite(velocity)) return;
    _run->velocity = velocity;
    _run->velocitySet = true;
}

bool NavAgent::isOnNavMesh() const {
    return isActiveAndEnabled() && _run && _run->placed;
}

bool NavAgent::isOnOffMeshLink() const {
    return _run && _run->onLink;
}

OffMeshLinkData NavAgent::currentOffMeshLinkData() const {
    OffMeshLinkData data;
    if (!_run || !_run->onLink) return data;
    data.valid = true;
    data.startPos = _run->linkStart;
    data.endPos = _run->linkEnd;
    data.offMeshLink = _run->link;
    // The link component may be gone while the agent is still crossing; the end points stay valid
    // and activated reads false.
    OffMeshLink* link = _run->link.Get();
    data.activated = link && link->activated();
    return data;
}

}  // namespace engine
