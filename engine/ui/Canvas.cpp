/*
 * Works out where UI objects lie and which one a screen point hits. LocalRect climbs from an
 * object to its root canvas and lays the chain out from the top down; ScreenRect and ScreenCentre
 * carry that to screen pixels, by the canvas's scale or through the main camera. For pointer hits,
 * HitTargets walks whole canvases and keeps a flat list, topmost first, which Raycast scans for
 * the first rectangle holding the point. That list is shared by all scene managers and rebuilt
 * when the manager, the UiRevision counter or the screen size differs. Hit rules exist twice, per
 * object and in the walk, and must agree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // The comparison is also false for NaN, so that falls back to 1 as well.
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    // Keeps a zero divisor and the logarithm of zero or a negative ratio out of the blend below.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // A blend in log space, so matching halfway between a wide and a tall screen treats both alike.
    const float match = std::clamp(_match, 0.0f, 1.0f);
    // With a 800x600 reference and a 1600x600 screen the logs are 1 and 0: match 0 gives 2, match
    // 1 gives 1, and 0.5 gives 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

namespace UI {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The canvas's own rectangle in its units: the screen divided by its scale.
UiRect CanvasUnits(float scale) {
    // A 1600x1200 screen at scale 2 is 800x600 units. The division relies on ScaleFor replacing
    // settings that are not positive.
    return UiRect{{0, 0}, ScreenSize() / scale};
}

UiRect Scaled(const UiRect& rect, float scale) {
    return UiRect{rect.min * scale, rect.max * scale};
}

// An object without a RectTransform takes its parent's rectangle unchanged, so plain grouping
// objects do not disturb the layout below them.
UiRect LayoutIn(const GameObject& object, const UiRect& parent) {
    const auto* layout = object.GetComponent<RectTransform>();
    return layout ? layout->Layout(parent) : parent;
}

// All edges count as inside, so a point on an edge shared by two targets goes to the one listed
// first. A rectangle whose min exceeds its max holds nothing.
bool Contains(const UiRect& rect, Vector2 point) {
    return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

// A world canvas's own rectangle in its local units: its size around its pivot.
UiRect WorldCanvasRect(const Canvas& canvas) {
    const auto* layout = canvas.gameObject().GetComponent<RectTransform>();
    if (!layout) return UiRect{{0, 0}, {0, 0}};
    const Vector2 size = layout->sizeDelta();
    // Size (200, 100) with pivot (0.5, 0) gives (-100, 0) to (100, 100), so the pivot falls on the
    // transform's position.
    return UiRect{-size * layout->pivot(), size * (Vector2(1, 1) - layout->pivot())};
}

// Where the camera's ray through the screen point crosses the world canvas's plane, in its local units.
std::optional<Vector2> OnWorldCanvas(const Canvas& canvas, const Camera& camera, Vector2 point) {
    const Transform& plane = canvas.transform();
    const Ray ray = camera.ScreenPointToRay(point);
    const Vector3 normal = plane.forward();
    const float facing = Vector::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero. Only the size of `facing` is
    // tested, not its sign, so a canvas can be reached from either side.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = Vector::Dot(plane.position() - ray.origin, normal) / facing;
    // Written as a negated comparison so that NaN is rejected together with planes behind the
    // ray's origin.
    if (!(distance >= 0)) return std::nullopt;
    const Vector3 local = plane.InverseTransformPoint(ray.GetPoint(distance));
    // Coordinates that are not finite count as a miss, so callers can compare and subtract the
    // result without checks of their own.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return Vector2(local.x, local.y);
}

bool HasTargetGraphic(const GameObject& object) {
    bool any = false;
    object.ForEachComponent<const Graphic>(
        [&](const Graphic& graphic) { any = any || (graphic.enabled() && graphic.raycastTarget()); });
    return any;
}

// A disabled selectable has no say, and an object with no selectable passes.
bool SelectablesInteractable(const GameObject& object) {
    bool all = true;
    object.ForEachComponent<const Selectable>(
        [&](const Selectable& s) { all = all && (!s.enabled() || s.interactable()); });
    return all;
}

// TakesHits without the raycaster, which Raycast checks once per canvas.
bool TakesHitsUnderRaycaster(const GameObject& object) {
    // TargetsIn applies the same conditions in its walk. A condition changed here must change
    // there too, or TakesHits and Raycast will disagree.
    return object.activeInHierarchy() && HasTargetGraphic(object) && CanvasGroup::BlocksRaycasts(object) &&
           CanvasGroup::IsInteractable(object) && SelectablesInteractable(object);
}

struct CanvasEntry {
    Canvas* canvas;
    int order;  // place in the scenes, for canvases of one sorting order
};

void CollectCanvases(GameObject& object, std::vector<CanvasEntry>& out) {
    if (!object.activeSelf()) return;
    // A disabled canvas does not end the walk: an enabled one below it is then collected as a
    // root, matching RootCanvas, which skips disabled canvases too.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back({canvas, static_cast<int>(out.size())});
        return;  // canvases inside belong to this one
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectCanvases(t.GetChild(i).gameObject(), out);
}

// The pointers are borrowed and hold only while the UI revision stands. Destroying an object moves
// the counter, which makes HitTargets rebuild before handing the list out again.
struct HitTarget {
    UiRect rect;  // screen pixels; a world canvas's local units
    GameObject* object;
    const Canvas* world = nullptr;  // the world canvas it lies on, or null
};

// The canvas groups' say over an object's hits, passed down the walk so that no object looks up its
// ancestors' groups again (CanvasGroup::BlocksRaycasts and IsInteractable count the same way).
struct GroupsAbove {
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Walks a canvas's subtree in draw order, listing the objects that take hits: TakesHitsUnderRaycaster
// from a single pass over each object's components.
void TargetsIn(GameObject& object, const UiRect& parent, const GroupsAbove& above, float scale,
               std::vector<HitTarget>& out) {
    // Inactivity is inherited, so the whole subtree can be skipped.
    if (!object.activeSelf()) return;
    const RectTransform* layout = nullptr;
    bool targetGraphic = false, selectablesInteractable = true, ignoresParents = false;
    GroupsAbove own;
    object.ForEachComponent<const Component>([&](const Component& component) {
        // The usual types by their type's address, which needs no walk through the class hierarchy; a type
        // from elsewhere is cast.
        const std::type_info& type = typeid(component);
        if (&type == &typeid(Transform)) return;
        if (&type == &typeid(RectTransform)) {
            if (!layout) layout = static_cast<const RectTransform*>(&component);
            return;
        }
        const Graphic* graphic = &type == &typeid(Image) || &type == &typeid(Text)
                                     ? static_cast<const Graphic*>(&component)
                                     : dynamic_cast<const Graphic*>(&component);
        if (graphic) {
            targetGraphic = targetGraphic || (graphic->enabled() && graphic->raycastTarget());
        } else if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) {
            selectablesInteractable =
                selectablesInteractable && (!selectable->enabled() || selectable->interactable());
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component);
                   group && group->enabled()) {
            // Several enabled groups on one object combine: one that refuses is enough.
            own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts();
            own.interactable = own.interactable && group->interactable();
            ignoresParents = ignoresParents || group->ignoreParentGroups();
        } else if (!layout) {
            // Catches a RectTransform that the address comparison above did not recognise.
            layout = dynamic_cast<const RectTransform*>(&component);
        }
    });
    // A group that ignores its parents cuts off everything above it: with `above` refusing and
    // `own` allowing, this object and its descendants can still be hit.
    const GroupsAbove groups = ignoresParents ? own
                                              : GroupsAbove{own.blocksRaycasts && above.blocksRaycasts,
                                                            own.interactable && above.interactable};
    const UiRect rect = layout ? layout->Layout(parent) : parent;
    // An object that fails here still has its children walked, since they may carry graphics of
    // their own or a group that ignores its parents.
    if (object.activeInHierarchy() && targetGraphic && groups.blocksRaycasts && groups.interactable &&
        selectablesInteractable)
        out.push_back({Scaled(rect, scale), &object});
    const Transform& t = object.transform();
    // Children get the unscaled rectangle, because layout runs in canvas units and scale is
    // applied only to the stored targets. Adding the parent before its children, and siblings in
    // order, gives the draw order that Build reverses.
    for (int i = 0; i < t.childCount(); ++i) TargetsIn(t.GetChild(i).gameObject(), rect, groups, scale, out);
}

// Every object that takes hits, the topmost first: canvases from the top down, each one's subtree against
// its draw order. The first that holds a point is the hit. Kept until the UI changes (UiRevision.h) or
// the screen does, so a pointer over a still HUD walks nothing.
class HitTargets {
public:
    const std::vector<HitTarget>& For(const SceneManager& scenes) {
        const Vector2 screen = ScreenSize();
        // Read before building, so a change made during the build would leave an older number
        // stored and cause another build on the next call.
        const std::uint64_t revision = UiRevision::Current();
        if (_builtFor != &scenes || _builtAt != revision || _screen != screen) {
            Build(scenes);
            _builtFor = &scenes;
            _builtAt = revision;
            _screen = screen;
        }
        return _targets;
    }

private:
    void Build(const SceneManager& scenes) {
        _targets.clear();
        std::vector<CanvasEntry> canvases;
        auto collect = [&](const Scene& scene) {
            for (int i = 0; i < scene.rootCount(); ++i) CollectCanvases(scene.GetRootAt(i), canvases);
        };
        for (int i = 0; i < scenes.sceneCount(); ++i) collect(scenes.GetSceneAt(i));
        // Collected last, so at an equal sorting order the surviving scene's canvases lie on top.
        collect(scenes.DontDestroyOnLoadScene());
        // Stability keeps scene order among equals. Canvases A, B, C with orders 0, 5, 0 sort to
        // A, C, B, and the reversed loop below visits B, C, A.
        std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        });
        // Screen canvases from the top down, then the world canvases under them.
        std::vector<HitTarget> inCanvas;
        for (const bool world : {false, true}) {
            for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
                Canvas& canvas = *it->canvas;
                if (canvas.worldSpace() != world) continue;
                if (!canvas.gameObject().activeInHierarchy() || !RaycasterOn(canvas.gameObject())) continue;
                // World targets stay in local units: moving the camera or the canvas's transform
                // need not touch the UI counter, so projected rectangles could go stale in the
                // kept list.
                const float scale = world ? 1.0f : ScaleFactor(canvas);
                GameObject& root = canvas.gameObject();
                const UiRect units = world ? WorldCanvasRect(canvas) : CanvasUnits(scale);
                inCanvas.clear();
                // The canvas object goes in first, and so ends up beneath all its descendants
                // after the reversal. Its rectangle is the canvas's own, not one laid out by its
                // RectTransform in a parent.
                if (TakesHitsUnderRaycaster(root)) inCanvas.push_back({Scaled(units, scale), &root});
                // The groups above the canvas count too, up to the scene's root.
                const GroupsAbove groups{CanvasGroup::BlocksRaycasts(root),
                                         CanvasGroup::IsInteractable(root)};
                const Transform& t = root.transform();
                for (int i = 0; i < t.childCount(); ++i)
                    TargetsIn(t.GetChild(i).gameObject(), units, groups, scale, inCanvas);
                if (world) {
                    for (HitTarget& target : inCanvas) target.world = &canvas;
                }
                // Draw order root, A, A's child, B becomes B, A's child, A, root, so the first
                // match in a scan is the topmost.
                _targets.insert(_targets.end(), inCanvas.rbegin(), inCanvas.rend());
            }
        }
    }

    const SceneManager* _builtFor = nullptr;
    // The counter starts at 1, so 0 matches no revision before the first build.
    std::uint64_t _builtAt = 0;
    Vector2 _screen{0, 0};
    std::vector<HitTarget> _targets;
};

// One list for all scene managers: calls that alternate between two managers rebuild it each time.
HitTargets g_hitTargets;

}  // namespace

Canvas* RootCanvas(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Later finds overwrite earlier ones on the way up, which leaves the outermost enabled
        // canvas.
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->enabled())
            found = canvas;
    }
    return found;
}

float ScaleFactor(const Canvas& canvas) {
    const auto* scaler = canvas.gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(ScreenSize()) : 1.0f;
}

UiRect LocalRect(const GameObject& object) {
    const Canvas* canvas = RootCanvas(object);
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // The canvas object stays out of the chain because its rectangle is the starting one. For
        // the canvas itself the chain is empty and that rectangle is the answer.
        if (canvas && &t->gameObject() == &canvas->gameObject()) break;
        chain.push_back(&t->gameObject());
    }
    UiRect rect = canvas && canvas->worldSpace() ? WorldCanvasRect(*canvas)
                                                 : CanvasUnits(canvas ? ScaleFactor(*canvas) : 1.0f);
    // Gathered from the object upwards but laid out from the top down, since each layout needs its
    // parent's finished rectangle.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) rect = LayoutIn(**it, rect);
    return rect;
}

UiRect ScreenRect(const GameObject& object) {
    const Canvas* canvas = RootCanvas(object);
    const UiRect local = LocalRect(object);
    if (!canvas || !canvas->worldSpace()) return Scaled(local, canvas ? ScaleFactor(*canvas) : 1.0f);
    const Camera* camera = Camera::main();
    if (!camera) return UiRect{};
    const Transform& plane = canvas->transform();
    // Starts inside out, so the first corner replaces both bounds.
    UiRect bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are needed: under a turned canvas or camera, any of them may be the extreme
    // on the screen.
    for (const Vector2 corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const Vector3 screen = camera->WorldToScreenPoint(plane.TransformPoint(Vector3(corner, 0)));
        if (screen.z <= 0) return UiRect{};  // partly behind the camera: nowhere on the screen
        bounds.min = glm::min(bounds.min, Vector2(screen));
        bounds.max = glm::max(bounds.max, Vector2(screen));
    }
    return bounds;
}

Vector2 ScreenCentre(const GameObject& object) {
    const Canvas* canvas = RootCanvas(object);
    if (!canvas || !canvas->worldSpace()) {
        const UiRect rect = ScreenRect(object);
        return (rect.min + rect.max) * 0.5f;
    }
    const Camera* camera = Camera::main();
    if (!camera) return {0, 0};
    const UiRect local = LocalRect(object);
    // Projects the middle itself instead of halving ScreenRect, because under perspective the
    // centre of the bounds is generally not where the middle appears.
    const Vector3 middle = canvas->transform().TransformPoint(Vector3((local.min + local.max) * 0.5f, 0));
    return Vector2(camera->WorldToScreenPoint(middle));
}

const Camera* EventCamera(const GameObject& object) {
    const Canvas* canvas = RootCanvas(object);
    // The result suits ScreenPointToLocalPointInRectangle, which ignores the camera for a screen
    // canvas and needs one for a world canvas.
    return canvas && canvas->worldSpace() ? Camera::main() : nullptr;
}

bool RaycasterOn(const GameObject& object) {
    const Canvas* canvas = RootCanvas(object);
    if (!canvas) return false;
    // Looked up on the outermost canvas, so a raycaster on a nested canvas has no effect.
    const auto* raycaster = canvas->gameObject().GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

bool TakesHits(const GameObject& object) {
    return RaycasterOn(object) && TakesHitsUnderRaycaster(object);
}

GameObject* Raycast(const SceneManager& scenes, Vector2 point) {
    // A world canvas's targets lie together: the point on its plane is found once for them.
    const Canvas* world = nullptr;
    std::optional<Vector2> onWorld;
    const Camera* camera = nullptr;
    // The camera is fetched at most once, and not at all when a screen target is hit first. A
    // separate flag is needed because null is a valid outcome of the lookup.
    bool cameraLooked = false;
    for (const HitTarget& target : g_hitTargets.For(scenes)) {
        if (!target.world) {
            if (Contains(target.rect, point)) return target.object;
            continue;
        }
        if (target.world != world) {
            world = target.world;
            if (!cameraLooked) {
                camera = Camera::main();
                cameraLooked = true;
            }
            // An empty point, from a missing camera or a ray that misses the plane, makes the scan
            // pass over all of this canvas's targets.
            onWorld = camera ? OnWorldCanvas(*world, *camera, point) : std::nullopt;
        }
        if (onWorld && Contains(target.rect, *onWorld)) return target.object;
    }
    return nullptr;
}

// Siblings with the same name share a path, so FindByPath may return a different object than the
// one the path came from.
std::string PathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

GameObject* FindByPath(const SceneManager& scenes, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // "HUD/Panel/Ok" splits into "HUD" and "Panel/Ok". A trailing slash, as in "HUD/", leaves
    // nothing here and finds the root itself.
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto search = [&](const Scene& scene) -> GameObject* {
        for (int i = 0; i < scene.rootCount(); ++i) {
            GameObject& root = scene.GetRootAt(i);
            if (root.name() != first) continue;
            if (rest.empty()) return &root;
            // A root with the right name but without the rest does not end the search; a later
            // root of the same name is still tried.
            if (Transform* found = root.transform().Find(rest)) return &found->gameObject();
        }
        return nullptr;
    };
    // Without this an empty path would match a root whose name is empty.
    if (path.empty()) return nullptr;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        if (GameObject* found = search(scenes.GetSceneAt(i))) return found;
    }
    return search(scenes.DontDestroyOnLoadScene());
}

}  // namespace UI

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local) {
    const GameObject& object = rect.gameObject();
    const Canvas* canvas = UI::RootCanvas(object);
    const UiRect area = UI::LocalRect(object);
    // An area from (100, 50) of size (200, 100) with pivot (0.5, 0.5) has its pivot point at (200,
    // 100).
    const Vector2 pivot = area.min + area.size() * rect.pivot();
    if (!canvas || !canvas->worldSpace()) {
        const float scale = canvas ? UI::ScaleFactor(*canvas) : 1.0f;
        // Pixels become canvas units before the subtraction: (500, 300) at scale 2 is (250, 150),
        // which is (50, 50) from a pivot at (200, 100).
        local = screenPoint / scale - pivot;
        return true;
    }
    if (!camera) return false;
    const auto onPlane = UI::OnWorldCanvas(*canvas, *camera, screenPoint);
    if (!onPlane) return false;
    // Both values are in the canvas's local units, so no scale is applied. For the world canvas's
    // own rectangle the pivot is (0, 0).
    local = *onPlane - pivot;
    return true;
}

}  // namespace engine
