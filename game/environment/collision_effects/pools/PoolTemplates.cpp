/*
 * Keeps one live scene object per template asset, so that repeated requests for an asset yield the
 * same object while it lives. The objects sit under one inactive holder that survives scene loads.
 * The cache and the holder are function statics that refer to scene objects through Refs, tested
 * at each request before use.
 */
#include "game/environment/collision_effects/pools/PoolTemplates.h"

#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace Knock::Utility::ObjectPool {

namespace {

struct Built {
    std::shared_ptr<const engine::ObjectTemplate> asset;
    engine::Ref<engine::GameObject> object;
};

// Refs only: what went with an application is built again for the next.
std::vector<Built>& Cache() {
    static std::vector<Built> cache;
    return cache;
}

engine::Ref<engine::GameObject>& Holder() {
    static engine::Ref<engine::GameObject> holder;
    return holder;
}

}  // namespace

engine::GameObject* PoolTemplates::ResolveObject(const std::shared_ptr<const engine::ObjectTemplate>& asset) {
    if (!asset) return nullptr;
    auto* scenes = engine::SceneManager::TryCurrent();
    if (!scenes) return nullptr;
    auto& cache = Cache();
    for (const Built& built : cache) {
        // An entry counts only while its object is alive; otherwise the asset is instantiated
        // again below.
        if (built.asset == asset && built.object) return built.object.Get();
    }
    std::erase_if(cache, [](const Built& built) { return !built.object; });
    if (!Holder()) {
        auto& holder = scenes->ActiveScene().CreateGameObject("Pool Templates");
        engine::DontDestroyOnLoad(holder);
        // Switched off before the first template goes under it, so templates are inactive in the
        // scene from the start.
        holder.SetActive(false);
        Holder() = &holder;
    }
    engine::GameObject& object = engine::Content::Instantiate(*asset, &Holder()->transform());
    object.SetName(asset->Root().name);
    cache.push_back({asset, &object});
    return &object;
}

void PoolTemplates::LogMissing(const engine::ObjectTemplate& asset) {
    engine::Log::Error("Pool template " + asset.Path() + " has no component of the pooled kind.");
}

}  // namespace Knock::Utility::ObjectPool
