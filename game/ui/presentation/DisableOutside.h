#pragma once
// Hides an object while the player stands in a trigger: a collider tagged "Player" entering deactivates
// targetObject, leaving activates it again. Placed on the trigger's object.
//
// Content ("type": "DisableOutside"): "triggerCollider", "targetObject".

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace MainGame::Animations {

class DisableOutside final : public engine::Behaviour {
public:
    DisableOutside() = default;
    DisableOutside(engine::Collider& trigger, engine::GameObject& target)
        : triggerCollider(trigger), targetObject(target) {}
    DisableOutside(const DisableOutside& other)
        : engine::Behaviour(other),
          triggerCollider(other.triggerCollider),
          targetObject(other.targetObject) {}
    HUSH_CLONABLE(DisableOutside)
    void OnCloned(const engine::CloneMap& map) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::Fields<DisableOutside>& f) {
        f.Ref("triggerCollider", &DisableOutside::triggerCollider)
            .Ref("targetObject", &DisableOutside::targetObject);
    }

    engine::Ref<engine::Collider> triggerCollider;
    engine::Ref<engine::GameObject> targetObject;
};

}  // namespace MainGame::Animations
