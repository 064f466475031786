/*
 * Connects navigation to content loading: RegisterContent makes the types known by name, the
 * Describe functions list the fields read for them, and a handler bakes each scene file once its
 * objects are built. The handler looks for a surface that will be on, takes its settings and hands
 * over to BakeScene. It runs before the scene wakes, so it judges activity from the built file.
 */
#include "engine/navigation/Navigation.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Exception.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/detail/State.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The bake at load: the file's first surface that will be on names the settings.
void BakeBuiltScene(const BuiltScene& built) {
    // Judges objects by the flags they will have once awake. The same object goes on to BakeScene,
    // so the choice of surface and the bake agree on what is active.
    const navigation_detail::Activity activity(built);
    const NavMeshSurface* surface = nullptr;
    for (const GameObject* root : built.roots) {
        for (const NavMeshSurface* candidate : root->GetComponentsInChildren<NavMeshSurface>(true)) {
            if (activity.Enabled(*candidate)) {
                surface = candidate;
                break;
            }
        }
        // The break above leaves only the inner loop; without this one a surface under a later
        // root would replace the first.
        if (surface) break;
    }
    if (!surface) return;
    const NavMeshSettings settings = surface->settings() ? *surface->settings() : NavMeshSettings{};
    // Only ArgumentException, thrown for bad settings, is turned into a content error naming the
    // file and object; other exceptions pass through unchanged.
    try {
        navigation_detail::BakeScene(built.scene, settings, activity);
    } catch (const ArgumentException& error) {
        throw ContentException(built.file + ": the NavMeshSurface of '" + surface->gameObject().name() +
                               "': " + error.what());
    }
}

}  // namespace

void Navigation::RegisterContent() {
    Content::RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
    Content::RegisterComponent<NavAgent>("NavAgent");
    Content::RegisterComponent<OffMeshLink>("OffMeshLink");
    Content::RegisterComponent<NavMeshSurface>("NavMeshSurface");
    Content::RegisterComponent<NavMeshModifier>("NavMeshModifier");
    Content::RegisterAsset<NavMeshSettings>("NavMeshSettings");
    // The handler must be added once only: a second copy would bake every loaded scene twice. The
    // registrations above run again on each call.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Content::AddSceneBuiltHandler(&BakeBuiltScene);
    }
}

void NavMeshSettings::Describe(Fields<NavMeshSettings>& f) {
    // The strings are the keys used in content files, so renaming one breaks existing assets,
    // while the C++ member can be renamed freely.
    f.Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("agentClimb", &NavMeshSettings::agentClimb)
        .Field("agentSlope", &NavMeshSettings::agentSlope)
        .Field("cellSize", &NavMeshSettings::cellSize)
        .Field("cellHeight", &NavMeshSettings::cellHeight)
        .Field("tileSize", &NavMeshSettings::tileSize)
        .Field("layerMask", &NavMeshSettings::layerMask)
        .Field("areas", &NavMeshSettings::areas);
}

void NavMeshObstacle::Describe(Fields<NavMeshObstacle>& f) {
    f.Field("shape", &NavMeshObstacle::_shape)
        .Field("center", &NavMeshObstacle::_center)
        .Field("size", &NavMeshObstacle::_size)
        .Field("carving", &NavMeshObstacle::_carving);
}

void OffMeshLink::Describe(Fields<OffMeshLink>& f) {
    // The ends are references to other objects' transforms, hence Ref; the rest are plain values.
    f.Ref("startTransform", &OffMeshLink::_start)
        .Ref("endTransform", &OffMeshLink::_end)
        .Field("biDirectional", &OffMeshLink::_biDirectional)
        .Field("activated", &OffMeshLink::_activated)
        .Field("area", &OffMeshLink::_area);
}

void NavMeshSurface::Describe(Fields<NavMeshSurface>& f) {
    f.Asset("settings", &NavMeshSurface::_settings);
}

void NavMeshModifier::Describe(Fields<NavMeshModifier>& f) {
    f.Field("ignoreFromBuild", &NavMeshModifier::_ignoreFromBuild);
}

}  // namespace engine
