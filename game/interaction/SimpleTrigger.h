#pragma once
// A volume that reports every collider entering and leaving it, whatever it belongs to.
//
//   {"type": "SimpleTrigger"}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace MainGame::Interaction {

class SimpleTrigger final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SimpleTrigger)
    static void Describe(engine::Fields<SimpleTrigger>&) {}

    SimpleTrigger() = default;
    SimpleTrigger(const SimpleTrigger& other) : engine::Behaviour(other) {}

    engine::Event<engine::Collider&> OnObjectEnter;
    engine::Event<engine::Collider&> OnObjectExit;

    void OnTriggerEnter(engine::Collider& other) override { OnObjectEnter.Invoke(other); }
    void OnTriggerExit(engine::Collider& other) override { OnObjectExit.Invoke(other); }
};

}  // namespace MainGame::Interaction
