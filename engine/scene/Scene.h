#pragma once
// A scene owns its root game objects (and through them every object in it). Scenes are made, activated and
// unloaded by the SceneManager; unloading destroys every object in it (OnDisable, OnDestroy).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class SceneManager;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    // The resources path the scene was loaded from (content/scenes/<path>.json); empty for a scene made in
    // code.
    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] SceneManager& manager() const { return *_manager; }
    // False once the scene is being unloaded: nothing more can be created in it.
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    // True while a scene file is being built into it by a load: its objects exist but are not awake yet.
    [[nodiscard]] bool isBuilding() const { return _building; }

    // A new active object with only a Transform, last among the roots or `parent`'s children (in `parent`'s
    // scene). A destroyed or dying parent, or an unloaded scene, throws InvalidOperationException.
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

    [[nodiscard]] int rootCount() const { return static_cast<int>(_roots.size()); }
    // The root at `index` (0 to rootCount() - 1), for walks that must not allocate (the per-frame drawing).
    [[nodiscard]] GameObject& GetRootAt(int index) const { return *_roots.at(static_cast<size_t>(index)); }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    // The first object active in the hierarchy with this name (depth first over the roots in order); a name
    // with '/' is a path from a root ("Level/Door").
    [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;

    // Components of a type or interface, roots in order, each object's subtree depth first.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, &scene_detail::CollectAll<T>, &found);
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, &scene_detail::FindFirst<T>, &found);
        return found;
    }

    // Keeps `attachment` (a scene's container, say) until the scene starts to unload; attachments are
    // released newest first, before any object of the scene is disabled or destroyed.
    void Attach(std::shared_ptr<void> attachment);

private:
    friend class SceneManager;
    friend class SceneInternals;

    Scene(SceneManager& manager, std::string name);
    void VisitComponents(bool includeInactive, ComponentVisitor visitor, void* context) const;

    SceneManager* _manager;
    std::string _name;
    std::string _path;
    std::vector<std::shared_ptr<void>> _attachments;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _loaded = true;
    bool _building = false;
};

}  // namespace engine
