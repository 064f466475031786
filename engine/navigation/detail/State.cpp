/*
 * Keeps one State per Application, with its baked mesh and the obstacles and links that shape it.
 * Bake replaces the mesh; after that Started and Stopped carve or restore an obstacle at once,
 * while Step compares the present shapes and links with those last applied and updates the mesh
 * where they differ. _carved has entries only while there is a mesh, so code that finds one uses
 * the mesh unchecked. _revision goes up when the mesh is replaced, changed or dropped. A Keeper
 * ends the State with its Application's handlers, and a SceneTie drops the mesh with its scene.
 */
#include "engine/navigation/detail/State.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::navigation_detail {
namespace {

struct Entry {
    const Application* app;
    std::unique_ptr<State> state;
};
// Each State is held by pointer, so references given out by Of stay valid when the vector grows or
// an entry is erased.
std::vector<Entry> g_states;

// Lives in the navigation step's handler, so the state goes when its Application drops its handlers.
struct Keeper {
    const Application* app = nullptr;
    bool armed = true;
    // The entry leaves g_states before the State is destroyed, so nothing running during that
    // destruction can find it. By then the weak _keeper has expired, and ~State leaves this object
    // alone.
    ~Keeper() {
        if (!armed) return;
        auto it =
            std::find_if(g_states.begin(), g_states.end(), [this](const Entry& e) { return e.app == app; });
        if (it == g_states.end()) return;
        std::unique_ptr<State> state = std::move(it->state);
        g_states.erase(it);
        state.reset();
    }
};

// LinksNow writes this id and FindLink compares against it, so both must get it here. Links on the
// same object share one id, and FindLink returns the first added.
unsigned int UserIdOf(const OffMeshLink& link) {
    return static_cast<unsigned int>(link.gameObject().GetInstanceID());
}

}  // namespace

// Held by the baked scene: when the scene unloads, its mesh goes too (unless a later bake replaced it).
struct State::SceneTie {
    const Application* app = nullptr;
    const Scene* scene = nullptr;
    std::uint64_t bake = 0;
    // The bake number tells whether the mesh is still this scene's. If scene A made bake 1 and
    // scene B bake 2, unloading A finds 2 and leaves B's mesh alone.
    ~SceneTie() {
        State* state = State::Find(*app);
        if (state && state->_bake == bake) state->Drop();
    }
};

// With a built scene, the object counts as active when every ancestor below the root, and itself,
// has its own flag set and the root is marked active in rootsActive. A root the file does not list
// is judged by its own flag.
bool Activity::Active(const GameObject& object) const {
    if (!_built) return object.activeInHierarchy();
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
    }
    const GameObject& root = t->gameObject();
    for (std::size_t i = 0; i < _built->roots.size(); ++i) {
        if (_built->roots[i] == &root) return _built->rootsActive[i];
    }
    return root.activeSelf();
}

bool Activity::Enabled(const Behaviour& behaviour) const {
    return behaviour.enabled() && Active(behaviour.gameObject());
}

State::State(Application& app) : _app(&app) {
    auto keeper = std::make_shared<Keeper>();
    keeper->app = &app;
    _keeper = keeper;
    _stepHandle = app.AddPhaseHandler(Phase::Navigation, [this, keeper] { Step(); });
}

// If the State goes first, disarming the Keeper stops its destructor from searching g_states
// later.
State::~State() {
    if (auto keeper = _keeper.lock()) static_cast<Keeper*>(keeper.get())->armed = false;
}

State& State::Of(Application& app) {
    if (State* state = Find(app)) return *state;
    g_states.push_back({&app, std::make_unique<State>(app)});
    return *g_states.back().state;
}

State* State::Find(const Application& app) {
    for (const Entry& entry : g_states) {
        if (entry.app == &app) return entry.state.get();
    }
    return nullptr;
}

State& State::Current() {
    return Of(Application::Current());
}

// Null only when there is no current Application; otherwise the State is created if needed.
State* State::TryCurrent() {
    Application* app = Application::TryCurrent();
    return app ? &Of(*app) : nullptr;
}

// Everything that can fail on bad settings happens before the old mesh is touched: the new one is
// built aside, and on an exception the old settings come back. Warnings and carving follow the
// swap because they work on the new mesh.
void State::Bake(Scene& scene, const Geometry& geometry, const NavMeshSettings& baked,
                 const Activity& activity) {
    const NavMeshSettings previous = settings;
    settings = baked;  // LinksNow reads the radius
    std::unique_ptr<TileMesh> next;
    try {
        for (OffMeshLink* link : scene.FindObjectsOfType<OffMeshLink>(true)) AddLink(*link);
        std::vector<Link> links = LinksNow(activity);
        next = std::make_unique<TileMesh>(geometry, settings, links);
        _linked = std::move(links);
    } catch (...) {
        settings = previous;
        throw;
    }
    mesh = std::move(next);
    WarnUnjoined(_linked);
    _carved.clear();  // their refs were the old cache's
    ++_bake;
    ++_revision;

    // What blocks now, then what will block once the scene wakes (its OnEnable finds it carved).
    for (NavMeshObstacle* obstacle : _blocking) {
        if (obstacle->carving()) Carve(*obstacle);
    }
    // Obstacles of this scene that are already awake were carved from _blocking above; IsCarved
    // keeps them from being cut twice.
    for (NavMeshObstacle* obstacle : scene.FindObjectsOfType<NavMeshObstacle>(true)) {
        if (activity.Enabled(*obstacle) && obstacle->carving() && !IsCarved(*obstacle)) Carve(*obstacle);
    }
    mesh->Flush();
    Tie(scene);
}

