#pragma once
// Pools copy live template objects; effect assets name their templates as content templates. This turns a
// content template into its live template: built once per template (and scene manager), inactive, under
// "Pool Templates", an object that survives scene loads, and named as the template's root so that pooled
// copies read "<name>_<index>".

#include <memory>

#include "engine/content/ObjectTemplate.h"
#include "engine/scene/GameObject.h"

namespace Knock::Utility::ObjectPool {

class PoolTemplates {
public:
    // The T of the live template built from `asset`; null without an asset, without scenes, or (logged as an
    // error) when its root has no T.
    template <class T>
    static T* Resolve(const std::shared_ptr<const engine::ObjectTemplate>& asset) {
        engine::GameObject* object = ResolveObject(asset);
        if (!object) return nullptr;
        T* found = object->GetComponent<T>();
        if (!found) LogMissing(*asset);
        return found;
    }

    static engine::GameObject* ResolveObject(const std::shared_ptr<const engine::ObjectTemplate>& asset);

private:
    static void LogMissing(const engine::ObjectTemplate& asset);
};

}  // namespace Knock::Utility::ObjectPool
