/*
 * Keeps one registered KnockManager for the process and forwards static calls to it, making the
 * manager on demand in the active scene. Each forwarding call asks FacadeManager, which goes
 * through GetInstance(true), so even a plain query can create the object. When no manager can be
 * had, the call falls back to an empty span, a fixed bool or no action, and callers need no null
 * check. Registration lives in a reference and a flag that SetInstance writes together;
 * GetInstance lowers the flag once the referenced manager is gone.
 */
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"

namespace Knock {

engine::Ref<KnockManager> KnockManagerInstance::_instance;
bool KnockManagerInstance::_hasInstance = false;

// Both fields change here together, because GetInstance decides by the flag whether to create and
// returns the reference. A second manager simply replaces the first.
void KnockManagerInstance::SetInstance(KnockManager* manager) {
    _instance = manager;
    _hasInstance = manager != nullptr;
}

// The comparison keeps a manager that has already been replaced from unregistering its successor:
// with B registered, ClearInstance(A) does nothing.
void KnockManagerInstance::ClearInstance(KnockManager* manager) {
    if (manager && _instance.Get() == manager) SetInstance(nullptr);
}

KnockManager* KnockManagerInstance::GetInstance(bool createIfNull) {
    // A destroyed manager counts as none.
    if (_hasInstance && !_instance) _hasInstance = false;
    if (createIfNull && !_hasInstance) {
        // Nothing is made while the application shuts down: the scenes are being torn down.
        const auto* app = engine::Application::TryCurrent();
        auto* scenes = engine::SceneManager::TryCurrent();
        // A missing Application does not stop creation, only one that reports quitting does; a
        // missing SceneManager always does. The flag is already false here, so a later call tries
        // again.
        if (!scenes || (app && app->isQuitting())) return nullptr;
        auto& object = scenes->ActiveScene().CreateGameObject("Knock Manager");
        // AddComponent may already register the manager through its Awake, which is why the flag
        // is tested again before SetInstance.
        auto& manager = object.AddComponent<KnockManager>();
        // Registered by its Awake; set here as well should the scene hold it back.
        if (!_hasInstance) SetInstance(&manager);
    }
    // Null when nothing is registered and `createIfNull` is false.
    return _instance.Get();
}

Utility::ObjectPool::ClassPool& KnockManagerInstance::SparePool() {
    // Built on first use and kept until the process ends. All keys and result types share this one
    // pool, since the fallback path drops the key.
    static Utility::ObjectPool::ClassPool spare;
    return spare;
}

bool KnockManagerInstance::HasInstance() {
    // Tests the reference as well as the flag, because the flag stays true after a manager is
    // destroyed until the next GetInstance. Unlike the forwarding calls, this creates nothing.
    return _hasInstance && _instance;
}

namespace {
// The manager for a call, or null when there is no scene to make one in.
KnockManager* FacadeManager() {
    return KnockManagerInstance::GetInstance(true);
}
}  // namespace

std::span<Interactions::IInteractionResult*> KnockManagerInstance::InteractionResultBuffer() {
    auto* manager = FacadeManager();
    // The empty span has size 0, so code that bounds its writes by the span's size writes nothing.
    return manager ? manager->InteractionResultBuffer() : std::span<Interactions::IInteractionResult*>();
}

std::span<Data::KnockMaterialComposition> KnockManagerInstance::MaterialCompositionBuffer() {
    auto* manager = FacadeManager();
    return manager ? manager->MaterialCompositionBuffer() : std::span<Data::KnockMaterialComposition>();
}

bool KnockManagerInstance::UseMaterialMapping() {
    auto* manager = FacadeManager();
    return manager && manager->UseMaterialMapping();
}

void KnockManagerInstance::SetUseMaterialMapping(bool use) {
    // Without a manager the setting is dropped, not remembered for one made later.
    if (auto* manager = FacadeManager()) manager->SetUseMaterialMapping(use);
}

bool KnockManagerInstance::HasReachedPhysicsInteractionsLimit() {
    auto* manager = FacadeManager();
    // No manager reads as "limit not reached"; the contact itself is then dropped by
    // ProcessInteraction.
    return manager && manager->HasReachedPhysicsInteractionsLimit();
}

void KnockManagerInstance::IncrementPhysicsInteractionsLimit() {
    if (auto* manager = FacadeManager()) manager->IncrementPhysicsInteractionsLimit();
}

bool KnockManagerInstance::HasReachedContinuousInteractionLimit() {
    auto* manager = FacadeManager();
    // Here the missing manager counts as "limit reached", the opposite of the physics limit above,
    // so a caller that asks first starts no continuous interaction that nothing could hold.
    return !manager || manager->HasReachedContinuousInteractionLimit();
}

bool KnockManagerInstance::HasActiveContinuousInteractionWithKey(std::uint64_t key) {
    auto* manager = FacadeManager();
    return manager && manager->HasActiveContinuousInteractionWithKey(key);
}

bool KnockManagerInstance::TryGetKnockMaterialFromMapping(const engine::Collider& collider,
                                                          const Materials::IKnockMaterial*& material) {
    // Cleared first because the && below skips the lookup when there is no manager, and the
    // caller's pointer would otherwise keep its old value.
    material = nullptr;
    auto* manager = FacadeManager();
    return manager && manager->TryGetKnockMaterialFromMapping(collider, material);
}

bool KnockManagerInstance::TryGetKnockMaterialFromMapping(const engine::Collider2D& collider,
                                                          const Materials::IKnockMaterial*& material) {
    material = nullptr;
    auto* manager = FacadeManager();
    return manager && manager->TryGetKnockMaterialFromMapping(collider, material);
}

bool KnockManagerInstance::TryGetKnockMaterialFromMapping(std::int32_t physicsMaterialId,
                                                          const Materials::IKnockMaterial*& material) {
    material = nullptr;
    auto* manager = FacadeManager();
    return manager && manager->TryGetKnockMaterialFromMapping(physicsMaterialId, material);
}

void KnockManagerInstance::ProcessInteraction(const Data::InteractionData& data,
                                              Objects::IKnockObject* knockObject) {
    if (auto* manager = FacadeManager()) manager->ProcessInteraction(data, knockObject);
}

void KnockManagerInstance::ProcessInteraction(const Data::InteractionData& data,
                                              const Materials::IKnockMaterial* material,
                                              Objects::IKnockObject* knockObject) {
    if (auto* manager = FacadeManager()) manager->ProcessInteraction(data, material, knockObject);
}

void KnockManagerInstance::ProcessContinuousInteraction(const Data::InteractionData& data,
                                                        Objects::IKnockObject* knockObject) {
    if (auto* manager = FacadeManager()) manager->ProcessContinuousInteraction(data, knockObject);
}

void KnockManagerInstance::ProcessContinuousInteraction(const Data::InteractionData& data,
                                                        const Materials::IKnockMaterial* material,
                                                        Objects::IKnockObject* knockObject) {
    if (auto* manager = FacadeManager()) manager->ProcessContinuousInteraction(data, material, knockObject);
}

void KnockManagerInstance::AddOrUpdateContinuousInteractionResult(
    Objects::IKnockObject* knockObject, Interactions::IContinuousInteractionResult* result) {
    if (auto* manager = FacadeManager()) {
        manager->AddOrUpdateContinuousInteractionResult(knockObject, result);
    } else if (result) {
        // The manager would have taken the result over; with none to do so it is disposed here, so
        // it is not left behind undisposed. A null result is ignored on this branch.
        result->Dispose();
    }
}

}  // namespace Knock
