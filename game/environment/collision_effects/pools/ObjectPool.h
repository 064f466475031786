#pragma once
// Fixed pools of copies of a template scene object (audio sources, particle effects, decals), and the groups
// that keep one pool per template.
//
// ObjectPool<T>: made by a group's CreatePool on an object of its own that survives scene loads. Initialize
// fills it with PoolSize copies of the template, named "<template>_<index>", all free. GetObject hands out
// the first free copy from where the last one was found; with every copy busy the fallback mode decides:
//   LowerPriority  the busy copy of lowest priority strictly below the request's (first of equals in scan
//                  order) is handed out again;
//   Oldest         the busy copy retrieved in the earliest frame (first of equals) is handed out again;
//   None           nothing.
// A re-used copy is still playing; its new user sets it up afresh, and its RetrievalId changes so its old
// user can tell. Nothing is made or destroyed after Initialize, except by RebuildDestroyedObjects.
//
// ObjectPoolGroup<TPool, TObject>: the pools of one kind, by template; it holds them by Ref, so a pool that
// went (with its application) is simply skipped. GroupedObjectPool<TPool, TObject> is the base of a concrete
// pool kind: one static group per kind, left by each pool when it is destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "game/environment/collision_effects/pools/ObjectPoolFallbackMode.h"
#include "game/environment/collision_effects/pools/PooledObject.h"

namespace Knock::Utility::ObjectPool {

template <class T>
class ObjectPool : public engine::Behaviour {
    static_assert(std::is_base_of_v<PooledObject, T>, "ObjectPool<T> pools PooledObject copies");

public:
    [[nodiscard]] std::int32_t PoolSize() const { return _poolSize; }
    [[nodiscard]] ObjectPoolFallbackMode FallbackMode() const { return _fallbackMode; }
    // The template the copies are made from (a live, usually inactive, object), or null.
    [[nodiscard]] T* Template() const { return _template.Get(); }
    void SetTemplate(T* templateObject) { _template = templateObject; }

    // Entry `index` (0 to PoolSize() - 1), or null when its copy has been destroyed.
    [[nodiscard]] T* GetPooledObject(std::int32_t index) const {
        return _pooledObjects.at(static_cast<std::size_t>(index)).Get();
    }

    // Makes `poolSize` copies of the template (none for 0 or less), all free; copies of an earlier call go.
    virtual void Initialize(std::int32_t poolSize, ObjectPoolFallbackMode fallbackMode) {
        DestroyCopies();
        _poolSize = poolSize > 0 ? poolSize : 0;
        _fallbackMode = fallbackMode;
        _lastAvailable = 0;
        _pooledObjects.clear();
        _pooledObjects.resize(static_cast<std::size_t>(_poolSize));
        for (std::int32_t i = 0; i < _poolSize; ++i)
            _pooledObjects[static_cast<std::size_t>(i)] = createPooledObjectInstance(i);
    }

    // (out) obj: the copy handed out with `priority`, or null when the pool refuses. One pass, no allocation.
    bool GetObject(std::int32_t priority, T*& obj) {
        obj = nullptr;
        const std::size_t count = _pooledObjects.size();
        T* lower = nullptr;
        T* oldest = nullptr;
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = (_lastAvailable + step) % count;
            T* entry = _pooledObjects[index].Get();
            if (!entry) continue;  // destroyed with a scene; rebuilt after the next load
            if (entry->IsAvailable()) {
                _lastAvailable = index;
                entry->Retrieve(priority);
                obj = entry;
                return true;
            }
            if (entry->Priority() < priority && (!lower || entry->Priority() < lower->Priority()))
                lower = entry;
            if (!oldest || entry->LastRetrievedFrame() < oldest->LastRetrievedFrame()) oldest = entry;
        }
        if (_fallbackMode == ObjectPoolFallbackMode::LowerPriority && lower) {
            obj = lower;
        } else if (_fallbackMode == ObjectPoolFallbackMode::Oldest && oldest) {
            obj = oldest;
        } else {
            return false;
        }
        obj->Retrieve(priority);
        return true;
    }

    void ReturnAllObjectsToPool() {
        for (const auto& entry : _pooledObjects) {
            if (T* object = entry.Get()) object->MakeAvailable();
        }
    }

