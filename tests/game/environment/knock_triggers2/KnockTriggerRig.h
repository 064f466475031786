#pragma once
// The recording rig with physic-material mappings: noises and OnTriggered copies land in the same log as the
// records the manager is given, so a test reads them in the order they happened.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../KnockRecordingRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/IEvent.h"

namespace knock_trigger_rig {

using namespace knock_rig;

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

class KnockTriggerRig : public KnockRecordingRig {
public:
    std::shared_ptr<RecordingMaterial> Material(std::string name, std::int32_t tags) {
        return MakeMaterial(std::move(name), tags);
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

    std::vector<Knock::KnockPhysicMaterialMapping> mappings;
    std::vector<Knock::KnockPhysicsMaterial2DMapping> mappings2D;
};

}  // namespace knock_trigger_rig
