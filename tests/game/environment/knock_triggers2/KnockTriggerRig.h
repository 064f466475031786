#pragma once
// A scene with a collision-effects manager whose materials only write down what reaches them: every record
// the manager is given ends in the material that would make its effects, so a test reads which material
// (hence which object) made each record, and the record itself.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/IEvent.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "support/World.h"

namespace knock_trigger_rig {

using Knock::Data::InteractionData;
using Knock::Data::KnockMaterialComposition;
using Knock::Data::VelocityData;
using Knock::TagLibrary::KnockTagMask;

struct Received {
    const Knock::Materials::IKnockMaterial* material = nullptr;
    InteractionData data;
};

class RecordingMaterial final : public Knock::Materials::KnockMaterialBase {
public:
    RecordingMaterial(std::vector<Received>& log, std::string name, std::int32_t tags) : _log(&log) {
        SetName(std::move(name));
        SetMaterialTagsMask(KnockTagMask(tags));
    }
    int GetInteractionResultsNonAlloc(const InteractionData& data,
                                      std::span<Knock::Interactions::IInteractionResult*>) const override {
        _log->push_back({this, data});
        return 0;
    }

private:
    std::vector<Received>* _log;
};

// A collision-effect object whose materials and velocities the test sets.
class ScriptedKnockObject final : public Knock::Objects::KnockObjectBase {
public:
    std::vector<KnockMaterialComposition> composition;
    const Knock::Materials::IKnockMaterial* primary = nullptr;
    VelocityData velocity;
    int velocityQueries = 0;

    int GetMaterialCompositionNonAlloc(const engine::Vector3&,
                                       std::span<KnockMaterialComposition> results) override {
        const std::size_t n = std::min(results.size(), composition.size());
        for (std::size_t i = 0; i < n; ++i) results[i] = composition[i];
        return static_cast<int>(n);
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial(const engine::Vector3&) override {
        return primary;
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial() override { return primary; }
    VelocityData GetVelocityDataAtPoint(const engine::Vector3&) override {
        ++velocityQueries;
        return velocity;
    }
};

// A noise source on a scene object; each noise lands in the log as a record of type kNoise.
class NoiseSource final : public engine::Behaviour, public MainGame::Events::IEvent {
public:
    HUSH_CLONABLE(NoiseSource)
    static constexpr std::int32_t kNoise = -1;
    std::vector<Received>* log = nullptr;
    bool TryInvoke() override {
        InteractionData marker;
        marker.InteractionType = kNoise;
        log->push_back({nullptr, marker});
        return true;
    }
};

class KnockTriggerRig {
public:
    KnockTriggerRig() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        manager = Knock::KnockManagerInstance::GetInstance(true);
    }
    ~KnockTriggerRig() { Knock::KnockManagerInstance::SetInstance(nullptr); }
    KnockTriggerRig(const KnockTriggerRig&) = delete;
    KnockTriggerRig& operator=(const KnockTriggerRig&) = delete;

    std::shared_ptr<RecordingMaterial> Material(std::string name, std::int32_t tags) {
        auto material = std::make_shared<RecordingMaterial>(received, std::move(name), tags);
        materials.push_back(material);
        return material;
    }

    // An object with a collision-effect object of one material.
    ScriptedKnockObject& KnockObject(const std::string& name, const RecordingMaterial* material) {
        auto& object = world.Scene().CreateGameObject(name);
        auto& knock = object.AddComponent<ScriptedKnockObject>();
        knock.primary = material;
        if (material) knock.composition.push_back({material, 1.0f});
        return knock;
    }

    // `physic` maps to `knock`; mapping switched on.
    void Map(const std::shared_ptr<const engine::PhysicMaterial>& physic,
             const std::shared_ptr<const RecordingMaterial>& knock) {
        mappings.push_back({physic, knock});
        Remap();
    }
    void Map(const std::shared_ptr<const engine::PhysicsMaterial2D>& physic,
             const std::shared_ptr<const RecordingMaterial>& knock) {
        mappings2D.push_back({physic, knock});
        Remap();
    }

    // Every record OnTriggered raises lands in the log too, with no material.
    template <class Trigger>
    void Watch(Trigger& trigger) {
        trigger.OnTriggered.Subscribe([this](const InteractionData& data, Knock::Objects::IKnockObject&) {
            received.push_back({nullptr, data});
        });
    }

    // With limit 1 and one event counted already, whether the step has counted another since.
    void CountOneEvent() {
        manager->SetPhysicsInteractionsLimit(1);
        Knock::KnockManagerInstance::IncrementPhysicsInteractionsLimit();
    }
    [[nodiscard]] bool CountedAnother() const {
        return Knock::KnockManagerInstance::HasReachedPhysicsInteractionsLimit();
    }

    // The records that reached the manager (not the OnTriggered copies, not the noises).
    [[nodiscard]] std::vector<Received> Sent() const {
        std::vector<Received> sent;
        for (const auto& r : received)
            if (r.material) sent.push_back(r);
        return sent;
    }

    void Remap() {
        manager->SetMaterialMaps(mappings, mappings2D);
        manager->Initialize();
        manager->SetUseMaterialMapping(true);
    }

    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    std::vector<Received> received;
    std::vector<std::shared_ptr<RecordingMaterial>> materials;
    std::vector<Knock::KnockPhysicMaterialMapping> mappings;
    std::vector<Knock::KnockPhysicsMaterial2DMapping> mappings2D;
};

}  // namespace knock_trigger_rig