    // Replaces every entry whose copy has been destroyed by a new copy.
    void RebuildDestroyedObjects() {
        for (std::size_t i = 0; i < _pooledObjects.size(); ++i) {
            if (!_pooledObjects[i])
                _pooledObjects[i] = createPooledObjectInstance(static_cast<std::int32_t>(i));
        }
    }

protected:
    // A copy of the template under this pool, named "<template>_<index>", handed back at once.
    virtual engine::Ref<T> createPooledObjectInstance(std::int32_t index) {
        T* original = _template.Get();
        if (!original) return {};
        T& copy = engine::Instantiate(*original, &transform());
        copy.SetOriginalParent(&transform());
        copy.gameObject().SetName(original->gameObject().name() + "_" + std::to_string(index));
        copy.MakeAvailable();
        return engine::Ref<T>(copy);
    }

    // From now on, after every scene load the destroyed copies are made again (copies attached to objects of
    // an unloaded scene die with them). Ends with the pool.
    void RebuildAfterSceneLoads() {
        if (auto* scenes = engine::SceneManager::TryCurrent()) {
            _sceneLoaded = scenes->sceneLoaded.Connect(
                [this](engine::Scene&, engine::LoadSceneMode) { RebuildDestroyedObjects(); });
        }
    }

    void OnDestroy() override {
        _sceneLoaded.Reset();
        DestroyCopies();
    }

private:
    void DestroyCopies() {
        for (const auto& entry : _pooledObjects) {
            if (T* object = entry.Get()) engine::Destroy(object->gameObject());
        }
    }

    std::int32_t _poolSize = 0;
    ObjectPoolFallbackMode _fallbackMode = ObjectPoolFallbackMode::None;
    engine::Ref<T> _template;
    std::vector<engine::Ref<T>> _pooledObjects;
    std::size_t _lastAvailable = 0;
    engine::Subscription _sceneLoaded;
};

template <class TPool, class TObject>
class ObjectPoolGroup {
public:
    // (out) pool: the first pool of the list made from `templateObject`.
    bool GetPool(const TObject* templateObject, TPool*& pool) const {
        pool = nullptr;
        if (!templateObject) return false;
        for (const auto& entry : pools) {
            TPool* candidate = entry.Get();
            if (candidate && candidate->Template() == templateObject) {
                pool = candidate;
                return true;
            }
        }
        return false;
    }

    // A new pool on an object "Object Pool (<template>)" that survives scene loads, filled at once.
    // False without a template (or without scenes).
    bool CreatePool(TObject* templateObject, std::int32_t poolSize, ObjectPoolFallbackMode fallbackMode,
                    TPool*& pool) {
        pool = nullptr;
        auto* scenes = engine::SceneManager::TryCurrent();
        if (!templateObject || !scenes) return false;
        engine::GameObject& holder = scenes->ActiveScene().CreateGameObject(
            "Object Pool (" + templateObject->gameObject().name() + ")");
        engine::DontDestroyOnLoad(holder);
        pool = &holder.AddComponent<TPool>();
        pool->SetTemplate(templateObject);
        pool->Initialize(poolSize, fallbackMode);
        Add(pool);
        return true;
    }

    // The existing pool for the template (later sizes and modes are ignored), else a new one.
    bool GetOrCreatePool(TObject* templateObject, std::int32_t poolSize, ObjectPoolFallbackMode fallbackMode,
                         TPool*& pool) {
        if (!templateObject) {
            pool = nullptr;
            return false;
        }
        if (GetPool(templateObject, pool)) return true;
        return CreatePool(templateObject, poolSize, fallbackMode, pool);
    }

    void Add(TPool* pool) {
        Prune();
        pools.emplace_back(pool);
    }
    void Remove(const TPool* pool) {
        std::erase_if(pools,
                      [pool](const engine::Ref<TPool>& entry) { return !entry || entry.Get() == pool; });
    }
    void ReturnAllObjectsToPools() {
        for (const auto& entry : pools) {
            if (TPool* pool = entry.Get()) pool->ReturnAllObjectsToPool();
        }
    }

    std::vector<engine::Ref<TPool>> pools;

private:
    void Prune() {
        std::erase_if(pools, [](const engine::Ref<TPool>& entry) { return !entry; });
    }
};

// The base of a concrete pool kind (KnockAudioPool, KnockParticlePool, KnockDecalPool):
//   class KnockAudioPool final : public GroupedObjectPool<KnockAudioPool, KnockAudioSourceBase> {};
template <class TPool, class TObject>
class GroupedObjectPool : public ObjectPool<TObject> {
public:
    using Group = ObjectPoolGroup<TPool, TObject>;

    // The kind's one group, made on first use.
    static Group& PoolGroup() {
        static Group group;
        return group;
    }

protected:
    void OnDestroy() override {
        ObjectPool<TObject>::OnDestroy();
        PoolGroup().Remove(static_cast<const TPool*>(this));
    }
};

}  // namespace Knock::Utility::ObjectPool