// A scene may hold an older tie if another scene was baked in between; its old number no longer
// matches, so it does nothing.
void State::Tie(Scene& scene) {
    if (auto tie = _tie.lock(); tie && tie->scene == &scene) {
        tie->bake = _bake;  // the same scene baked again keeps its one tie
        return;
    }
    auto tie = std::make_shared<SceneTie>();
    tie->app = _app;
    tie->scene = &scene;
    tie->bake = _bake;
    _tie = tie;
    scene.Attach(tie);
}

void State::Drop() {
    if (!mesh && _carved.empty() && _linked.empty()) return;
    mesh.reset();
    _carved.clear();
    _linked.clear();
    ++_revision;
}

void State::Step() {
    // Links whose object is gone are forgotten even without a mesh. Obstacles need no such pass
    // here, as Stopped takes them out of _blocking.
    std::erase_if(_links, [](const Ref<OffMeshLink>& link) { return link.Get() == nullptr; });
    if (!mesh) return;
    bool changed = false;
    // A moved or reshaped obstacle is removed here and carved anew by the loop below, in its
    // present shape. The index stays put after an erase because the next entry has slid into its
    // place.
    for (std::size_t i = 0; i < _carved.size();) {
        NavMeshObstacle* obstacle = _carved[i].obstacle.Get();
        if (obstacle && IsBlocking(*obstacle) && obstacle->carving() &&
            ShapeOf(*obstacle) == _carved[i].shape) {
            ++i;
            continue;
        }
        mesh->Remove(_carved[i].ref);
        _carved.erase(_carved.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    for (NavMeshObstacle* obstacle : _blocking) {
        if (!obstacle->carving() || IsCarved(*obstacle)) continue;
        Carve(*obstacle);
        changed = true;
    }
    if (changed) mesh->Flush();

    // Comparing whole lists catches moved ends, switches and new links alike, and an unchanged
    // list neither rebuilds links nor repeats the warnings.
    std::vector<Link> links = LinksNow(Activity{});
    if (links != _linked) {
        WarnUnjoined(links);
        _linked = links;
        mesh->SetLinks(std::move(links));
        changed = true;
    }
    if (changed) ++_revision;
}

// The obstacle is listed even without a mesh or carving, so a later bake or SetCarving can pick it
// up. One already carved by the bake is left as it is; Step corrects it if its shape has changed
// since.
void State::Started(NavMeshObstacle& obstacle) {
    if (!IsBlocking(obstacle)) _blocking.push_back(&obstacle);
    if (!mesh || !obstacle.carving() || IsCarved(obstacle)) return;
    Carve(obstacle);
    mesh->Flush();
    ++_revision;
}

void State::Stopped(NavMeshObstacle& obstacle) {
    std::erase(_blocking, &obstacle);
    auto it = std::find_if(_carved.begin(), _carved.end(),
                           [&](const Carved& c) { return c.obstacle.Get() == &obstacle; });
    if (it == _carved.end()) return;
    mesh->Remove(it->ref);
    _carved.erase(it);
    mesh->Flush();
    ++_revision;
}

// Bake adds a link before it wakes and OnEnable adds it again, so duplicates are dropped.
void State::AddLink(OffMeshLink& link) {
    const auto same = [&](const Ref<OffMeshLink>& known) { return known.Get() == &link; };
    if (std::none_of(_links.begin(), _links.end(), same)) _links.emplace_back(link);
}

OffMeshLink* State::FindLink(unsigned int userId) const {
    for (const Ref<OffMeshLink>& ref : _links) {
        OffMeshLink* link = ref.Get();
        if (link && UserIdOf(*link) == userId) return link;
    }
    return nullptr;
}

std::vector<Link> State::LinksNow(const Activity& activity) const {
    std::vector<Link> links;
    for (const Ref<OffMeshLink>& ref : _links) {
        const OffMeshLink* link = ref.Get();
        if (!link || !activity.Enabled(*link) || !link->activated()) continue;
        const Vector3 a = link->StartPosition();
        const Vector3 b = link->EndPosition();
        Link spec{};
        spec.start[0] = a.x;
        spec.start[1] = a.y;
        spec.start[2] = a.z;
        spec.end[0] = b.x;
        spec.end[1] = b.y;
        spec.end[2] = b.z;
        spec.radius = settings.agentRadius;
        spec.bidirectional = link->biDirectional();
        // An area of 70 becomes 63 and -1 becomes 0, rather than wrapping to some other area in
        // the cast.
        spec.area = static_cast<unsigned char>(std::clamp(link->area(), 0, 63));  // Detour's areas are 6 bits
        spec.userId = UserIdOf(*link);
        links.push_back(spec);
    }
    return links;
}

void State::WarnUnjoined(const std::vector<Link>& links) const {
    for (const Link& link : links) {
        if (mesh->Joins(link)) continue;
        const OffMeshLink* owner = FindLink(link.userId);
        Log::Warning(
            Format("OffMeshLink '{0}' cannot be crossed: its ends lie more than a tile ({1} m) apart",
                   owner ? owner->gameObject().name() : std::string("?"), mesh->tileWidth()),
            owner);
    }
}

State::Shape State::ShapeOf(const NavMeshObstacle& obstacle) {
    const Transform& t = obstacle.transform();
    const Vector3 center = t.TransformPoint(obstacle.center());
    const Vector3 scale = glm::abs(t.lossyScale());
    const Vector3 size = glm::abs(obstacle.size());
    Shape shape;
    shape.center[0] = center.x;
    shape.center[1] = center.y;
    shape.center[2] = center.z;
    // Absolute scale and size keep mirrored objects from giving negative extents. For a box, half
    // holds half edges: size 3 at scale 2 gives 3.
    if (obstacle.shape() == NavMeshObstacleShape::Box) {
        shape.half[0] = size.x * scale.x * 0.5f;
        shape.half[1] = size.y * scale.y * 0.5f;
        shape.half[2] = size.z * scale.z * 0.5f;
        // Yaw from the turned forward axis; from the right axis when forward points straight up or down.
        const Vector3 forward = t.rotation() * Vector3(0, 0, 1);
        const Vector3 right = t.rotation() * Vector3(1, 0, 0);
        // A quarter turn puts forward at (1, 0, 0), so atan2(1, 0) gives 90 degrees in radians.
        // The threshold avoids reading a yaw from a forward axis with almost no horizontal part.
        shape.yaw = std::abs(forward.x) + std::abs(forward.z) > 1e-4f ? std::atan2(forward.x, forward.z)
                                                                      : std::atan2(-right.z, right.x);
    } else {
        shape.box = false;
        // For a capsule half[0] is the radius, taken from the wider horizontal scale, but half[1]
        // is the full height; Carve halves it to find the bottom.
        shape.half[0] = size.x * std::max(scale.x, scale.z) * 0.5f;
        shape.half[1] = size.y * scale.y;
    }
    return shape;
}

bool State::IsCarved(const NavMeshObstacle& obstacle) const {
    return std::any_of(_carved.begin(), _carved.end(),
                       [&](const Carved& c) { return c.obstacle.Get() == &obstacle; });
}

bool State::IsBlocking(const NavMeshObstacle& obstacle) const {
    return std::find(_blocking.begin(), _blocking.end(), &obstacle) != _blocking.end();
}

// The footprint grows by the agent radius, as the walls do in the bake, and reaches a step below the
// obstacle, so one standing on the floor always cuts it.
void State::Carve(NavMeshObstacle& obstacle) {
    Carved carved{Ref<NavMeshObstacle>(obstacle), 0, ShapeOf(obstacle)};
    const Shape& s = carved.shape;
    const float grow = settings.agentRadius;
    const float drop = settings.agentClimb;
    if (s.box) {
        // Lowering the centre by half the drop and growing the half height by as much keeps the
        // top in place. With centre 1, half height 1 and climb 0.4, the box spans -0.4 to 2.
        const float center[3] = {s.center[0], s.center[1] - drop * 0.5f, s.center[2]};
        const float half[3] = {s.half[0] + grow, s.half[1] + drop * 0.5f, s.half[2] + grow};
        carved.ref = mesh->AddBox(center, half, s.yaw);
    } else {
        const float bottom[3] = {s.center[0], s.center[1] - s.half[1] * 0.5f - drop, s.center[2]};
        carved.ref = mesh->AddCylinder(bottom, s.half[0] + grow, s.half[1] + drop);
    }
    if (carved.ref == 0 && !_warnedFull) {
        _warnedFull = true;
        Log::Warning(Format("NavMeshObstacle '{0}' does not carve: the mesh holds no more carving obstacles",
                            obstacle.gameObject().name()),
                     &obstacle);
    }
    // Recorded even when the mesh gave no ref, so Step does not try again every frame; a change of
    // shape leads to a new attempt.
    _carved.push_back(std::move(carved));
}

}  // namespace engine::navigation_detail
