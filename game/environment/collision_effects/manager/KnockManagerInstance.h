#pragma once
// The static door to the scene's KnockManager: triggers and the surface lookup call it, and it makes a
// "Knock Manager" object on first use when no manager is registered.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/manager/KnockManager.h"

namespace Knock {

class KnockManagerInstance {
public:
    KnockManagerInstance() = delete;

    // Registers `manager` (null clears the registration).
    static void SetInstance(KnockManager* manager);
    // Clears the registration only when `manager` is the registered one.
    static void ClearInstance(KnockManager* manager);
    // The registered manager; with `createIfNull` and none registered, a new "Knock Manager" object in the
    // active scene with a KnockManager. Null only when none is registered and none may be made (no scenes, or
    // the application is quitting).
    static KnockManager* GetInstance(bool createIfNull);
    [[nodiscard]] static bool HasInstance();

    // Each of these goes through GetInstance(true).
    static std::span<Interactions::IInteractionResult*> InteractionResultBuffer();
    static std::span<Data::KnockMaterialComposition> MaterialCompositionBuffer();
    static bool UseMaterialMapping();
    static void SetUseMaterialMapping(bool use);
    static bool HasReachedPhysicsInteractionsLimit();
    static void IncrementPhysicsInteractionsLimit();
    static bool HasReachedContinuousInteractionLimit();
    static bool HasActiveContinuousInteractionWithKey(std::uint64_t key);
    static bool TryGetKnockMaterialFromMapping(const engine::Collider& collider,
                                               const Materials::IKnockMaterial*& material);
    static bool TryGetKnockMaterialFromMapping(const engine::Collider2D& collider,
                                               const Materials::IKnockMaterial*& material);
    static bool TryGetKnockMaterialFromMapping(std::int32_t physicsMaterialId,
                                               const Materials::IKnockMaterial*& material);
    static void ProcessInteraction(const Data::InteractionData& data, Objects::IKnockObject* knockObject);
    static void ProcessInteraction(const Data::InteractionData& data,
                                   const Materials::IKnockMaterial* material,
                                   Objects::IKnockObject* knockObject);
    static void ProcessContinuousInteraction(const Data::InteractionData& data,
                                             Objects::IKnockObject* knockObject);
    static void ProcessContinuousInteraction(const Data::InteractionData& data,
                                             const Materials::IKnockMaterial* material,
                                             Objects::IKnockObject* knockObject);
    static void AddOrUpdateContinuousInteractionResult(Objects::IKnockObject* knockObject,
                                                       Interactions::IContinuousInteractionResult* result);
    // Without a scene to hold a manager the pool is a process-wide spare, so callers still get one.
    template <class T>
    static Utility::ObjectPool::ClassPool& CreateInteractionResultPool(std::string_view key) {
        auto* manager = GetInstance(true);
        return manager ? manager->CreateInteractionResultPool<T>(key) : SparePool();
    }
    template <class T>
    static bool TryGetInteractionResultFromPool(std::string_view key, T*& result) {
        result = CreateInteractionResultPool<T>(key).template GetObject<T>();
        return result != nullptr;
    }

private:
    static Utility::ObjectPool::ClassPool& SparePool();

    static engine::Ref<KnockManager> _instance;
    static bool _hasInstance;
};

}  // namespace Knock
