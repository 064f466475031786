#pragma once
// A scene's own container. A scene file that holds a SceneContext component gets, when it loads, a child
// of the project container: the installer components on the SceneContext's object run into it (in
// component order), it is built (eager services made, start-up calls run), every component of the scene
// with an injection method is injected from it, and only then do the scene's objects wake. The container is
// disposed when the scene starts to unload, before its objects are disabled and destroyed.
//
//   [{"name": "Context", "components": [{"type": "SceneContext"},
//                                       {"type": "SceneInstaller", "_starter": "Level:LevelStarter"}]},
//    {"name": "Level", "components": [{"type": "LevelStarter"}]}]
//
// A scene without a SceneContext gets no container and no injection. Main thread only.

#include <functional>
#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace engine {

class Container;
class Scene;
class SceneManager;

// An installer that lives on a scene object: its editor fields name the scene's objects it binds.
class MonoInstaller : public Behaviour, public Installer {};

class SceneContext : public Behaviour {
public:
    static void Describe(Fields<SceneContext>&) {}

    // The container the scene contexts are children of (the project's); none gives parentless ones. A
    // provider is asked once, when the first scene with a context loads (the project is built then, so the
    // scene loading is already the active one).
    static void SetProjectContainer(Container* container);
    static void SetProjectContainerProvider(std::function<Container*()> provider);
    [[nodiscard]] static Container* ProjectContainer();
    // The container of a loaded scene, or null when it has none.
    [[nodiscard]] static Container* Of(const Scene& scene);

    // Called by the content layer while a scene file is built, objects still asleep: builds the scene's
    // container when the scene holds a SceneContext, else returns null.
    static Container* Prepare(Scene& scene);

    // Registers SceneContext and lets `scenes` load content/scenes/<path>.json by path.
    static void RegisterContent();
    static void InstallSceneSource(SceneManager& scenes);
};

}  // namespace engine
