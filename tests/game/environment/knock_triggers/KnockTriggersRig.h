#pragma once
// Collision triggers over a real KnockManager whose materials only write down the records that reach them,
// and collision reports made by hand: each record ends in the primary material of the object that sent it,
// so a test reads who sent what.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "support/World.h"

namespace knock_triggers_test {

using Knock::Data::InteractionData;
using Knock::Data::KnockMaterialComposition;
using Knock::Data::VelocityData;
using Knock::TagLibrary::KnockTagMask;

struct Received {
    const Knock::Materials::IKnockMaterial* material = nullptr;
    InteractionData data;
};

// What reached the manager and the noise, in order: "record <material>" and "noise".
using Journal = std::vector<std::string>;

class RecordingMaterial final : public Knock::Materials::KnockMaterialBase {
public:
    RecordingMaterial(std::vector<Received>& received, Journal& journal, std::string name, std::int32_t tags)
        : _received(&received), _journal(&journal) {
        SetName(std::move(name));
        SetMaterialTagsMask(KnockTagMask(tags));
    }
    int GetInteractionResultsNonAlloc(const InteractionData& data,
                                      std::span<Knock::Interactions::IInteractionResult*>) const override {
        _received->push_back({this, data});
        _journal->push_back("record " + Name());
        return 0;
    }

private:
    std::vector<Received>* _received;
    Journal* _journal;
};

// A collision-effect object whose materials and velocity the test sets; its relative position is the base's
// (the point in its local space).
class ScriptedKnockObject final : public Knock::Objects::KnockObjectBase {
public:
    HUSH_CLONABLE(ScriptedKnockObject)
    std::vector<KnockMaterialComposition> composition;
    const Knock::Materials::IKnockMaterial* primary = nullptr;
    VelocityData velocity;

    int GetMaterialCompositionNonAlloc(const engine::Vector3&,
                                       std::span<KnockMaterialComposition> results) override {
        const std::size_t n = std::min(results.size(), composition.size());
        std::copy_n(composition.begin(), n, results.begin());
        return static_cast<int>(n);
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial(const engine::Vector3&) override {
        return primary;
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial() override { return primary; }
    VelocityData GetVelocityDataAtPoint(const engine::Vector3&) override { return velocity; }
};

// A noise source that writes "noise" in the journal.
class NoiseProbe final : public engine::Behaviour, public MainGame::Events::IEvent {
public:
    HUSH_CLONABLE(NoiseProbe)
    Journal* journal = nullptr;
    bool TryInvoke() override {
        journal->push_back("noise");
        return true;
    }
};

class KnockTriggersRig {
public:
    KnockTriggersRig() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        manager = Knock::KnockManagerInstance::GetInstance(true);
    }
    ~KnockTriggersRig() { Knock::KnockManagerInstance::SetInstance(nullptr); }
    KnockTriggersRig(const KnockTriggersRig&) = delete;
    KnockTriggersRig& operator=(const KnockTriggersRig&) = delete;

    const RecordingMaterial* Material(std::string name, std::int32_t tags) {
        materials.push_back(std::make_shared<RecordingMaterial>(received, journal, std::move(name), tags));
        return materials.back().get();
    }

    // An object at `position` with a box collider and, given a material, a collision-effect object of it.
    engine::GameObject& Body(const std::string& name, const RecordingMaterial* material,
                             const engine::Vector3& position = {0, 0, 0},
                             engine::Transform* parent = nullptr) {
        auto& object = world.Scene().CreateGameObject(name, parent);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        if (material) {
            auto& knock = object.AddComponent<ScriptedKnockObject>();
            knock.primary = material;
            knock.composition.push_back({material, 1.0f});
            knock.velocity.LinearVelocity = {0, -3, 0};
        }
        return object;
    }

    static ScriptedKnockObject& Knock(engine::GameObject& object) {
        return *object.GetComponent<ScriptedKnockObject>();
    }

    // `self`'s report of touching `other` at `points`, each with `normal`.
    static engine::Collision Report(engine::GameObject& self, engine::GameObject& other,
                                    const std::vector<engine::Vector3>& points,
                                    const engine::Vector3& normal = {0, 1, 0}) {
        engine::Collision collision;
        collision.collider = other.GetComponent<engine::Collider>();
        for (const auto& point : points) {
            engine::ContactPoint contact;
            contact.point = point;
            contact.normal = normal;
            contact.thisCollider = self.GetComponent<engine::Collider>();
            contact.otherCollider = collision.collider;
            collision.contacts.push_back(contact);
        }
        return collision;
    }

    NoiseProbe& Noise(engine::GameObject& on) {
        auto& probe = on.AddComponent<NoiseProbe>();
        probe.journal = &journal;
        return probe;
    }

    // The next physics step as the manager sees it: its step's event count starts again.
    void NextStep() { manager->FixedUpdate(); }

    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    std::vector<Received> received;
    Journal journal;
    std::vector<std::shared_ptr<RecordingMaterial>> materials;
};

}  // namespace knock_triggers_test
