/*
 * Creates objects in a scene and searches its root list by name, path or visitor. Roots are owned
 * here and children are reached through their transforms, so each search starts at the roots and
 * works downwards.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneInternals.h"
#include "engine/scene/UiRevision.h"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name) : _manager(&manager), _name(std::move(name)) {
    UiRevision::Touch();
}

Scene::~Scene() {
    UiRevision::Touch();
}

void Scene::Attach(std::shared_ptr<void> attachment) {
    _attachments.push_back(std::move(attachment));
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    // Checked before anything is built, so a refusal by exception leaves no half-made object.
    SceneInternals::CheckDestination(parent, *this);
    // The parent's scene wins over the one this was called on, which keeps a child in the same
    // scene as its parent.
    Scene& scene = parent ? parent->gameObject().scene() : *this;
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& created = *object;
    SceneInternals::Attach(std::move(object), parent, scene);
    // A new object's own flag is true, so its state in the hierarchy is simply the parent's.
    created._activeInHierarchy = parent ? parent->gameObject().activeInHierarchy() : true;
    return created;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/A/B/C" becomes "A/B/C": the root name is "A" and "B/C" goes to Transform::Find. The
        // slash found above means front() has a character to read.
        if (path.front() == '/') path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const auto& root : _roots) {
            if (root->name() != rootName) continue;
            GameObject* found = root.get();
            if (slash != std::string_view::npos) {
                Transform* t = root->transform().Find(path.substr(slash + 1));
                found = t ? &t->gameObject() : nullptr;
            }
            // Several roots may share a name, so a missing or inactive match moves on to the next
            // root.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    auto search = [&](auto& self, GameObject& node) -> GameObject* {
        if (!node.activeInHierarchy()) return nullptr;
        if (node.name() == nameOrPath) return &node;
        for (const auto& child : SceneInternals::Children(node.transform())) {
            if (GameObject* found = self(self, *child)) return found;
        }
        return nullptr;
    };
    // Depth first, root by root: a match deep under the first root is returned before a later root
    // of that name.
    for (const auto& root : _roots) {
        if (GameObject* found = search(search, *root)) return found;
    }
    return nullptr;
}

void Scene::VisitComponents(bool includeInactive, ComponentVisitor visitor, void* context) const {
    for (const auto& root : _roots) {
        // A visitor that stops ends the walk over the remaining roots too.
        if (root->VisitInChildren(includeInactive, visitor, context)) return;
    }
}

}  // namespace engine
