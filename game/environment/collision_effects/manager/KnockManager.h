#pragma once
// The one scene component every collision effect passes through: the shared buffers, the per-step trigger
// limit, the mapping of physics materials to collision-effects materials, the class pools of effect results
// and the slots that keep slides and rolls alive from step to step.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/materials/IKnockMaterial.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/pools/ClassPool.h"

namespace engine {
class Collider;
class Collider2D;
class PhysicMaterial;
class PhysicsMaterial2D;
template <class T>
class Fields;
}  // namespace engine

namespace Knock {

// A 3D physics material and the collision-effects material it stands for.
struct KnockPhysicMaterialMapping {
    std::shared_ptr<const engine::PhysicMaterial> PhysicMaterial;
    std::shared_ptr<const Materials::KnockMaterialBase> KnockMaterial;

    // "PhysicMaterial", "KnockMaterial" (asset paths).
    static void Describe(engine::Fields<KnockPhysicMaterialMapping>& f);
};

struct KnockPhysicsMaterial2DMapping {
    std::shared_ptr<const engine::PhysicsMaterial2D> PhysicsMaterial2D;
    std::shared_ptr<const Materials::KnockMaterialBase> KnockMaterial;

    static void Describe(engine::Fields<KnockPhysicsMaterial2DMapping>& f);
};

class KnockManager final : public engine::Behaviour {
public:
    // Allocates the buffers with the default sizes; Awake registers with KnockManagerInstance (when
    // _setAsActiveInstance) and initialises again with the settings content gave it.
    KnockManager();
    ~KnockManager() override;

    // Keeps the object across scene loads (when _dontDestroyOnLoad) and reallocates the buffers, the slots
    // and the mapping with the current settings; Awake calls it, after content has set them.
    void Initialize();

    [[nodiscard]] std::span<Interactions::IInteractionResult*> InteractionResultBuffer() {
        return _interactionResultBuffer;
    }
    [[nodiscard]] std::span<Data::KnockMaterialComposition> MaterialCompositionBuffer() {
        return _materialCompositionBuffer;
    }
    [[nodiscard]] bool UseMaterialMapping() const { return _usePhysicMaterialMapping; }
    void SetUseMaterialMapping(bool use) { _usePhysicMaterialMapping = use; }

    // True when a limit above 0 is below this step's count of trigger events (L + 1 events pass).
    [[nodiscard]] bool HasReachedPhysicsInteractionsLimit() const;
    void IncrementPhysicsInteractionsLimit() { ++_physicsInteractionsCounter; }
    // True when every continuous slot is taken.
    [[nodiscard]] bool HasReachedContinuousInteractionLimit() const;
    [[nodiscard]] bool HasActiveContinuousInteractionWithKey(std::uint64_t key) const;

    // False with mapping off or without a shared physics material; else the mapped material, if any.
    bool TryGetKnockMaterialFromMapping(const engine::Collider& collider,
                                        const Materials::IKnockMaterial*& material);
    bool TryGetKnockMaterialFromMapping(const engine::Collider2D& collider,
                                        const Materials::IKnockMaterial*& material);
    // By the physics material's instance id; checks only the mapping switch.
    bool TryGetKnockMaterialFromMapping(std::int32_t physicsMaterialId,
                                        const Materials::IKnockMaterial*& material);

    // A collision: the object's primary material at the point makes the results, each is processed once.
    void ProcessInteraction(const Data::InteractionData& data, Objects::IKnockObject* knockObject);
    void ProcessInteraction(const Data::InteractionData& data, const Materials::IKnockMaterial* material,
                            Objects::IKnockObject* knockObject);
    // A slide or a roll: continuous results go to the slots, others are processed once.
    void ProcessContinuousInteraction(const Data::InteractionData& data, Objects::IKnockObject* knockObject);
    void ProcessContinuousInteraction(const Data::InteractionData& data,
                                      const Materials::IKnockMaterial* material,
                                      Objects::IKnockObject* knockObject);

    // A running result with the same key is kept alive and `result` disposed; else `result` takes the first
    // free slot and is processed; with no free slot it is disposed.
    void AddOrUpdateContinuousInteractionResult(Objects::IKnockObject* knockObject,
                                                Interactions::IContinuousInteractionResult* result);

    // The class pool for `key` ("AudioInteractionResult", "DecalInteractionResult",
    // "ParticleInteractionResult"), made when missing.
    template <class T>
    Utility::ObjectPool::ClassPool& CreateInteractionResultPool(std::string_view key) {
        return PoolFor(key);
    }
    // Always succeeds: a free result of the pool, or a new one.
    template <class T>
    bool TryGetInteractionResultFromPool(std::string_view key, T*& result) {
        result = PoolFor(key).template GetObject<T>();
        return result != nullptr;
    }

    // Settings (the editor's; content writes them before the manager wakes).
    [[nodiscard]] int PhysicsInteractionsLimit() const { return _physicsInteractionsLimit; }
    void SetPhysicsInteractionsLimit(int limit) { _physicsInteractionsLimit = limit; }
    [[nodiscard]] int ActiveContinuousInteractions() const { return _activeContinuousInteractions; }
    [[nodiscard]] int ActiveContinuousInteractionCount() const { return _activeContinuousCount; }
    // Each reallocates the buffers, slots and mapping at once.
    void SetBufferSizes(int interactionResultBufferSize, int activeContinuousInteractions,
                        int materialCompositionBufferSize);
    void SetMaterialMaps(std::vector<KnockPhysicMaterialMapping> map3D,
                         std::vector<KnockPhysicsMaterial2DMapping> map2D);
    void SetDontDestroyOnLoad(bool keep) { _dontDestroyOnLoad = keep; }
    void SetSetAsActiveInstance(bool set) { _setAsActiveInstance = set; }

    // Ages the slots once per step; also run by the engine's fixed step. The step's trigger count restarts.
    void FixedUpdate() override;

    static void Describe(engine::Fields<KnockManager>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Utility::ObjectPool::ClassPool& PoolFor(std::string_view key);
    // The buffers, the slots (their results disposed) and the mapping from the settings.
    void AllocateBuffers();
    // The occupied slot running `key`, or -1.
    [[nodiscard]] int FindSlot(std::uint64_t key) const;

    int _physicsInteractionsLimit = 0;
    int _interactionResultBufferSize = 8;
    int _activeContinuousInteractions = 16;
    int _materialCompositionBufferSize = 8;
    bool _usePhysicMaterialMapping = false;
    bool _dontDestroyOnLoad = true;
    bool _setAsActiveInstance = true;
    std::vector<KnockPhysicMaterialMapping> _physicMaterialMap;
    std::vector<KnockPhysicsMaterial2DMapping> _physicsMaterial2DMap;

    std::vector<Interactions::IInteractionResult*> _interactionResultBuffer;
    std::vector<Data::KnockMaterialComposition> _materialCompositionBuffer;
    std::unordered_map<std::int32_t, const Materials::IKnockMaterial*> _materialMap;
    std::map<std::string, std::unique_ptr<Utility::ObjectPool::ClassPool>, std::less<>> _pools;
    int _physicsInteractionsCounter = 0;
    std::vector<Interactions::IContinuousInteractionResult*> _continuousSlots;
    // The key of each occupied slot: the "set" of running keys, scanned like the slots so that taking a slot
    // allocates nothing.
    std::vector<std::uint64_t> _slotKeys;
    int _activeContinuousCount = 0;
};

}  // namespace Knock
