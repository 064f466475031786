#pragma once
// A volume that reports when one given object arrives in it: a collider whose own transform is
// `_targetPoint` (a collider on a child of it does not count).
//
//   {"type": "CageTrigger", "_targetPoint": "Bird:Transform"}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Environment {

class CageTrigger final : public engine::Behaviour {
public:
    HUSH_CLONABLE(CageTrigger)
    static void Describe(engine::Fields<CageTrigger>& f) {
        f.Ref("_targetPoint", &CageTrigger::_targetPoint);
    }

    CageTrigger() = default;
    CageTrigger(const CageTrigger& other) : engine::Behaviour(other), _targetPoint(other._targetPoint) {}
    void OnCloned(const engine::CloneMap& map) override;

    void SetTargetPoint(engine::Transform* target) { _targetPoint = engine::Ref<engine::Transform>(target); }

    engine::Event<> OnCageEnter;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Transform> _targetPoint;
};

}  // namespace MainGame::Environment
