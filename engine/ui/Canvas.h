#pragma once
// Canvases: the roots of the drawn UI. A canvas covers the whole screen (engine/render/Screen); its
// subtree is laid out in canvas units, which its scaler turns into screen pixels. Canvases are drawn and hit
// in sorting order, a later one (higher order, or the same order later in the scenes) on top. A canvas inside
// another canvas is part of the outer one.
//
// Pointer hits (Raycast): at a screen point, the topmost object whose rectangle holds the point and that
// counts: active in the hierarchy, an enabled graphic on it that is a raycast target, its canvas's raycaster
// enabled, every canvas group above blocking raycasts and interactable, and a selectable on it (Selectable.h)
// interactable. Within a canvas, a child covers its parent and a later sibling an earlier one.
//
// A world-space canvas (render mode WorldSpace) lies in its transform's plane instead: its own rectangle is
// its RectTransform's size around its pivot in the transform's local units (x right, y up, the plane through
// the transform's position facing along its forward), its subtree laid out inside as usual, and no scaler
// counts. The pointer reaches it along the main camera's ray through the screen point (Camera::main();
// none: no hits), and it lies under every screen canvas. Its ScreenRect is where it shows on the screen
// through that camera (the bounds of its corners).
//
// Content: "Canvas": "sortingOrder" (0), "renderMode" ("ScreenSpaceOverlay" or "WorldSpace"); "CanvasScaler":
// "uiScaleMode" ("ConstantPixelSize" or "ScaleWithScreenSize"), "scaleFactor" (1, ConstantPixelSize),
// "referenceResolution" ([800, 600]), "matchWidthOrHeight" (0: match the width, 1: the height, between: a
// blend); "GraphicRaycaster": none.

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;
class SceneManager;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
HUSH_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, WorldSpace)

class Canvas : public Behaviour {
public:
    Canvas() = default;
    HUSH_CLONABLE(Canvas)

    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { UiRevision::Set(_sortingOrder, order); }
    [[nodiscard]] RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { UiRevision::Set(_renderMode, mode); }
    [[nodiscard]] bool worldSpace() const { return _renderMode == RenderMode::WorldSpace; }

    static void Describe(Fields<Canvas>& f) {
        f.Field("sortingOrder", &Canvas::_sortingOrder).Field("renderMode", &Canvas::_renderMode);
    }

private:
    int _sortingOrder = 0;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
HUSH_ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

class CanvasScaler : public Behaviour {
public:
    CanvasScaler() = default;
    HUSH_CLONABLE(CanvasScaler)

    [[nodiscard]] ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { UiRevision::Set(_mode, mode); }
    [[nodiscard]] float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { UiRevision::Set(_scaleFactor, factor); }
    [[nodiscard]] Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { UiRevision::Set(_referenceResolution, resolution); }
    [[nodiscard]] float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { UiRevision::Set(_match, match); }

    // Screen pixels per canvas unit on a screen of `screen` pixels. A size or factor that is not positive
    // counts as 1, so a broken setting never makes the UI vanish.
    [[nodiscard]] float ScaleFor(Vector2 screen) const;

    static void Describe(Fields<CanvasScaler>& f) {
        f.Field("uiScaleMode", &CanvasScaler::_mode)
            .Field("scaleFactor", &CanvasScaler::_scaleFactor)
            .Field("referenceResolution", &CanvasScaler::_referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::_match);
    }

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    float _match = 0;
};

// Pointer hits reach a canvas's graphics only while the canvas has this enabled.
class GraphicRaycaster : public Behaviour {
public:
    GraphicRaycaster() = default;
    HUSH_CLONABLE(GraphicRaycaster)
    static void Describe(Fields<GraphicRaycaster>& /*f*/) {}
};

namespace UI {

// The outermost enabled canvas at or above `object`, active or not; null under none.
[[nodiscard]] Canvas* RootCanvas(const GameObject& object);
// Screen pixels per canvas unit for the canvas (its scaler's over the current screen; 1 without one).
[[nodiscard]] float ScaleFactor(const Canvas& canvas);
// The object's rectangle in screen pixels. Under a canvas it is laid out in the canvas's units from the
// canvas's full-screen rectangle; under none the screen is the roots' parent, one unit a pixel.
[[nodiscard]] UiRect ScreenRect(const GameObject& object);
// The object's rectangle in its canvas's units: a screen canvas's (ScreenRect over its scale), a world
// canvas's local units.
[[nodiscard]] UiRect LocalRect(const GameObject& object);
// The screen point of the middle of the object's rectangle (for a world canvas, through the main camera).
[[nodiscard]] Vector2 ScreenCentre(const GameObject& object);
// The camera a pointer reaches the object's canvas through: the main camera for a world canvas, null for a
// screen canvas (and under none).
[[nodiscard]] const Camera* EventCamera(const GameObject& object);
// Whether the object's raycaster (its root canvas's) is on; false under no canvas.
[[nodiscard]] bool RaycasterOn(const GameObject& object);
// Whether a pointer hit may land on the object itself (all the conditions above but the rectangle).
[[nodiscard]] bool TakesHits(const GameObject& object);
// The topmost object the pointer hits at `point` (screen pixels), or null.
[[nodiscard]] GameObject* Raycast(const SceneManager& scenes, Vector2 point);

// "Root/Child/Leaf": the names from the scene root down.
[[nodiscard]] std::string PathOf(const GameObject& object);
// The object at a path of names, its first name a root of a loaded scene (the surviving scene last), the
// first match at each level; null when there is none.
[[nodiscard]] GameObject* FindByPath(const SceneManager& scenes, std::string_view path);

}  // namespace UI

// The screen point as a point of `rect`'s rectangle, relative to its pivot, in its canvas's units. A screen
// canvas's rectangle (and one under no canvas) takes it as it is and `camera` plays no part (pass null). A
// world canvas's takes it along `camera`'s ray onto the canvas's plane: false, and `local` unchanged, without
// a camera, for a ray parallel to the plane, or for the plane behind the camera. A point outside the
// rectangle still gives true.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);

}  // namespace engine
