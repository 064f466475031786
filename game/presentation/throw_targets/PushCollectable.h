#pragma once
// A collectable that a throw knocks loose: the first projectile its trigger reports swaps the stand-in
// model for the real collectable and pushes the body toward the push point. Later throws change nothing.
//
//   {"type": "PushCollectable", "_mockup": "Shelf/TrinketMockup", "_body": "Shelf/Trinket:Rigidbody",
//    "_original": "Shelf/Trinket:CollectableItem", "_trigger": "Shelf/Trinket:ProjectileTrigger",
//    "_pushPoint": "Shelf/Floor:Transform", "_force": 50}

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/items/collectables/CollectableItem.h"

namespace MainGame::Interaction {

class PushCollectable final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PushCollectable)
    static void Describe(engine::Fields<PushCollectable>& f) {
        f.Ref("_mockup", &PushCollectable::_mockup)
            .Ref("_body", &PushCollectable::_body)
            .Ref("_original", &PushCollectable::_original)
            .Ref("_trigger", &PushCollectable::_trigger)
            .Ref("_pushPoint", &PushCollectable::_pushPoint)
            .Field("_force", &PushCollectable::_force);
    }

    struct Parts {
        engine::Ref<engine::GameObject> mockup;
        engine::Ref<engine::Rigidbody> body;
        engine::Ref<Items::CollectableItem> original;
        engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> trigger;
        engine::Ref<engine::Transform> pushPoint;
        float force = 0;
    };

    PushCollectable() = default;
    explicit PushCollectable(Parts parts)
        : _mockup(std::move(parts.mockup)),
          _body(std::move(parts.body)),
          _original(std::move(parts.original)),
          _trigger(std::move(parts.trigger)),
          _pushPoint(std::move(parts.pushPoint)),
          _force(parts.force) {}
    // A copy has the settings, unpushed and without a subscription.
    PushCollectable(const PushCollectable& other)
        : engine::Behaviour(other),
          _mockup(other._mockup),
          _body(other._body),
          _original(other._original),
          _trigger(other._trigger),
          _pushPoint(other._pushPoint),
          _force(other._force) {}
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool Pushed() const { return _pushed; }

protected:
    void OnEnable() override;
    void OnDisable() override { _enter.Reset(); }

private:
    void ProjectileEnter();

    engine::Ref<engine::GameObject> _mockup;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<Items::CollectableItem> _original;
    engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> _trigger;
    engine::Ref<engine::Transform> _pushPoint;
    float _force = 0;
    bool _pushed = false;
    engine::Subscription _enter;
};

}  // namespace MainGame::Interaction
