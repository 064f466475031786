#pragma once
// Collision triggers over the recording rig, with collision reports made by hand: each record ends in the
// primary material of the object that sent it, and the journal keeps records and noises in order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../KnockRecordingRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"

namespace knock_triggers_test {

using namespace knock_rig;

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

class KnockTriggersRig : public KnockRecordingRig {
public:
    const RecordingMaterial* Material(std::string name, std::int32_t tags) {
        return MakeMaterial(std::move(name), tags, &journal).get();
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

    Journal journal;
};

}  // namespace knock_triggers_test
