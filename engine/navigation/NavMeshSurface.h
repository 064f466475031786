#pragma once
// The scene components that steer the bake (NavMesh.h).
//
// NavMeshSurface: a scene file that holds one, enabled on an object that is active, bakes its mesh with the
// NavMeshSettings asset it names (the defaults when it names none) as soon as its objects are built. The
// first such surface of the file counts. Bad settings fail the load with an error naming the file.
//   {"name": "Navigation", "components": [{"type": "NavMeshSurface", "settings": "Navigation/Level"}]}
//   content/assets/Navigation/Level.json: {"type": "NavMeshSettings", "agentRadius": 0.4, ...}
//
// NavMeshModifier: with `ignoreFromBuild` (the default) its object and everything below it stay out of the
// bake, for colliders that move (a door leaf that swings) or that agents should walk through.
//   {"type": "NavMeshModifier", "ignoreFromBuild": true}

#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

class NavMeshSurface final : public Behaviour {
public:
    HUSH_CLONABLE(NavMeshSurface)
    static void Describe(Fields<NavMeshSurface>& f);

    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other) = default;

    // Null: the default settings.
    [[nodiscard]] const std::shared_ptr<const NavMeshSettings>& settings() const { return _settings; }
    void SetSettings(std::shared_ptr<const NavMeshSettings> settings) { _settings = std::move(settings); }

private:
    std::shared_ptr<const NavMeshSettings> _settings;
};

class NavMeshModifier final : public Behaviour {
public:
    HUSH_CLONABLE(NavMeshModifier)
    static void Describe(Fields<NavMeshModifier>& f);

    NavMeshModifier() = default;
    NavMeshModifier(const NavMeshModifier& other) = default;

    [[nodiscard]] bool ignoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

private:
    bool _ignoreFromBuild = true;
};

}  // namespace engine
