/*
 * Builds one container per scene that holds a context and keeps a lookup from scene to container.
 * Prepare creates the container as a child of the project's, fills and builds it, then hands
 * ownership to the scene's attachments, while the lookup keeps a plain pointer. When the scene
 * drops the attachment, the entry goes too.
 */
#include "engine/content/SceneContext.h"

#include <unordered_map>

#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

Container* g_project = nullptr;
std::function<Container*()> g_provider;
std::unordered_map<const Scene*, Container*> g_scenes;

// Owned by the scene's attachments; forgets the scene's entry when the scene lets go of it.
struct SceneContainer {
    const Scene* scene;
    std::unique_ptr<Container> container;
    ~SceneContainer() {
        // The entry goes first, so Of returns null for this scene while the container's contents
        // are being destroyed.
        g_scenes.erase(scene);
        container.reset();
    }
};

}  // namespace

void SceneContext::SetProjectContainer(Container* container) {
    g_project = container;
    g_provider = nullptr;
}

void SceneContext::SetProjectContainerProvider(std::function<Container*()> provider) {
    g_project = nullptr;
    g_provider = std::move(provider);
}

Container* SceneContext::ProjectContainer() {
    if (!g_project && g_provider) {
        // Taken out of the global before the call: a provider that asks for ProjectContainer again
        // gets null instead of recursing, and one that returns null is not asked twice.
        auto provider = std::move(g_provider);
        g_provider = nullptr;
        g_project = provider();
    }
    return g_project;
}

Container* SceneContext::Of(const Scene& scene) {
    auto it = g_scenes.find(&scene);
    return it == g_scenes.end() ? nullptr : it->second;
}

Container* SceneContext::Prepare(Scene& scene) {
    SceneContext* context = scene.FindObjectOfType<SceneContext>(true);
    if (!context) return nullptr;
    auto owned = std::make_shared<SceneContainer>();
    owned->scene = &scene;
    Container* project = ProjectContainer();
    owned->container = project ? project->CreateChild() : std::make_unique<Container>();
    for (MonoInstaller* installer : context->gameObject().GetComponents<MonoInstaller>()) {
        owned->container->Install(*installer);
    }
    owned->container->Build();
    Container* container = owned->container.get();
    // Entered after Build, so Of still returns null while the installers and start-up calls run.
    g_scenes[&scene] = container;
    scene.Attach(std::move(owned));
    return container;
}

void SceneContext::RegisterContent() {
    Content::RegisterComponent<SceneContext>("SceneContext");
}

void SceneContext::InstallSceneSource(SceneManager& scenes) {
    scenes.SetSceneSource(SceneSource{
        [](std::string_view path) { return Content::SceneExists(path); },
        [](std::string_view path, Scene& scene) { Content::LoadSceneInto(path, scene); },
    });
}

}  // namespace engine
