/*
 * Turns contacts into effect results and keeps the continuous ones running. A contact's material
 * fills a shared result buffer; collision results are processed at once, while slide and roll
 * results go to a slot found by key or to the first free one. FixedUpdate then ages the slots and
 * disposes those that no report has kept alive. AllocateBuffers rebuilds buffers, slots and the
 * material lookup together, so it has to run after a change to the sizes or mappings.
 */
#include "game/environment/collision_effects/manager/KnockManager.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"

namespace Knock {

void KnockPhysicMaterialMapping::Describe(engine::Fields<KnockPhysicMaterialMapping>& f) {
    f.Asset("PhysicMaterial", &KnockPhysicMaterialMapping::PhysicMaterial)
        .Asset("KnockMaterial", &KnockPhysicMaterialMapping::KnockMaterial);
}

void KnockPhysicsMaterial2DMapping::Describe(engine::Fields<KnockPhysicsMaterial2DMapping>& f) {
    f.Asset("PhysicsMaterial2D", &KnockPhysicsMaterial2DMapping::PhysicsMaterial2D)
        .Asset("KnockMaterial", &KnockPhysicsMaterial2DMapping::KnockMaterial);
}

KnockManager::KnockManager() {
    // Member initialisers have already run, so the manager has working buffers of default size
    // even before it wakes.
    AllocateBuffers();
}

KnockManager::~KnockManager() = default;

void KnockManager::Awake() {
    if (_setAsActiveInstance) KnockManagerInstance::SetInstance(this);
    Initialize();
}

void KnockManager::Initialize() {
    // Only an unparented object that is not already marked is kept, and only while there is a
    // current scene.
    if (_dontDestroyOnLoad && engine::SceneManager::TryCurrent() && !gameObject().dontDestroyOnLoad() &&
        !gameObject().transform().parent()) {
        engine::DontDestroyOnLoad(gameObject());
    }
    AllocateBuffers();
}

// Running slides and rolls do not survive this: their results are disposed and the next report
// starts them afresh. The class pools are left alone, so disposed results can be reused.
void KnockManager::AllocateBuffers() {
    // Results held by the old slots go back to their pools before the slot array is replaced.
    for (auto* slot : _continuousSlots) {
        if (slot) slot->Dispose();
    }
    // A negative size counts as 0. Spans obtained earlier from the buffer accessors must not be
    // used after this, since the storage may have moved.
    _interactionResultBuffer.assign(static_cast<std::size_t>(std::max(0, _interactionResultBufferSize)),
                                    nullptr);
    _materialCompositionBuffer.assign(static_cast<std::size_t>(std::max(0, _materialCompositionBufferSize)),
                                      {});
    _continuousSlots.assign(static_cast<std::size_t>(std::max(0, _activeContinuousInteractions)), nullptr);
    // A key of 0 in an empty slot is harmless, because FindSlot looks at the slot's pointer first.
    _slotKeys.assign(_continuousSlots.size(), 0);
    _activeContinuousCount = 0;

    // The first mapping of a physics material wins, 3D before 2D.
    _materialMap.clear();
    // The lookup stores raw pointers, kept valid by the shared pointers in the two mapping lists.
    // An entry without a collision-effects material is stored as null and still blocks later
    // entries for the same physics material.
    for (const auto& mapping : _physicMaterialMap) {
        if (!mapping.PhysicMaterial) continue;
        _materialMap.try_emplace(mapping.PhysicMaterial->GetInstanceID(), mapping.KnockMaterial.get());
    }
    // 2D materials share the lookup with the 3D ones, keyed by instance id alone.
    for (const auto& mapping : _physicsMaterial2DMap) {
        if (!mapping.PhysicsMaterial2D) continue;
        _materialMap.try_emplace(mapping.PhysicsMaterial2D->GetInstanceID(), mapping.KnockMaterial.get());
    }
}

void KnockManager::SetBufferSizes(int interactionResultBufferSize, int activeContinuousInteractions,
                                  int materialCompositionBufferSize) {
    _interactionResultBufferSize = interactionResultBufferSize;
    _activeContinuousInteractions = activeContinuousInteractions;
    _materialCompositionBufferSize = materialCompositionBufferSize;
    AllocateBuffers();
}

void KnockManager::SetMaterialMaps(std::vector<KnockPhysicMaterialMapping> map3D,
                                   std::vector<KnockPhysicsMaterial2DMapping> map2D) {
    _physicMaterialMap = std::move(map3D);
    _physicsMaterial2DMap = std::move(map2D);
    // Has to follow the replacement at once: the old lists may have held the last references to
    // materials the lookup still points to.
    AllocateBuffers();
}

void KnockManager::OnDestroy() {
    for (auto*& slot : _continuousSlots) {
        if (!slot) continue;
        slot->Dispose();
        // Emptying the slots and the count means nothing is disposed a second time if the slots
        // are walked again.
        slot = nullptr;
    }
    _activeContinuousCount = 0;
    KnockManagerInstance::ClearInstance(this);
}

bool KnockManager::HasReachedPhysicsInteractionsLimit() const {
    // A limit of L lets L + 1 events through: the count is compared before this event adds itself.
    return _physicsInteractionsLimit > 0 && _physicsInteractionsLimit < _physicsInteractionsCounter;
}

bool KnockManager::HasReachedContinuousInteractionLimit() const {
    // Compares with the setting, not the array size, so a limit of 0 or below reads as reached
    // from the start.
    return _activeContinuousCount >= _activeContinuousInteractions;
}

bool KnockManager::HasActiveContinuousInteractionWithKey(std::uint64_t key) const {
    return FindSlot(key) >= 0;
}

int KnockManager::FindSlot(std::uint64_t key) const {
    for (std::size_t i = 0; i < _continuousSlots.size(); ++i) {
        // The pointer test is needed because FixedUpdate empties a slot without clearing its key;
        // a stale key alone must not count as running.
        if (_continuousSlots[i] && _slotKeys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

bool KnockManager::TryGetKnockMaterialFromMapping(const engine::Collider& collider,
                                                  const Materials::IKnockMaterial*& material) {
    material = nullptr;
    // The shared material is checked before its id is read. `material` is already null here, so a
    // false result never leaves an old value behind.
    if (!_usePhysicMaterialMapping || !collider.sharedMaterial()) return false;
    return TryGetKnockMaterialFromMapping(collider.sharedMaterial()->GetInstanceID(), material);
}

bool KnockManager::TryGetKnockMaterialFromMapping(const engine::Collider2D& collider,
                                                  const Materials::IKnockMaterial*& material) {
    material = nullptr;
    if (!_usePhysicMaterialMapping || !collider.sharedMaterial()) return false;
    return TryGetKnockMaterialFromMapping(collider.sharedMaterial()->GetInstanceID(), material);
}

bool KnockManager::TryGetKnockMaterialFromMapping(std::int32_t physicsMaterialId,
                                                  const Materials::IKnockMaterial*& material) {
    material = nullptr;
    if (!_usePhysicMaterialMapping) return false;
    const auto found = _materialMap.find(physicsMaterialId);
    if (found == _materialMap.end()) return false;
    // True means that an entry exists, not that it names a material: this can be null, so callers
    // need to check the pointer too.
    material = found->second;
    return true;
}

void KnockManager::ProcessInteraction(const Data::InteractionData& data, Objects::IKnockObject* knockObject) {
    if (!knockObject) return;
    // The point is passed on because an object's primary material can depend on where it was
    // touched.
    ProcessInteraction(data, knockObject->GetPrimaryMaterial(data.Point), knockObject);
}

void KnockManager::ProcessInteraction(const Data::InteractionData& data,
                                      const Materials::IKnockMaterial* material,
                                      Objects::IKnockObject* knockObject) {
    if (!material) return;
    // Only the first `count` entries belong to this contact; those beyond it may be left over from
    // earlier ones.
    const int count = material->GetInteractionResultsNonAlloc(data, _interactionResultBuffer);
    for (int i = 0; i < count; ++i)
        _interactionResultBuffer[static_cast<std::size_t>(i)]->Process(knockObject);
}

void KnockManager::ProcessContinuousInteraction(const Data::InteractionData& data,
                                                Objects::IKnockObject* knockObject) {
    if (!knockObject) return;
    ProcessContinuousInteraction(data, knockObject->GetPrimaryMaterial(data.Point), knockObject);
}

void KnockManager::ProcessContinuousInteraction(const Data::InteractionData& data,
                                                const Materials::IKnockMaterial* material,
                                                Objects::IKnockObject* knockObject) {
    if (!material) return;
    const int count = material->GetInteractionResultsNonAlloc(data, _interactionResultBuffer);
    for (int i = 0; i < count; ++i) {
        auto* result = _interactionResultBuffer[static_cast<std::size_t>(i)];
        // The cast decides who ends the result: a continuous one is handed over to the slots,
        // which dispose it later, and another kind is simply processed here.
        if (auto* continuous = dynamic_cast<Interactions::IContinuousInteractionResult*>(result)) {
            AddOrUpdateContinuousInteractionResult(knockObject, continuous);
        } else {
            result->Process(knockObject);
        }
    }
}

void KnockManager::AddOrUpdateContinuousInteractionResult(
    Objects::IKnockObject* knockObject, Interactions::IContinuousInteractionResult* result) {
    if (!result) return;
    const std::uint64_t key = result->Key();
    if (const int running = FindSlot(key); running >= 0) {
        // The new result only carries the latest contact data to the running one, so it is
        // disposed after KeepAlive has read it and is never processed itself.
        _continuousSlots[static_cast<std::size_t>(running)]->KeepAlive(result);
        result->Dispose();
        return;
    }
    for (std::size_t i = 0; i < _continuousSlots.size(); ++i) {
        if (_continuousSlots[i]) continue;
        // Slot, key and count are set before Process runs, so anything it triggers already sees
        // this key as running and the slot as taken.
        _continuousSlots[i] = result;
        _slotKeys[i] = key;
        ++_activeContinuousCount;
        result->Process(knockObject);
        return;
    }
    // Reached with every slot occupied: the result goes back unprocessed and makes no effect.
    result->Dispose();
}

void KnockManager::FixedUpdate() {
    _physicsInteractionsCounter = 0;
    for (auto*& slot : _continuousSlots) {
        if (!slot) continue;
        if (slot->IsAlive()) {
            // For a particle result this clears the alive flag. A report before the next step sets
            // it again; without one, the next step takes the branch below and ends the result.
            slot->FixedUpdate();
            continue;
        }
        auto* ended = slot;
        // The slot is emptied and the count lowered before disposal, so code run by Dispose no
        // longer finds the ended result. Its key stays behind in _slotKeys.
        slot = nullptr;
        _activeContinuousCount =
            std::max(0, std::min(_activeContinuousCount - 1, _activeContinuousInteractions));
        ended->Dispose();
    }
}

Utility::ObjectPool::ClassPool& KnockManager::PoolFor(std::string_view key) {
    // The map's transparent comparison lets this search use the view directly; a string is built
    // only when a pool is first made. Pools are not removed while the manager lives, so the
    // returned reference stays usable.
    auto found = _pools.find(key);
    if (found == _pools.end()) {
        found = _pools.emplace(std::string(key), std::make_unique<Utility::ObjectPool::ClassPool>()).first;
    }
    return *found->second;
}

// Describes fields only: sizes and mappings read from content take effect when Awake runs
// Initialize. The strings are the content names and must stay as they are when a member is
// renamed.
void KnockManager::Describe(engine::Fields<KnockManager>& f) {
    f.Field("_physicsInteractionsLimit", &KnockManager::_physicsInteractionsLimit)
        .Field("_interactionResultBufferSize", &KnockManager::_interactionResultBufferSize)
        .Field("_activeContinuousInteractions", &KnockManager::_activeContinuousInteractions)
        .Field("_materialCompositionBufferSize", &KnockManager::_materialCompositionBufferSize)
        .Field("_usePhysicMaterialMapping", &KnockManager::_usePhysicMaterialMapping)
        .Field("_dontDestroyOnLoad", &KnockManager::_dontDestroyOnLoad)
        .Field("_setAsActiveInstance", &KnockManager::_setAsActiveInstance)
        .Field("_physicMaterialMap", &KnockManager::_physicMaterialMap)
        .Field("_physicsMaterial2DMap", &KnockManager::_physicsMaterial2DMap);
}

}  // namespace Knock
